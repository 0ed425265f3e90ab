// The four categories of the project tree and the patterns that sort files
// into them.
#pragma once

namespace vendral {

constexpr const char* kHeaderPattern = "#?.(h|hh|H|hpp|hxx|rev)";
constexpr const char* kSourcePattern = "#?.(c|C|cp|cpp|cc|cxx|c++|CPP|s|i|ii)";
constexpr const char* kObjectPattern = "#?.(o|lib|a)";
// ".cxx" appears twice; harmless, and the host sees this exact text.
constexpr const char* kOtherPattern =
    "~(#?.h|#?.hh|#?.H|#?.hpp|#?.hxx|#?.rev|#?.c|#?.C|#?.cp|#?.cpp|#?.cc|#?.cxx|#?.cxx|#?.c++|"
    "#?.CPP|#?.s|#?.i|#?.ii|#?.o|#?.lib|#?.a)";

}  // namespace vendral
