// The ranges a project's numbers must keep: what `corvane set` accepts, and
// what a project file is held to when it is loaded.
#pragma once

namespace corvane {

struct NumberRange {
  const char* key;  // the attribute and the `set` key
  long low;
  long high;
};

inline constexpr NumberRange kStackSizeRange{"stacksize", 65536, 1048576};
inline constexpr NumberRange kDependDepthRange{"dependdepth", 0, 10};
inline constexpr NumberRange kTabWidthRange{"tabwidth", 1, 32};
inline constexpr NumberRange kDebugFormatRange{"debugformat", 0, 2};
inline constexpr NumberRange kRebootModeRange{"rebootmode", 0, 2};

}  // namespace corvane
