// Wraps a method so that nothing thrown inside it reaches the host: it
// answers 0 (or none) instead.
#pragma once

#include <type_traits>

namespace vendral {

template <auto Method>
struct GuardedMethod;

template <typename R, typename... Args, R (*Method)(Args...)>
struct GuardedMethod<Method> {
  static R Call(Args... args) {
    try {
      return Method(args...);
    } catch (...) {
      if constexpr (!std::is_void_v<R>) return R{};
    }
  }
};

// The slot function for a method: vendral::Guarded<&WriteMakefile>.
template <auto Method>
constexpr auto Guarded = &GuardedMethod<Method>::Call;

}  // namespace vendral
