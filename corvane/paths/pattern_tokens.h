// Byte codes of a parsed pattern. The buffer starts with a header byte and
// ends with a zero byte; everything in between is position-independent so a
// caller may copy or free the buffer as it likes.
#pragma once

namespace corvane::dos::pattern_tokens {

// Header: the rest is tokens, or the pattern text itself (no wildcards).
constexpr unsigned char kWild = 'W';
constexpr unsigned char kPlain = 'T';

constexpr unsigned char kAny = 0x01;           // ?
constexpr unsigned char kRepeat = 0x02;        // #, applies to the next item
constexpr unsigned char kOpen = 0x03;          // (
constexpr unsigned char kOr = 0x04;            // |
constexpr unsigned char kClose = 0x05;         // )
constexpr unsigned char kNot = 0x06;           // ~, negates the rest of its alternative
constexpr unsigned char kEmpty = 0x07;         // %
constexpr unsigned char kClassOpen = 0x08;     // [
constexpr unsigned char kClassNegOpen = 0x09;  // [~
constexpr unsigned char kRange = 0x0A;         // followed by the low and the high character
constexpr unsigned char kClassClose = 0x0B;    // ]
constexpr unsigned char kEscape = 0x0C;        // the next byte is a literal character

// Literal bytes below this are written after kEscape; all others as is.
constexpr unsigned char kFirstPlainByte = 0x10;

}  // namespace corvane::dos::pattern_tokens
