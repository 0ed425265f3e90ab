// Texts of the target code.
#pragma once

#include "frame/catalog.h"

namespace vendral::msg {

inline constexpr CatString kMultipleTargets{
    9031,
    "This project has multiple targets defined.\n\nWould you like to open the project settings "
    "to assign\nthe newly added files to the proper targets?"};
inline constexpr CatString kSetTargetsButtons{9007, "_Set targets|_Later"};

}  // namespace vendral::msg
