#include "corvane/paths/decimal.h"

namespace corvane::dos {

int32_t StrToLong(const char* text, int32_t* value) {
  if (text == nullptr) return -1;
  const char* p = text;
  while (*p == ' ' || *p == '\t') ++p;
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  if (*p < '0' || *p > '9') return -1;

  // The magnitude goes one past INT32_MAX so INT32_MIN needs no clamping.
  const int64_t limit = negative ? -static_cast<int64_t>(INT32_MIN) : INT32_MAX;
  int64_t magnitude = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    magnitude = magnitude * 10 + (*p - '0');
    if (magnitude > limit) magnitude = limit;
  }
  if (value != nullptr) value[0] = static_cast<int32_t>(negative ? -magnitude : magnitude);
  return static_cast<int32_t>(p - text);
}

}  // namespace corvane::dos
