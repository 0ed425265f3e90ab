// "struct Tag {": a structure entry with its members.
#include <algorithm>
#include <new>
#include <string_view>

#include "main/GetFunctions/Comments.h"
#include "main/GetFunctions/Function.h"
#include "main/GetFunctions/Members.h"
#include "main/GetFunctions/Recognizers.h"

namespace vendral {

namespace {

constexpr size_t kTagMax = 255;

}  // namespace

void ScanStructure(ScanDocument& doc, const char* cursor, int32_t line) {
  HostServices* host = doc.host;
  const char* p = cursor + 6;
  if (!IsScanWhite(*p)) return;
  int32_t braceLine = line;
  p = host->SkipWhite(p, &braceLine);
  if (!*p) return;
  const char* tagEnd = p;
  while (*tagEnd && *tagEnd != '/' && !IsScanWhite(*tagEnd)) ++tagEnd;
  std::string_view tag(p, static_cast<size_t>(tagEnd - p));
  p = tagEnd;
  if (*p == '\n') {
    ++braceLine;
    ++p;
  }
  // A tag against its brace, a cast, a parameter: no definition.
  if (tag.find_first_of("(){}+=") != std::string_view::npos) return;
  p = host->SkipWhite(p, &braceLine);
  p = host->SkipWhite(SkipComment(doc, p, &braceLine, false), &braceLine);
  if (*p != '{') return;

  Function* record = NewFunction(doc.file, FK_STRUCTURE);
  if (!record) return;
  CopyCut(record->func_Name, tag, kTagMax);
  record->func_StartLine = record->func_EndLine = static_cast<uint32_t>(braceLine);
  const TextIndex& index = doc.Index();
  if (const char* close = index.Partner(p)) {
    int32_t endLine = braceLine + index.NewlinesBefore(close) - index.NewlinesBefore(p);
    record->func_EndLine = static_cast<uint32_t>(std::max(endLine, braceLine));
    record->func_Members = MembersOfBody(doc, p, close, braceLine);
  } else {
    record->func_Members = new (std::nothrow) FieldList;
  }
  doc.data->pfd_Structures.push_back(record);
}

}  // namespace vendral
