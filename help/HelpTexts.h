// The catalog texts of help as you type.
#pragma once

#include "frame/catalog.h"

namespace vendral::msg {

// The ids run from 4000 to 4012 and each is used once, in no order of kind, so a new text takes an
// unused number instead of shifting the others.
inline constexpr CatString kUserFunctions{4000, "User Functions"};
inline constexpr CatString kSystemFunctions{4001, "System Functions"};
inline constexpr CatString kUserStructures{4002, "User Structures"};
inline constexpr CatString kUserUnions{4003, "User Unions"};
inline constexpr CatString kSystemStructures{4004, "System Structures"};
inline constexpr CatString kSystemDefines{4005, "System Defines"};
inline constexpr CatString kUserDefines{4006, "User Defines"};
inline constexpr CatString kUserEnumeration{4007, "User Enumeration"};
inline constexpr CatString kSystemEnumeration{4008, "System Enumeration"};
inline constexpr CatString kLibraryInterfaces{4009, "Library Interfaces"};
// AddSystemFunctions formats this with the typed word as its one argument, so the text must keep
// exactly one %s.
inline constexpr CatString kViewHelpFor{4010, "View help for function: %s"};
inline constexpr CatString kUserTypedefs{4011, "User Typedefs"};
inline constexpr CatString kCppClasses{4012, "C++ Classes"};

}  // namespace vendral::msg
