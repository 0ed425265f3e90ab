#include "main/GetFunctions/FunctionHead.h"

#include <algorithm>
#include <string_view>

#include "main/GetFunctions/Comments.h"

namespace vendral {

namespace {

// How far the walks between a parameter list and its body may go: far
// beyond any real head, and it keeps a text of many braces from being
// walked again and again.
constexpr ptrdiff_t kHeadMax = 4096;

const char* SkipBlanks(const char* p) {
  while (IsScanWhite(*p) || *p == '\r') ++p;
  return p;
}

const char* WordEnd(const char* p) {
  while (IsIdentChar(*p)) ++p;
  return p;
}

// The identifier that ends right before end, white space between allowed.
std::string_view WordBefore(const char* text, const char* end) {
  while (end > text && IsScanWhite(end[-1])) --end;
  const char* start = end;
  while (start > text && IsIdentChar(start[-1])) --start;
  return std::string_view(start, static_cast<size_t>(end - start));
}

// A macro of the implementation standing for a specification or an
// attribute (__THROW, _GLIBCXX_NOEXCEPT, __attribute__((...))): a reserved
// name (two underscores, or one and a capital, begin it) in capitals, or
// one of the compilers' attribute keywords. Lower-case reserved names are
// functions as often (__bswap_16).
bool IsReservedName(std::string_view word) {
  if (word == "__attribute__" || word == "__attribute" || word == "__declspec" ||
      word == "__asm__" || word == "__asm") {
    return true;
  }
  if (word.size() < 2 || word[0] != '_' ||
      !(word[1] == '_' || (word[1] >= 'A' && word[1] <= 'Z'))) {
    return false;
  }
  return std::none_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The ")" of a specification (noexcept(...), requires (...)) stands after
// the parameter list; the one before it is looked for. After a reserved name the ")"
// before it counts only when all that follows it may stand before a body:
// the reserved name may be the function's own.
const char* StepBackOverSpecifications(ScanDocument& doc, const char* close, const char* brace) {
  const char* text = doc.text;
  for (int steps = 0; steps < 4; ++steps) {
    const char* open = doc.Index().Partner(close);
    if (!open) return close;
    std::string_view word = WordBefore(text, open);
    bool keyword =
        word == "noexcept" || word == "throw" || word == "decltype" || word == "requires";
    if (!keyword && !IsReservedName(word)) return close;
    const char* p = word.data();
    for (;;) {
      if (p == text || word.data() - p > kHeadMax) return close;
      --p;
      if (*p == ';' || *p == '{' || *p == '}') return close;
      if (*p == ')') break;
    }
    bool isConst = false;
    if (!keyword && !HeadReachesBrace(doc, SkipBlanks(p + 1), brace, isConst)) return close;
    close = p;
  }
  return close;
}

// After "->": a type, with parenthesised parts, up to the brace.
bool TrailingTypeReaches(ScanDocument& doc, const char* p, const char* brace) {
  const char* start = p;
  while (p < brace && p - start < kHeadMax) {
    if (*p == ';' || *p == '{' || *p == '}' || *p == '=' || !*p) return false;
    if (*p == '(' || *p == '[') {
      const char* close = *p == '(' ? doc.Index().Partner(p) : nullptr;
      if (*p == '(' && !close) return false;
      p = close ? close + 1 : p + 1;
      continue;
    }
    ++p;
  }
  return p == brace;
}

// After "requires": a constraint up to the brace. The body of a
// requires-expression ("requires { ... }", "requires (T a) { ... }") is
// passed; any other brace is the function's.
bool RequiresClauseReaches(ScanDocument& doc, const char* p, const char* brace) {
  const char* start = p;
  bool requirements = false;  // a requires-expression's body may come next
  while (p - start < kHeadMax) {
    if (p == brace) return !requirements;  // else the brace is the requirements'
    if (*p == ';' || *p == '}' || !*p) return false;
    if (*p == '(' || *p == '{') {
      if (*p == '{' && !requirements) return false;
      const char* close = doc.Index().Partner(p);
      if (!close || close >= brace) return false;
      requirements = requirements && *p == '(';
      p = close + 1;
      continue;
    }
    if (IsIdentChar(*p)) {
      const char* end = WordEnd(p);
      requirements = std::string_view(p, static_cast<size_t>(end - p)) == "requires";
      p = end;
      continue;
    }
    if (!IsScanWhite(*p)) requirements = false;
    ++p;
  }
  return false;
}

// Past balanced template arguments at '<'; none when they do not close.
const char* SkipTemplateArguments(const char* p, const char* limit) {
  int depth = 0;
  for (; p < limit && *p; ++p) {
    if (*p == '<') ++depth;
    if (*p == '>' && --depth == 0) return p + 1;
    if (*p == ';' || *p == '{' || *p == '}') return nullptr;
  }
  return nullptr;
}

// The items of an initialiser list from p (after its ':' or a ','):
// "name(...)" or "name{...}", separated by commas, up to the body's brace.
bool InitializersReach(ScanDocument& doc, const char* p, const char* brace) {
  const char* start = p;
  for (;;) {
    if (p - start > kHeadMax) return false;
    p = SkipBlanks(p);
    const char* name = p;
    while (IsIdentChar(*p) || (p[0] == ':' && p[1] == ':')) p += *p == ':' ? 2 : 1;
    if (p == name) return false;
    p = SkipBlanks(p);
    if (*p == '<') {
      p = SkipTemplateArguments(p, brace);
      if (!p) return false;
      p = SkipBlanks(p);
    }
    if ((*p != '(' && *p != '{') || p == brace) return false;
    const char* close = doc.Index().Partner(p);
    if (!close || close >= brace) return false;
    p = SkipBlanks(close + 1);
    if (TextStartsWith(p, "...")) p = SkipBlanks(p + 3);
    if (*p != ',') return p == brace;
    ++p;
  }
}

}  // namespace

bool IsInitializerBrace(const ScanDocument& doc, const char* brace) {
  const char* text = doc.text;
  const char* p = brace;
  // The item's name stands on the brace's line (a word on a line above
  // may end a comment).
  while (p > text && (p[-1] == ' ' || p[-1] == '\t')) --p;
  if (p == text || !IsIdentChar(p[-1])) return false;
  for (;;) {
    while (p > text && IsIdentChar(p[-1])) --p;
    if (p - text >= 2 && p[-1] == ':' && p[-2] == ':') {
      p -= 2;
      continue;
    }
    break;
  }
  while (p > text && IsScanWhite(p[-1])) --p;
  if (p == text) return false;
  if (p[-1] == ',') return true;
  return p[-1] == ':' && (p - text < 2 || p[-2] != ':');
}

// A walk that comes to the previous brace it was asked about goes on
// exactly as that one did, so its answer is reused: this keeps a text with
// many braces and few parentheses from being walked again and again. A
// block met on the way is passed in one step.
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
    } else if (text[i] == ')' && !inComment && !doc.Index().InDirective(text + i)) {
      found = text + i;
      break;
    } else if (text[i] == '}' && !inComment && doc.Index().Partner(text + i)) {
      // A block (a requires-expression's body, an initialiser's braces)
      // holds no parameter list of the head. The walk goes on at its '{',
      // which may be the brace asked about last.
      i = doc.Index().Partner(text + i) - text;
    } else {
      --i;
    }
  }
  doc.walkBrace = brace;
  doc.walkParen = found;
  return found ? StepBackOverSpecifications(doc, found, brace) : nullptr;
}

bool HeadReachesBrace(ScanDocument& doc, const char* p, const char* brace, bool& isConst) {
  const char* start = p;
  while (p < brace) {
    if (p - start > kHeadMax) return false;
    if (*p == '-' && p[1] == '>') return TrailingTypeReaches(doc, p + 2, brace);
    if (*p == ',' || (*p == ':' && p[1] != ':')) return InitializersReach(doc, p + 1, brace);
    if (*p == '#') {
      // A conditional around a specifier: its lines are passed.
      p = SkipGap(doc, SkipDirective(p, nullptr));
      continue;
    }
    if (*p == '&') {
      p = SkipGap(doc, p[1] == '&' ? p + 2 : p + 1);
      continue;
    }
    const char* end = WordEnd(p);
    std::string_view word(p, static_cast<size_t>(end - p));
    if (word == "const" || word == "volatile" || word == "override" || word == "final") {
      isConst = isConst || word == "const";
      p = SkipGap(doc, end);
    } else if (word == "noexcept" || word == "throw" || IsReservedName(word)) {
      p = SkipGap(doc, end);
      if (*p == '(') {
        const char* close = doc.Index().Partner(p);
        if (!close || close >= brace) return false;
        p = SkipGap(doc, close + 1);
      }
    } else if (word == "requires") {
      return RequiresClauseReaches(doc, end, brace);
    } else {
      return false;
    }
  }
  return p == brace;
}

}  // namespace vendral
