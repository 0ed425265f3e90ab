// Decimal numbers in text, as AmigaDOS reads them.
#pragma once

#include <cstdint>

namespace corvane::dos {

// Skips blanks (space, tab), takes an optional '+' or '-' and the digits
// after it. Answers the number of characters used, blanks and sign
// included, or -1 when there is no digit; value is then left alone. A
// number out of range is clamped to INT32_MIN / INT32_MAX (all its digits
// still count as used).
int32_t StrToLong(const char* text, int32_t* value);

}  // namespace corvane::dos
