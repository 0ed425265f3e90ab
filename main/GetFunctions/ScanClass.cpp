// "class Name {": a class entry with its members. A base-class list or a
// forward declaration makes no entry.
#include <string>

#include "main/GetFunctions/Comments.h"
#include "main/GetFunctions/Function.h"
#include "main/GetFunctions/Members.h"
#include "main/GetFunctions/Recognizers.h"

namespace vendral {

namespace {

constexpr int32_t kNameSize = 512;

}  // namespace

void ScanClass(ScanDocument& doc, const char* cursor, int32_t line) {
  HostServices* host = doc.host;
  const char* p = cursor + 5;
  if (!IsScanWhite(*p)) return;
  int32_t braceLine = line;
  p = host->SkipWhite(p, &braceLine);
  std::string name;
  host->CopyWord(p, name, kNameSize);
  p += host->GetWordAt(p).size();
  p = host->SkipWhite(p, &braceLine);
  // Nothing but comments, one right after the other, up to the brace.
  while (*p != '{') {
    if (*p != '/' || (p[1] != '*' && p[1] != '/')) return;
    const char* after = SkipComment(doc, p, &braceLine, false);
    if (after == p) return;
    p = after;
  }
  const TextIndex& index = doc.Index();
  const char* close = index.Partner(p);
  if (!close) return;

  Function* record = NewFunction(doc.file, FK_CLASS);
  if (!record) return;
  record->func_Name = std::move(name);
  record->func_StartLine = static_cast<uint32_t>(braceLine);
  record->func_EndLine =
      static_cast<uint32_t>(braceLine + index.NewlinesBefore(close) - index.NewlinesBefore(p));
  record->func_Members = MembersOfBody(doc, p, close, braceLine);
  doc.data->pfd_Classes.push_back(record);
}

}  // namespace vendral
