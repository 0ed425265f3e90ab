// Case folding the Latin-1 way, the character set the plug-in's texts use.
#pragma once

namespace vendral {

// 0xD7 (multiplication sign) sits inside the capital letters but has no case.
constexpr unsigned char FoldLatin1(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  return c;
}

}  // namespace vendral
