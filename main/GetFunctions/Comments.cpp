#include "main/GetFunctions/Comments.h"

#include "main/GetFunctions/Bookmarks.h"

namespace vendral {

namespace {

// A comment's content is looked at character by character.
void LookAt(ScanDocument& doc, const char* p, int32_t* line) {
  if (line && !doc.marker.empty() && TextStartsWith(p, doc.marker)) AddBookmark(doc, p, *line);
  if (TextStartsWith(p, ":ts") && doc.host->ApplyTabSizeComment(doc.app, doc.file, p + 3)) {
    doc.host->SetEditorTabSize(doc.app, doc.file->hf_TabSize);
  }
}

}  // namespace

const char* SkipComment(ScanDocument& doc, const char* cursor, int32_t* line, bool withFile) {
  if (!cursor[0] || !cursor[1] || !doc.settings || cursor[0] != '/') return cursor;
  bool look = withFile && doc.file;
  // Only a marker's first character or the ':' of ":ts" can begin
  // something to look at.
  char marker = doc.marker.empty() ? ':' : doc.marker[0];
  const char* p = cursor + 2;
  if (cursor[1] == '/') {
    for (; *p && *p != '\n'; ++p) {
      if (look && (*p == marker || *p == ':')) LookAt(doc, p, line);
    }
    return p;
  }
  if (cursor[1] != '*') return cursor;
  for (; *p && p[1] && !(p[0] == '*' && p[1] == '/'); ++p) {
    if (*p == '\n' && line) ++*line;
    if (look && (*p == marker || *p == ':')) LookAt(doc, p, line);
  }
  return (p[0] == '*' && p[1] == '/') ? p + 2 : p;
}

const char* SkipGap(ScanDocument& doc, const char* p) {
  for (;;) {
    while (IsScanWhite(*p) || *p == '\r') ++p;
    if (p[0] != '/' || (p[1] != '*' && p[1] != '/')) return p;
    const char* after = SkipComment(doc, p, nullptr, false);
    if (after == p) return p;
    p = after;
  }
}

const char* SkipDirective(const char* cursor, int32_t* line) {
  const char* p = cursor;
  char lastSeen = 0;  // the last character other than a blank or tab
  for (; *p; ++p) {
    if (*p == '\n') {
      if (lastSeen != '\\') break;
      if (line) ++*line;
    }
    if (*p != ' ' && *p != '\t') lastSeen = *p;
  }
  return p;
}

}  // namespace vendral
