#include <algorithm>
#include <cstring>
#include <new>

#include "main/GetFunctions/Comments.h"
#include "main/GetFunctions/Members.h"

namespace vendral {

namespace {

// Unnamed structures and unions nested deeper than this keep no members:
// each level is a call, and the stack is not endless.
constexpr int kMaxNesting = 256;

bool IsBlankAt(const char* p) {
  return *p == ' ' || *p == '\t' || *p == '\n';
}

char* Mutable(const char* p) {
  return const_cast<char*>(p);
}

void CountNewlines(const char* from, const char* to, int32_t* line) {
  if (!line) return;
  for (const char* p = from; p < to; ++p) *line += *p == '\n';
}

char* ParseLevel(ScanDocument& doc, char* pos, FieldList& list, int32_t* line, bool keepComments,
                 int level);

// An unnamed union or structure whose body opens at brace: its members,
// then the declarator up to the ';'. Answers where to go on; sets stop when
// the parse has to end there. Below kMaxNesting levels the members are
// not listed, the body is passed over.
char* ParseNested(ScanDocument& doc, char* member, char* brace, uint8_t kind, FieldList& list,
                  int32_t* line, bool keepComments, int level, bool& stop) {
  stop = true;
  Field* field = AllocField();
  if (!field) return member;
  field->fd_Kind = kind;
  char* end = nullptr;
  if (level < kMaxNesting) {
    char* inner = Mutable(doc.host->SkipWhite(brace + 1, line));
    end = ParseLevel(doc, inner, field->fd_Fields, line, keepComments, level + 1);
  } else if (const char* close = doc.host->FindMatchingBracket(brace, brace, line)) {
    end = Mutable(close);
  }
  bool structure = kind == FDK_STRUCTURE;
  if (!end || !*end || (structure && !end[1])) {
    FreeField(field);
    if (structure) return member;
    return end;
  }
  char* def = Mutable(doc.host->SkipWhite(end + 1, line));
  char* semicolon = def;
  for (; *semicolon && *semicolon != ';'; ++semicolon) {
    if (*semicolon == '\n' && line) ++*line;
  }
  if (!*semicolon) {
    FreeField(field);
    return member;
  }
  *semicolon = '\0';
  field->fd_Def = def;
  list.push_back(field);
  stop = false;
  return semicolon + 1;
}

// A member up to its ';', brace blocks jumped over. Answers where to go on;
// sets stop when the member could not be read.
char* ParsePlain(ScanDocument& doc, char* member, FieldList& list, int32_t* line, bool& stop) {
  stop = true;
  char* p = member;
  for (;;) {
    if (!*p) return member;
    if (*p == ';') break;
    if (*p == '{') {
      const char* close = doc.host->FindMatchingBracket(p, p, line);
      if (!close) return member;
      p = Mutable(close) + 1;
      continue;
    }
    if (*p == '\n' && line) ++*line;
    ++p;
  }
  *p = '\0';
  if (Field* field = AllocField()) {
    field->fd_Def = TidyMember(member);
    list.push_back(field);
  }
  stop = false;
  return p + 1;
}

// "struc" and, from its seventh character on, first a '{' after blanks.
char* UnnamedStructureBrace(char* p) {
  for (int i = 0; i < 6; ++i) {
    if (!p[i]) return nullptr;
  }
  char* q = p + 6;
  while (IsBlankAt(q)) ++q;
  return *q == '{' ? q : nullptr;
}

char* ParseLevel(ScanDocument& doc, char* pos, FieldList& list, int32_t* line, bool keepComments,
                 int level) {
  HostServices* host = doc.host;
  for (;;) {
    if (!pos) return nullptr;
    if (!*pos || *pos == '}' || pos[1] == ';') return pos;
    if (IsBlankAt(pos)) {
      pos = Mutable(host->SkipWhite(pos, line));
      continue;
    }
    if (*pos == '{') return pos + 1;
    if (pos[0] == '/' && (pos[1] == '*' || pos[1] == '/')) {
      const char* after = SkipComment(doc, pos, line, keepComments);
      if (after != pos) {
        pos = Mutable(host->SkipWhite(after, line));
        continue;
      }
    }
    if (*pos == '#') {
      char* newline = std::strchr(pos, '\n');
      if (!newline) return pos + std::strlen(pos);
      pos = Mutable(host->SkipWhite(newline, line));
      continue;
    }
    bool stop = false;
    if (TextStartsWithNoCase(pos, "union")) {
      char* q = pos;
      while (*q && *q != '{' && *q != ';') ++q;
      if (*q == '{') {
        CountNewlines(pos, q, line);
        pos = ParseNested(doc, pos, q, FDK_UNION, list, line, keepComments, level, stop);
        if (stop) return pos;
        continue;
      }
    } else if (TextStartsWithNoCase(pos, "struc")) {
      if (char* brace = UnnamedStructureBrace(pos)) {
        CountNewlines(pos, brace, line);
        pos = ParseNested(doc, pos, brace, FDK_STRUCTURE, list, line, keepComments, level, stop);
        if (stop) return pos;
        continue;
      }
    }
    pos = ParsePlain(doc, pos, list, line, stop);
    if (stop) return pos;
  }
}

}  // namespace

char* ParseMembers(ScanDocument& doc, char* pos, FieldList& list, int32_t* line,
                   bool keepComments) {
  return ParseLevel(doc, pos, list, line, keepComments, 0);
}

FieldList* MembersOfBody(ScanDocument& doc, const char* open, const char* close, int32_t line) {
  auto* members = new (std::nothrow) FieldList;
  if (!members || close - open < 2) return members;
  // Past the budget a body is read in part: the members found stay.
  size_t length = std::min(static_cast<size_t>(close - open - 1), doc.memberBudget);
  doc.memberBudget -= length;
  if (length == 0) return members;
  std::string body(open + 1, length);
  ParseMembers(doc, body.data(), *members, &line, false);
  return members;
}

std::string TidyMember(std::string text) {
  std::string tidy;
  tidy.reserve(text.size());
  for (char c : text) {
    if (c == '\n') continue;
    tidy += c == '\t' ? ' ' : c;
  }
  size_t open = tidy.find('{');
  if (open != std::string::npos) {
    size_t close = tidy.find('}', open);
    size_t last = close == std::string::npos ? tidy.size() - 1 : close;
    for (size_t i = open; i <= last; ++i) tidy[i] = ' ';
  }
  std::string out;
  out.reserve(tidy.size());
  for (char c : tidy) {
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

}  // namespace vendral
