// "union Tag {", or "union { ... } name;": a union entry with its members.
#include <algorithm>
#include <string>

#include "main/GetFunctions/Comments.h"
#include "main/GetFunctions/Function.h"
#include "main/GetFunctions/Members.h"
#include "main/GetFunctions/Recognizers.h"
#include "main/GetFunctions/WordSeparator.h"

namespace vendral {

namespace {

constexpr size_t kTagMax = 255;

// What follows the closing brace of an unnamed union up to ';' or '}',
// comments left out.
std::string Declarator(ScanDocument& doc, const char* close) {
  std::string name;
  const char* p = doc.host->SkipWhite(close + 1, nullptr);
  while (*p && *p != ';' && *p != '}' && name.size() < kTagMax) {
    if (*p == '/' && (p[1] == '*' || p[1] == '/')) {
      const char* after = SkipComment(doc, p, nullptr, false);
      if (after != p) {
        p = after;
        continue;
      }
    }
    name += *p;
    ++p;
  }
  doc.host->StripTrailing(name);
  return name;
}

}  // namespace

void ScanUnion(ScanDocument& doc, const char* cursor, int32_t line) {
  HostServices* host = doc.host;
  int32_t braceLine = line;
  const char* p = host->SkipWhite(cursor + 5, &braceLine);
  const char* tagEnd = p;
  while (*tagEnd && !IsSeparatorChar(static_cast<uint8_t>(*tagEnd))) ++tagEnd;
  std::string name(p, std::min(kTagMax, static_cast<size_t>(tagEnd - p)));
  p = host->SkipWhite(tagEnd, &braceLine);
  p = host->SkipWhite(SkipComment(doc, p, &braceLine, false), &braceLine);
  if (*p != '{') return;
  const TextIndex& index = doc.Index();
  const char* close = index.Partner(p);
  if (!close) return;
  if (name.empty()) name = Declarator(doc, close);
  if (name.empty()) return;

  Function* record = NewFunction(doc.file, FK_UNION);
  if (!record) return;
  record->func_Name = std::move(name);
  int32_t endLine = braceLine + index.NewlinesBefore(close) - index.NewlinesBefore(p);
  record->func_StartLine = static_cast<uint32_t>(braceLine);
  record->func_EndLine = static_cast<uint32_t>(std::max(endLine, braceLine));
  record->func_Members = MembersOfBody(doc, p, close, braceLine);
  doc.data->pfd_Unions.push_back(record);
}

}  // namespace vendral
