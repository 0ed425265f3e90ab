#include "main/GetFunctions/Recognizers.h"

namespace vendral {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Numbers are the system's 32-bit longs: larger ones wrap.
bool ParseNumber(const std::string& text, int32_t& number) {
  const char* p = text.c_str();
  uint32_t value = 0;
  int digits = 0;
  if (p[0] == '0' && p[1] == 'x') {
    for (p += 2; HexDigit(*p) >= 0; ++p, ++digits) value = value * 16 + HexDigit(*p);
  } else if ((*p >= '0' && *p <= '9') || *p == '-') {
    bool negative = *p == '-';
    if (negative) ++p;
    for (; *p >= '0' && *p <= '9'; ++p, ++digits) value = value * 10 + (*p - '0');
    if (negative) value = 0u - value;
  }
  if (digits == 0) return false;
  number = static_cast<int32_t>(value);
  return true;
}

}  // namespace vendral
