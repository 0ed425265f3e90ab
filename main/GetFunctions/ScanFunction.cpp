#include "main/GetFunctions/ScanFunction.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "main/GetFunctions/Comments.h"
#include "main/GetFunctions/DeclarationStart.h"
#include "main/GetFunctions/FunctionHead.h"
#include "main/GetFunctions/Prototype.h"
#include "main/GetFunctions/ReservedWords.h"
#include "main/GetFunctions/WordSeparator.h"

namespace vendral {

namespace {

// What the walk back from a parameter list found.
struct Head {
  const char* nameStart = nullptr;
  const char* nameEnd = nullptr;  // none: the name ends at its '('
  bool qualified = false;         // Class::name
  std::string className;
};

enum class Outcome { kNoEntry, kName, kNextPass };

// A name ends, walking back, at a blank, newline, tab, '*', '&' or ':'.
bool StopsName(char c) {
  return c == ' ' || c == '\n' || c == '\t' || c == '*' || c == ':' || c == '&';
}

// "operator" and its operator ending at last (symbols, a word as in
// "operator new" or "operator bool", a literal's suffix as in
// operator""_km), on one line: where the word "operator" begins; none
// otherwise.
const char* OperatorStart(const char* text, const char* last) {
  static constexpr std::string_view kSymbols = "+-*/%^&|~!=<>,[]\"";
  constexpr ptrdiff_t kReach = 64;
  for (const char* p = last; p > text && last - p < kReach; --p) {
    if (p - text >= 7 && std::memcmp(p - 7, "operator", 8) == 0 &&
        (p - 7 == text || !IsIdentChar(p[-8])) && (p == last || !IsIdentChar(p[1]))) {
      return p - 7;
    }
    if (!IsIdentChar(*p) && *p != ' ' && *p != '\t' &&
        kSymbols.find(*p) == std::string_view::npos) {
      return nullptr;
    }
  }
  return nullptr;
}

// C++20's keywords that head no function, as in a concept's
// "requires (T a) { ... }"; the reserved words know them not.
bool IsLaterKeyword(std::string_view name) {
  return name == "requires" || name == "concept" || name == "co_await" || name == "co_return" ||
         name == "co_yield";
}

// The '<' that opens the template arguments ending at close ('>'); none.
const char* TemplateArgumentsOpen(const char* text, const char* close) {
  constexpr ptrdiff_t kReach = 256;
  int depth = 0;
  for (const char* p = close; p >= text && close - p < kReach; --p) {
    if (*p == '>') ++depth;
    if (*p == '<' && --depth == 0) return p;
    if (*p == ';' || *p == '{' || *p == '}') return nullptr;
  }
  return nullptr;
}

// "(name)" before a parameter list: the name's start and end, or none.
bool ParenthesisedName(const char* open, const char* close, Head& head) {
  const char* start = open + 1;
  while (start < close && IsScanWhite(*start)) ++start;
  const char* end = start;
  while (end < close && IsIdentChar(*end)) ++end;
  const char* rest = end;
  while (rest < close && IsScanWhite(*rest)) ++rest;
  if (end == start || rest != close) return false;
  head.nameStart = start;
  head.nameEnd = end;
  return true;
}

// From the ")" of a parameter list back to the function's name. A single
// ':' before the name is a constructor's initializer list: its ")" is taken
// next; a ',' is one initializer of several: another pass starts from the
// ")" before it. A declarator in parentheses is looked into: in
// "(*name(int a))(void)" the name is the one before the inner list.
Outcome FindName(ScanDocument& doc, const char* close, Head& head, const char*& nextClose) {
  const char* text = doc.text;
  HostServices* host = doc.host;
  for (;;) {
    const char* open = doc.Index().Partner(close);
    if (!open) return Outcome::kNoEntry;
    const char* last = open > text ? host->SkipWhiteBack(text, open - 1, nullptr) : nullptr;
    if (!last) return Outcome::kNoEntry;
    head.nameEnd = nullptr;
    if (*last == ')') {
      const char* inner = doc.Index().Partner(last);
      if (!inner) return Outcome::kNoEntry;
      const char* innerLast = host->SkipWhiteBack(text, last - 1, nullptr);
      if (innerLast && innerLast > inner && *innerLast == ')') {
        close = innerLast;
        continue;
      }
      if (!ParenthesisedName(inner, last, head)) return Outcome::kNoEntry;
      last = inner > text ? inner - 1 : inner;
    } else if (const char* op = OperatorStart(text, last)) {
      last = op;
    } else if (*last == '>') {
      // A specialisation: the name stands before its template arguments.
      const char* angle = TemplateArgumentsOpen(text, last);
      const char* before =
          angle && angle > text ? host->SkipWhiteBack(text, angle - 1, nullptr) : nullptr;
      if (!before) return Outcome::kNoEntry;
      last = before;
    }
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
    if (!head.nameEnd) {
      const char* start = host->SkipWhite(boundary, nullptr);
      if (*start == '*' || *start == '\t' || *start == '&') ++start;
      head.nameStart = start;
    }
    return Outcome::kName;
  }
}

// The declaration start, moved past what cannot begin a declaration; not
// before floor.
const char* PrototypeStart(ScanDocument& doc, const char* nameStart, const char* floor) {
  HostServices* host = doc.host;
  const char* p = FindDeclarationStart(doc.text, nameStart, &doc.Index());
  if (floor && p < floor && floor <= nameStart) p = floor;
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

// The name runs to its '(' (at most kFuncNameMax characters), without the
// white space before it; only that much is copied, so the record keeps no
// slack.
std::string NameOf(const ScanDocument& doc, const Head& head) {
  const char* end = head.nameEnd;
  if (!end) {
    size_t most = std::min(kFuncNameMax, static_cast<size_t>(doc.end - head.nameStart));
    const void* open = std::memchr(head.nameStart, '(', most);
    end = open ? static_cast<const char*>(open) : head.nameStart + most;
  }
  size_t length = std::min(kFuncNameMax, static_cast<size_t>(end - head.nameStart));
  std::string name(head.nameStart, length);
  doc.host->StripTrailing(name);
  return name;
}

FunctionStart AddEntry(ScanDocument& doc, const char* brace, int32_t line, const Head& head,
                       bool isConst, const Enclosure& around) {
  HostServices* host = doc.host;
  const TextIndex& index = doc.Index();

  std::string name = NameOf(doc, head);
  // A name begins as names do: not a lambda's "[]" or a stray bracket.
  if (name.empty() || !(IsIdentChar(name[0]) || name[0] == '~') || IsReservedWord(name) ||
      IsLaterKeyword(name)) {
    return {};
  }

  const char* declaration = PrototypeStart(doc, head.nameStart, around.floor);
  std::string prototype = TextFrom(doc, declaration, kFuncTextMax);
  CleanPrototype(host, prototype);
  host->StripTrailing(prototype);

  Function* record = NewFunction(doc.file, FK_FUNCTION);
  if (!record) return {};
  record->func_Name = std::move(name);
  record->func_Text = std::move(prototype);
  record->func_StartLine = static_cast<uint32_t>(line);
  std::string qualifier = head.className.substr(0, head.className.find(':'));
  if (!around.scope.empty()) {
    std::string scope(around.scope);
    qualifier = qualifier.empty() ? scope : scope + "::" + qualifier;
  }
  if (!qualifier.empty()) {
    CopyCut(record->func_Qualifier, qualifier, kFuncQualifierMax);
    host->StripTrailing(record->func_Qualifier);
  }
  if (TextStartsWithNoCase(declaration, "static")) record->func_Flags |= FNF_STATIC;
  if (head.qualified && isConst) record->func_Flags |= FNF_CONST;
  doc.file->hf_Functions.push_back(record);
  int32_t nameLine = line - (index.NewlinesBefore(brace) - index.NewlinesBefore(head.nameStart));
  return FunctionStart{record, brace, nameLine};
}

}  // namespace

FunctionStart ScanFunction(ScanDocument& doc, const char* brace, int32_t line,
                           const Enclosure& around) {
  if (IsInitializerBrace(doc, brace)) return {};
  const char* close = ParenBefore(doc, brace);
  if (!close) return {};
  HostServices* host = doc.host;
  bool isConst = false;
  Head head;
  for (bool firstPass = true;; firstPass = false) {
    // A ")" in a comment, a literal or a preprocessor line ends no
    // parameter list.
    if (!doc.Index().IsCodeBracket(close)) return {};
    // White space, one comment and "const" may follow the parameter list;
    // the comment's lines do not move the name's line.
    const char* p = host->SkipWhite(close + 1, nullptr);
    p = host->SkipWhite(SkipComment(doc, p, nullptr, false), nullptr);
    if (TextStartsWithNoCase(p, "const")) {
      isConst = true;
      p = host->SkipWhite(p + 5, nullptr);
    }
    if (firstPass && p != brace && !HeadReachesBrace(doc, p, brace, isConst)) return {};

    const char* nextClose = nullptr;
    Outcome outcome = FindName(doc, close, head, nextClose);
    if (outcome == Outcome::kNoEntry) return {};
    if (outcome == Outcome::kName) break;
    close = nextClose;
  }
  return AddEntry(doc, brace, line, head, isConst, around);
}

void FinishFunction(const ScanDocument& doc, const FunctionStart& start, int64_t endLine) {
  Function* record = start.record;
  if (!record) return;
  record->func_EndLine = static_cast<uint32_t>(endLine);
  int64_t cursor = doc.file->hf_CursorLine;
  if (start.nameLine <= cursor && endLine >= cursor) record->func_Flags |= FNF_CURRENT;
}

}  // namespace vendral
