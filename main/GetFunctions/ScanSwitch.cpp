// "switch (expression) {": a switch entry followed by the labels of its
// body. The body walk does not know comments or strings, and the first ")"
// ends the expression.
#include <algorithm>
#include <string>

#include "main/GetFunctions/Function.h"
#include "main/GetFunctions/Recognizers.h"

namespace vendral {

namespace {

constexpr size_t kCopyMax = 127;
constexpr std::string_view kBlanks = " \t\n";

void AddEntry(ScanDocument& doc, int16_t kind, std::string name, int32_t line) {
  Function* record = NewFunction(doc.file, kind);
  if (!record) return;
  record->func_Name = std::move(name);
  record->func_StartLine = record->func_EndLine = static_cast<uint32_t>(line);
  doc.data->pfd_SwitchCase.push_back(record);
}

// The body from after its brace: the labels at its own level.
void ScanLabels(ScanDocument& doc, const char* p, int32_t line) {
  int depth = 1;
  while (*p) {
    if (*p == '\n') {
      ++line;
      ++p;
    } else if (*p == '{') {
      ++depth;
      ++p;
    } else if (*p == '}') {
      ++p;
      if (--depth == 0) return;
    } else if (depth == 1 && TextStartsWith(p, "case ")) {
      std::string label(p + 5, std::min(kCopyMax, static_cast<size_t>(doc.end - (p + 5))));
      label = label.substr(0, label.find('\n'));
      label = label.substr(0, label.find(':'));
      AddEntry(doc, FK_CASE, std::move(label), line);
      p += 5;
    } else if (depth == 1 && TextStartsWith(p, "default")) {
      p += 7;
      if (*doc.host->SkipWhite(p, nullptr) == ':') AddEntry(doc, FK_CASE, "default", line);
    } else {
      ++p;
    }
  }
}

}  // namespace

void ScanSwitch(ScanDocument& doc, const char* cursor, int32_t line) {
  int32_t braceLine = line;
  const char* start = doc.host->SkipWhite(cursor + 6, &braceLine);
  std::string copy(start, std::min(kCopyMax, static_cast<size_t>(doc.end - start)));
  size_t open = copy.find_first_not_of(kBlanks);
  if (open == std::string::npos || copy[open] != '(') return;
  size_t close = copy.find_first_of(")\n", open + 1);
  if (close == std::string::npos || copy[close] != ')') return;
  size_t brace = copy.find_first_not_of(kBlanks, close + 1);
  if (brace == std::string::npos || copy[brace] != '{') return;

  braceLine += static_cast<int32_t>(std::count(copy.begin(), copy.begin() + brace, '\n'));
  AddEntry(doc, FK_SWITCH, copy.substr(open, close - open + 1), line);
  ScanLabels(doc, start + brace + 1, braceLine);
}

}  // namespace vendral
