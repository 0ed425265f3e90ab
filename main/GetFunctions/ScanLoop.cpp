#include "main/GetFunctions/ScanLoop.h"

#include "main/GetFunctions/Bookmarks.h"
#include "main/GetFunctions/Comments.h"
#include "main/GetFunctions/Recognizers.h"
#include "main/GetFunctions/ScanFunction.h"

namespace vendral {

namespace {

struct Cursor {
  const char* p;
  int32_t line = 1;
  int32_t depth = 0;
};

// Past a character literal; stops where the scan stops.
const char* SkipCharacter(const ScanDocument& doc, const char* p, int32_t& line) {
  auto inside = [&doc](const char* q) { return doc.end - q > 2; };
  const char* q = p + 1;
  while (inside(q) && *q != '\'') {
    if (*q == '\\' && !inside(++q)) break;
    if (*q == '\n') ++line;
    ++q;
  }
  if (inside(q) && *q == '\'') ++q;
  return q;
}

// Past a string literal; stops at the end of the text.
const char* SkipString(const char* p, int32_t& line) {
  const char* q = p + 1;
  while (*q && *q != '"') {
    if (*q == '\\' && q[1]) ++q;
    if (*q == '\n') ++line;
    ++q;
  }
  return *q == '"' ? q + 1 : q;
}

// One step at a C-like position that is neither a newline nor a marker.
void StepCode(ScanDocument& doc, Cursor& at, bool functions) {
  const char* p = at.p;
  switch (*p) {
    case '/': {
      ScanAutodocHeader(doc, p, at.line);
      const char* after = SkipComment(doc, p, &at.line, true);
      at.p = after == p ? p + 1 : after;
      return;
    }
    case '#':
      if (TextStartsWith(p, "#define")) {
        at.p = ScanDefine(doc, p, at.line);
      } else if (TextStartsWith(p, "#include ")) {
        while (*p && *p != '\n') ++p;  // no continuation lines here
        at.p = p;
      } else {
        at.p = SkipDirective(p, &at.line);
      }
      return;
    case '\'':
      at.p = SkipCharacter(doc, p, at.line);
      return;
    case '"':
      at.p = (p == doc.text || p[-1] != '\\') ? SkipString(p, at.line) : p + 1;
      return;
    case '{':
      if (at.depth == 0 && functions) ScanFunction(doc, p, at.line);
      ++at.depth;
      at.p = p + 1;
      return;
    case '}':
      --at.depth;
      at.p = p + 1;
      return;
    case 'e':  // enum
    case 'c':  // class
    case 't':  // typedef
    case 's':  // struct, switch
    case 'u':  // union
      break;
    default:
      at.p = p + 1;
      return;
  }
  bool white = FollowsScanWhite(doc, p);

  if (TextStartsWith(p, "enum")) {
    at.p = white ? ScanEnum(doc, p, at.line) : p + 1;
  } else if (white && TextStartsWith(p, "class")) {
    ScanClass(doc, p, at.line);
    at.p = p + 5;
  } else if (white && TextStartsWith(p, "typedef")) {
    at.p = ScanTypedef(doc, p, at.line);
  } else if (white && TextStartsWith(p, "struct")) {
    ScanStructure(doc, p, at.line);
    at.p = p + 6;
  } else if (white && TextStartsWith(p, "union")) {
    ScanUnion(doc, p, at.line);
    at.p = p + 5;
  } else if (white && TextStartsWith(p, "switch")) {
    // The body is scanned again, so nested switches are found.
    ScanSwitch(doc, p, at.line);
    at.p = p + 6;
  } else {
    at.p = p + 1;
  }
}

}  // namespace

bool ScanText(ScanDocument& doc, bool cLike) {
  bool functions = !(doc.file->hf_Flags & HFF_NOFUNCTIONS);
  Cursor at{doc.text};
  while (doc.end - at.p > 2 && *at.p) {
    if (doc.project && doc.project->hp_AbortScan) {
      doc.project->hp_AbortScan = 0;
      return false;
    }
    if (*at.p == '\n') {
      ++at.line;
      ++at.p;
    } else if (!doc.marker.empty() && TextStartsWith(at.p, doc.marker)) {
      at.p = AddBookmark(doc, at.p, at.line);
    } else if (cLike) {
      StepCode(doc, at, functions);
    } else {
      ++at.p;
    }
  }
  return true;
}

}  // namespace vendral
