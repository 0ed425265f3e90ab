#include "corvane/host/visible_text.h"

#include <cstdio>

namespace corvane {

std::string EscapeControls(const std::string& text, bool latin1, bool backslashes) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\n':
        out += "\\n";
        continue;
      case '\r':
        out += "\\r";
        continue;
      case '\t':
        out += "\\t";
        continue;
      case '\x1b':
        out += "\\e";
        continue;
      case '\\':
        out += backslashes ? "\\\\" : "\\";
        continue;
      default:
        break;
    }
    if (byte < 0x20 || byte == 0x7f || (latin1 && byte >= 0x80 && byte <= 0x9f)) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace corvane
