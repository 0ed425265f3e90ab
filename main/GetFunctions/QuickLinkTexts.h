// The Quick-Link list's texts in the plug-in's catalog.
#pragma once

#include "frame/catalog.h"

namespace vendral::msg {

inline constexpr CatString kFunctionsHeading{3000, "Functions"};
inline constexpr CatString kNodesHeading{3001, "Nodes"};
inline constexpr CatString kPagesHeading{3002, "Pages"};
inline constexpr CatString kBookmarksHeading{3003, "Bookmarks"};
inline constexpr CatString kStructuresHeading{3004, "Structures"};
inline constexpr CatString kUnionsHeading{3005, "Unions"};
inline constexpr CatString kSwitchCaseHeading{3006, "Switch/Case"};
inline constexpr CatString kEnumerationsHeading{3007, "Enumerations"};
inline constexpr CatString kDefinesHeading{3008, "Defines"};
inline constexpr CatString kClassesHeading{3009, "C++ Classes"};
inline constexpr CatString kTypedefsHeading{3010, "Type Definitions"};
inline constexpr CatString kAutodocHeading{3011, "Autodoc Pages"};
inline constexpr CatString kAutodocChapterHint{3012, "This is an Autodoc Chapter"};
inline constexpr CatString kJumpToLineHint{3013, "Jump to line: %ld"};

}  // namespace vendral::msg
