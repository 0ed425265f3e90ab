#include "main/GetFunctions/Blocks.h"

#include "main/GetFunctions/Comments.h"

namespace vendral {

namespace {

// How far a block's head may reach before its brace.
constexpr ptrdiff_t kHeadMax = 1024;

const char* WordEnd(const char* p) {
  while (IsIdentChar(*p)) ++p;
  return p;
}

// Past one attribute: "[[...]]", or a word with an optional parenthesised
// argument list (a macro such as a visibility attribute). None when there
// is none at p.
const char* SkipAttribute(ScanDocument& doc, const char* p) {
  if (p[0] == '[' && p[1] == '[') {
    for (const char* q = p + 2; *q && q - p < kHeadMax; ++q) {
      if (q[0] == ']' && q[1] == ']') return q + 2;
    }
    return nullptr;
  }
  const char* end = WordEnd(p);
  if (end == p) return nullptr;
  const char* open = SkipGap(doc, end);
  if (*open != '(') return end;
  const char* close = doc.Index().Partner(open);
  return close ? close + 1 : nullptr;
}

const char* NamespaceBrace(ScanDocument& doc, const char* start, std::string& name) {
  const char* p = SkipGap(doc, start);
  // The name: words joined by "::"; "inline" marks a part, it names none.
  for (;;) {
    const char* end = WordEnd(p);
    if (end == p) break;
    const char* next = SkipGap(doc, end);
    if (*next == '(') break;  // an attribute macro, no name
    std::string_view word(p, static_cast<size_t>(end - p));
    if (word != "inline") {
      if (!name.empty()) name += "::";
      name.append(word);
    }
    p = next;
    if (word == "inline") continue;
    if (p[0] != ':' || p[1] != ':') break;
    p = SkipGap(doc, p + 2);
  }
  while (*p != '{') {
    if (p - start > kHeadMax) return nullptr;
    const char* after = SkipAttribute(doc, p);
    if (!after) return nullptr;
    p = SkipGap(doc, after);
  }
  return p;
}

const char* LinkageBrace(ScanDocument& doc, const char* start) {
  const char* p = SkipGap(doc, start);
  if (TextStartsWith(p, "\"C\"")) {
    p += 3;
  } else if (TextStartsWith(p, "\"C++\"")) {
    p += 5;
  } else {
    return nullptr;
  }
  p = SkipGap(doc, p);
  return *p == '{' ? p : nullptr;
}

}  // namespace

const char* FindBlockBrace(ScanDocument& doc, const char* cursor, std::string& name) {
  name.clear();
  if (TextStartsWith(cursor, "namespace") && !IsIdentChar(cursor[9])) {
    const char* brace = NamespaceBrace(doc, cursor + 9, name);
    if (!brace) name.clear();
    return brace;
  }
  if (TextStartsWith(cursor, "extern") && IsScanWhite(cursor[6])) {
    return LinkageBrace(doc, cursor + 6);
  }
  return nullptr;
}

}  // namespace vendral
