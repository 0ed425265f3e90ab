#include "main/GetFunctions/DeclarationStart.h"

#include <cstring>

#include "main/GetFunctions/CodeLexer.h"
#include "main/GetFunctions/Comments.h"
#include "main/GetFunctions/TextIndex.h"

namespace vendral {

namespace {

// Keeps the last boundary the lexer reports.
struct LastBoundary {
  size_t at = 0;
  bool directive = false;
  void Bracket(size_t /*at*/) {}
  void Boundary(size_t where) {
    at = where;
    directive = false;
  }
  void Directive(size_t start, size_t /*end*/) {
    at = start;
    directive = true;
  }
};

}  // namespace

const char* FindDeclarationStart(const char* text, const char* pos, const TextIndex* index) {
  if (index) {
    const char* boundary = index->DeclarationBoundary(pos);
    return boundary ? boundary : text;
  }
  // Only the text up to pos, and pos itself, decides.
  LastBoundary last;
  LexCode(text, static_cast<size_t>(pos - text) + (*pos ? 1 : 0), last);
  if (last.at == 0) return text;
  return last.directive ? SkipDirective(text + last.at, nullptr) : text + last.at;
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
