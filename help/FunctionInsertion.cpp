#include "help/FunctionInsertion.h"

#include "help/HelpLabels.h"
#include "help/HelpWord.h"

namespace vendral {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Characters of the word being typed, which the insertion replaces.
bool IsTypedWordChar(char c) {
  auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' ||
         u >= 0x80;
}

// The text from the function's name on: for a system function, the name
// after its interface when the text holds the interface.
std::string FromName(const FunctionText& f) {
  size_t at = std::string::npos;
  if (f.system && !f.interface.empty()) {
    size_t iface = f.text.find(f.interface + "->");
    if (iface != std::string::npos) at = f.text.find(f.name, iface + f.interface.size() + 2);
  }
  if (at == std::string::npos) at = f.system ? f.text.find(f.name) : FindNameInText(f.text, f.name);
  return at == std::string::npos ? f.name : f.text.substr(at);
}

// From the interface name on (IDOS->Open(...)); from the name on when the
// text does not hold the interface.
std::string FromInterface(const FunctionText& f) {
  if (!f.interface.empty()) {
    size_t at = f.text.find(f.interface + "->");
    if (at != std::string::npos) return f.text.substr(at);
  }
  return FromName(f);
}

// Only blanks before the cursor on its line; a cursor on a line's newline
// past column 0 counts from the character before it.
bool StartsLine(std::string_view doc, size_t cursor) {
  size_t lineStart = doc.rfind('\n', cursor == 0 ? 0 : cursor - 1);
  lineStart = (lineStart == std::string_view::npos || (cursor == 0)) ? 0 : lineStart + 1;
  if (cursor < doc.size() && doc[cursor] == '\n' && cursor > lineStart) --cursor;
  for (size_t i = lineStart; i < cursor; ++i) {
    if (!IsBlank(doc[i])) return false;
  }
  return true;
}

char LastNonBlankBefore(std::string_view doc, size_t cursor, size_t* at) {
  size_t i = cursor;
  while (i > 0 && (IsBlank(doc[i - 1]) || doc[i - 1] == '\n' || doc[i - 1] == '\r')) --i;
  if (i == 0) return '\0';
  *at = i - 1;
  return doc[i - 1];
}

}  // namespace

std::string FunctionInsertion(const FunctionText& f, std::string_view doc, size_t cursor) {
  if (cursor > doc.size()) cursor = doc.size();
  // The word being typed is replaced, so the rules look at what stands before it.
  size_t wordStart = cursor;
  while (wordStart > 0 && IsTypedWordChar(doc[wordStart - 1])) --wordStart;
  std::string text;
  size_t before = 0;
  bool onParen = cursor < doc.size() && doc[cursor] == '(';
  if (LastNonBlankBefore(doc, wordStart, &before) == '>' && before > 0 && doc[before - 1] == '-') {
    text = FromName(f);
  } else if (StartsLine(doc, cursor)) {
    text = f.text;
  } else if (WordBefore(doc, wordStart) == "extern") {
    text = f.text + ";\n";
  } else if (!f.system) {
    text = FromName(f);
  } else if (onParen && !f.interface.empty() && WordBefore(doc, cursor) == f.interface) {
    text = FromName(f);
  } else {
    text = f.prototypes ? FromInterface(f) : FromName(f);
  }
  if (onParen) {
    size_t paren = text.find('(');
    if (paren != std::string::npos) text.resize(paren);
    while (!text.empty() && IsBlank(text.back())) text.pop_back();
  }
  return text;
}

}  // namespace vendral
