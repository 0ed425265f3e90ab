// Case folding for Latin-1 text, the character set AmigaDOS names use.
#pragma once

namespace corvane::dos {

// 0xD7 (multiplication sign) and 0xF7 (division sign) sit inside the letter
// blocks but have no case.
constexpr unsigned char ToLowerLatin1(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  return c;
}

constexpr unsigned char ToUpperLatin1(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
  return c;
}

}  // namespace corvane::dos
