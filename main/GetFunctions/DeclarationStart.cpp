#include "main/GetFunctions/DeclarationStart.h"

#include <cstring>

#include "main/GetFunctions/Comments.h"
#include "main/GetFunctions/IsInComment.h"
#include "main/GetFunctions/TextIndex.h"

namespace vendral {

namespace {

// An odd number of double quotes before it on its line puts pos in a string.
bool InStringOnLine(const char* text, const char* pos) {
  const char* lineStart = pos;
  while (lineStart > text && lineStart[-1] != '\n') --lineStart;
  int quotes = 0;
  for (const char* p = lineStart; p < pos; ++p) quotes += *p == '"';
  return quotes % 2 != 0;
}

}  // namespace

const char* FindDeclarationStart(const char* text, const char* pos, const TextIndex* index) {
  auto inComment = [&](const char* p) {
    return index ? index->IsInComment(p) : IsInComment(text, p);
  };
  for (const char* p = pos; p > text; --p) {
    if (*p == ';' || *p == '}') {
      if (!inComment(p)) return p;
    } else if (*p == '#') {
      if (!InStringOnLine(text, p) && !inComment(p)) return SkipDirective(p, nullptr);
    }
  }
  return text;
}

const char* FindDeclarationStart(PluginInterface* /*self*/, HostApp* /*app*/, const char* text,
                                 const char* pos) {
  if (!text) return nullptr;
  size_t length = std::strlen(text);
  if (!pos || pos < text) return text;
  if (pos > text + length) pos = text + length;
  return FindDeclarationStart(text, pos, nullptr);
}

}  // namespace vendral
