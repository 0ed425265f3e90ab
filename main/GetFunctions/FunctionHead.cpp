#include "main/GetFunctions/FunctionHead.h"

#include <string_view>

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

// The ")" of a specification (noexcept(...)) stands after the parameter
// list; the one before it is looked for.
const char* StepBackOverSpecifications(ScanDocument& doc, const char* close) {
  const char* text = doc.text;
  for (int steps = 0; steps < 4; ++steps) {
    const char* open = doc.Index().Partner(close);
    if (!open) return close;
    std::string_view word = WordBefore(text, open);
    if (word != "noexcept" && word != "throw" && word != "decltype") return close;
    const char* p = word.data();
    for (;;) {
      if (p == text || word.data() - p > kHeadMax) return close;
      --p;
      if (*p == ';' || *p == '{' || *p == '}') return close;
      if (*p == ')') break;
    }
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
  while (p > text && IsScanWhite(p[-1])) --p;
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
// many braces and few parentheses from being walked again and again.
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
  return found ? StepBackOverSpecifications(doc, found) : nullptr;
}

bool HeadReachesBrace(ScanDocument& doc, const char* p, const char* brace, bool& isConst) {
  const char* start = p;
  while (p < brace) {
    if (p - start > kHeadMax) return false;
    if (*p == '-' && p[1] == '>') return TrailingTypeReaches(doc, p + 2, brace);
    if (*p == ',' || (*p == ':' && p[1] != ':')) return InitializersReach(doc, p + 1, brace);
    if (*p == '&') {
      p = SkipBlanks(p[1] == '&' ? p + 2 : p + 1);
      continue;
    }
    const char* end = WordEnd(p);
    std::string_view word(p, static_cast<size_t>(end - p));
    if (word == "const" || word == "volatile" || word == "override" || word == "final") {
      isConst = isConst || word == "const";
      p = SkipBlanks(end);
    } else if (word == "noexcept" || word == "throw") {
      p = SkipBlanks(end);
      if (*p == '(') {
        const char* close = doc.Index().Partner(p);
        if (!close || close >= brace) return false;
        p = SkipBlanks(close + 1);
      }
    } else {
      return false;
    }
  }
  return p == brace;
}

}  // namespace vendral
