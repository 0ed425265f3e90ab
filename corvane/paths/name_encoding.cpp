#include "corvane/paths/name_encoding.h"

namespace corvane::dos {

std::optional<std::string> Utf8NameToLatin1(std::string_view name) {
  std::string latin1;
  bool wide = false;
  for (size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c < 0x80) {
      latin1 += static_cast<char>(c);
      continue;
    }
    // Latin-1 beyond ASCII is U+0080 to U+00FF: lead byte 0xC2 or 0xC3.
    if ((c != 0xC2 && c != 0xC3) || i + 1 >= name.size()) return std::nullopt;
    const auto next = static_cast<unsigned char>(name[i + 1]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    latin1 += static_cast<char>(((c & 0x03) << 6) | (next & 0x3F));
    wide = true;
    ++i;
  }
  if (!wide) return std::nullopt;
  return latin1;
}

std::string Latin1NameToUtf8(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out += ch;
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace corvane::dos
