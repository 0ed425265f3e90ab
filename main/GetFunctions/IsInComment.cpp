#include "main/GetFunctions/IsInComment.h"

namespace vendral {

bool IsInComment(const char* text, const char* pos) {
  for (const char* p = pos; p >= text + 2; --p) {
    if (p[-2] == '/') continue;
    if (p[-1] == '/' && p[0] == '*') return true;
    if (p[-1] == '*' && p[0] == '/') break;
  }
  const char* lineStart = pos;
  while (lineStart > text && lineStart[-1] != '\n') --lineStart;
  for (const char* k = lineStart; k + 1 < pos; ++k) {
    if (k[0] == '/' && k[1] == '/') return true;
  }
  return false;
}

}  // namespace vendral
