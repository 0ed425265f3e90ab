// The words of C and C++ that never name a function.
#pragma once

#include <string_view>

namespace vendral {

// True when word is one of the reserved words, case ignored.
bool IsReservedWord(std::string_view word);

}  // namespace vendral
