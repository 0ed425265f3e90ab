#include "main/GetFunctions/WordSeparator.h"

#include <cstring>

namespace vendral {

bool IsSeparatorChar(uint8_t ch) {
  if (ch < 0x21 || ch == 0xA6) return true;
  return ch < 0x80 && std::strchr("/*+-(){}[]\\&^%$!<>?#;,|=.\"'`@", ch) != nullptr;
}

int32_t IsWordSeparator(PluginInterface* /*self*/, uint8_t ch) {
  return IsSeparatorChar(ch) ? 1 : 0;
}

}  // namespace vendral
