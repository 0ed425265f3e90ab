#include "main/GetFunctions/Bookmarks.h"

#include <string>

#include "main/GetFunctions/Function.h"

namespace vendral {

namespace {

constexpr int32_t kLabelSize = 512;  // a label keeps 511 characters

constexpr std::string_view kAutodocHeader = "/****** ";

// A chapter or page name runs to a blank, tab, newline, '/' or the end.
const char* NameEnd(const char* p) {
  while (*p && *p != ' ' && *p != '\t' && *p != '\n' && *p != '/') ++p;
  return p;
}

}  // namespace

const char* AddBookmark(ScanDocument& doc, const char* cursor, int32_t line) {
  const char* rest = cursor + doc.marker.size();
  std::string label;
  doc.host->CopyUntilChar(rest, label, '\n', kLabelSize);
  if (label.empty()) return cursor + 1;

  if (label.find('\t') != std::string::npos) {
    int32_t tabSize = doc.host->GetTabSize(doc.host->GetActiveProject(doc.app));
    std::string spaces(static_cast<size_t>(tabSize > 0 ? tabSize : 0), ' ');
    for (size_t at = label.find('\t'); at != std::string::npos; at = label.find('\t', at)) {
      doc.host->DeleteChar(label, kLabelSize, static_cast<int32_t>(at));
      doc.host->InsertString(label, kLabelSize, spaces.c_str(), static_cast<int32_t>(at));
      at += spaces.size();
    }
  }

  if (Function* record = NewFunction(doc.file, FK_BOOKMARK)) {
    record->func_Name = std::move(label);
    record->func_StartLine = record->func_EndLine = static_cast<uint32_t>(line);
    doc.file->hf_Bookmarks.push_back(record);
  }
  const char* end = rest;
  while (*end && *end != '\n') ++end;
  return end;
}

void ScanAutodocHeader(ScanDocument& doc, const char* cursor, int32_t line) {
  if (!TextStartsWith(cursor, kAutodocHeader) || !doc.data) return;
  const char* chapter = cursor + kAutodocHeader.size();
  const char* chapterEnd = NameEnd(chapter);
  if (chapterEnd == chapter || *chapterEnd != '/') return;
  const char* page = chapterEnd + 1;
  const char* pageEnd = NameEnd(page);
  if (pageEnd == page) return;
  if (Function* record = NewFunction(doc.file, FK_AUTODOC)) {
    CopyCut(record->func_Name, std::string_view(page, static_cast<size_t>(pageEnd - page)),
            kFuncNameMax);
    CopyCut(record->func_Qualifier,
            std::string_view(chapter, static_cast<size_t>(chapterEnd - chapter)),
            kFuncQualifierMax);
    record->func_StartLine = static_cast<uint32_t>(line);
    doc.data->pfd_AutodocPages.push_back(record);
  }
}

}  // namespace vendral
