#include "main/GetFunctions/ScanFunction.h"

#include <algorithm>
#include <string>

#include "main/GetFunctions/Comments.h"
#include "main/GetFunctions/DeclarationStart.h"
#include "main/GetFunctions/Function.h"
#include "main/GetFunctions/Prototype.h"
#include "main/GetFunctions/ReservedWords.h"
#include "main/GetFunctions/WordSeparator.h"

namespace vendral {

namespace {

// What the walk back from a parameter list found.
struct Head {
  const char* nameStart = nullptr;
  bool qualified = false;  // Class::name
  std::string className;
};

enum class Outcome { kNoEntry, kName, kNextPass };

// A name ends, walking back, at a blank, newline, tab, '*' or ':'.
bool StopsName(char c) {
  return c == ' ' || c == '\n' || c == '\t' || c == '*' || c == ':';
}

// The nearest ")" before the brace that the walk back does not take for
// part of a block comment; none at the start of the text. A walk that comes
// to the previous brace it was asked about goes on exactly as that one did,
// so its answer is reused: this keeps a text with many braces and few
// parentheses from being walked again and again.
const char* ParenBefore(ScanDocument& doc, const char* brace) {
  const char* text = doc.text;
  bool inComment = false;
  const char* found = nullptr;
  for (ptrdiff_t i = brace - text - 1; i >= 0;) {
    if (text + i == doc.walkBrace && !inComment) {
      found = doc.walkParen;
      break;
    }
    if (i > 0 && text[i - 1] == '*' && text[i] == '/') {
      inComment = true;
      i -= 2;
    } else if (i > 0 && text[i - 1] == '/' && text[i] == '*') {
      inComment = false;
      i -= 2;
    } else if (text[i] == ')' && !inComment) {
      found = text + i;
      break;
    } else {
      --i;
    }
  }
  doc.walkBrace = brace;
  doc.walkParen = found;
  return found;
}

// From the ")" of a parameter list back to the function's name. A single
// ':' before the name is a constructor's initializer list: its ")" is taken
// next; a ',' is one initializer of several: another pass starts from the
// ")" before it.
Outcome FindName(ScanDocument& doc, const char* close, Head& head, const char*& nextClose) {
  const char* text = doc.text;
  HostServices* host = doc.host;
  for (;;) {
    const char* open = doc.Index().Partner(close);
    if (!open) return Outcome::kNoEntry;
    const char* last = open > text ? host->SkipWhiteBack(text, open - 1, nullptr) : nullptr;
    if (!last) return Outcome::kNoEntry;
    const char* boundary = last;
    while (boundary > text && !StopsName(*boundary)) --boundary;

    head.qualified = false;
    head.className.clear();
    const char* c = host->SkipWhiteBack(text, boundary, nullptr);
    if (c && *c == ':') {
      const char* d = c > text ? host->SkipWhiteBack(text, c - 1, nullptr) : nullptr;
      if (!d) return Outcome::kNoEntry;
      if (*d != ':') {
        if (*d != ')') return Outcome::kNoEntry;
        close = d;
        continue;
      }
      head.qualified = true;
      const char* classEnd = d > text ? host->SkipWhiteBack(text, d - 1, nullptr) : nullptr;
      if (classEnd) {
        const char* classStart = classEnd;
        while (classStart > text && !IsSeparatorChar(static_cast<uint8_t>(classStart[-1]))) {
          --classStart;
        }
        head.className.assign(classStart, classEnd + 1);
      }
    }
    if (*boundary == ':' && !head.className.empty()) ++boundary;

    c = host->SkipWhiteBack(text, boundary, nullptr);
    if (!c || *c == ';') return Outcome::kNoEntry;
    if (*c == ',') {
      for (const char* r = c; r > text;) {
        if (*--r == ')') {
          nextClose = r;
          return Outcome::kNextPass;
        }
      }
    }
    const char* start = host->SkipWhite(boundary, nullptr);
    if (*start == '*' || *start == '\t') ++start;
    head.nameStart = start;
    return Outcome::kName;
  }
}

// The declaration start, moved past what cannot begin a declaration.
const char* PrototypeStart(ScanDocument& doc, const char* nameStart) {
  HostServices* host = doc.host;
  const char* p = FindDeclarationStart(doc.text, nameStart, &doc.Index());
  for (;;) {
    const char* before = p;
    if (*p == '/') {
      p = host->SkipWhite(SkipComment(doc, p, nullptr, false), nullptr);
    } else if (*p == '#') {
      p = host->SkipWhite(SkipDirective(p, nullptr), nullptr);
    } else if (*p == ';' || *p == '}') {
      p = host->SkipWhite(p + 1, nullptr);
    } else {
      p = host->SkipWhite(p, nullptr);
    }
    if (p == before || !*p) return p;
  }
}

std::string TextFrom(const ScanDocument& doc, const char* start, size_t max) {
  return std::string(start, std::min(max, static_cast<size_t>(doc.end - start)));
}

void AddEntry(ScanDocument& doc, const char* brace, int32_t line, const Head& head, bool isConst) {
  HostServices* host = doc.host;
  const TextIndex& index = doc.Index();

  std::string name = TextFrom(doc, head.nameStart, kFuncNameMax);
  host->ReplaceChars(name, '(', '\0');
  host->StripTrailing(name);
  if (name.empty() || IsReservedWord(name)) return;

  const char* declaration = PrototypeStart(doc, head.nameStart);
  std::string prototype = TextFrom(doc, declaration, kFuncTextMax);
  CleanPrototype(host, prototype);
  host->StripTrailing(prototype);

  const char* closing = index.Partner(brace);
  int64_t endLine = closing ? 1 + index.NewlinesBefore(closing) : 0;
  int64_t nameLine = line - (index.NewlinesBefore(brace) - index.NewlinesBefore(head.nameStart));

  Function* record = NewFunction(doc.file, FK_FUNCTION);
  if (!record) return;
  record->func_Name = std::move(name);
  record->func_Text = std::move(prototype);
  record->func_StartLine = static_cast<uint32_t>(line);
  record->func_EndLine = static_cast<uint32_t>(endLine);
  if (!head.className.empty()) {
    std::string qualifier = head.className.substr(0, head.className.find(':'));
    CopyCut(record->func_Qualifier, qualifier, kFuncQualifierMax);
    host->StripTrailing(record->func_Qualifier);
  }
  int64_t cursor = doc.file->hf_CursorLine;
  if (nameLine <= cursor && endLine >= cursor) record->func_Flags |= FNF_CURRENT;
  if (TextStartsWithNoCase(declaration, "static")) record->func_Flags |= FNF_STATIC;
  if (head.qualified && isConst) record->func_Flags |= FNF_CONST;
  doc.file->hf_Functions.push_back(record);
}

}  // namespace

void ScanFunction(ScanDocument& doc, const char* brace, int32_t line) {
  const char* close = ParenBefore(doc, brace);
  if (!close) return;
  HostServices* host = doc.host;
  bool isConst = false;
  Head head;
  for (bool firstPass = true;; firstPass = false) {
    if (doc.Index().IsInComment(close)) return;
    // Only white space, one comment and "const" may follow the parameter
    // list; the comment's lines do not move the name's line.
    const char* p = host->SkipWhite(close + 1, nullptr);
    p = host->SkipWhite(SkipComment(doc, p, nullptr, false), nullptr);
    if (TextStartsWithNoCase(p, "const")) {
      isConst = true;
      p = host->SkipWhite(p + 5, nullptr);
    }
    if (firstPass && p != brace) return;

    const char* nextClose = nullptr;
    Outcome outcome = FindName(doc, close, head, nextClose);
    if (outcome == Outcome::kNoEntry) return;
    if (outcome == Outcome::kName) break;
    close = nextClose;
  }
  AddEntry(doc, brace, line, head, isConst);
}

}  // namespace vendral
