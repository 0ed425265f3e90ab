#include "corvane/xml/latin1.h"

#include <cstdint>

namespace corvane::xml {
namespace {

bool IsContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// Length of the sequence a lead byte announces; 0 for bytes that cannot lead.
size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

void Utf8ToLatin1(std::string& text) {
  text.resize(Utf8ToLatin1(text.data(), text.size()));
}

size_t Utf8ToLatin1(char* text, size_t size) {
  size_t out = 0;
  size_t in = 0;
  while (in < size) {
    const auto lead = static_cast<unsigned char>(text[in]);
    const size_t length = lead < 0x80 ? 1 : SequenceLength(lead);
    bool complete = length > 1 && in + length <= size;
    for (size_t i = 1; complete && i < length; ++i) {
      complete = IsContinuation(static_cast<unsigned char>(text[in + i]));
    }
    if (!complete) {
      text[out++] = text[in++];
      continue;
    }
    uint32_t code = lead & (0xFF >> (length + 1));
    for (size_t i = 1; i < length; ++i) {
      code = (code << 6) | (static_cast<unsigned char>(text[in + i]) & 0x3F);
    }
    text[out++] = code <= 0xFF ? static_cast<char>(code) : '?';
    in += length;
  }
  return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

}  // namespace corvane::xml
