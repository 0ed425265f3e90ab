// "switch (expression) {": a switch entry followed by the labels of its
// body. The labels are looked for in comments and strings too, and the
// first ")" ends the expression.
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

// The labels at the body's own level, from after its brace. Blocks of the
// code inside are passed in one step, so nested bodies cost nothing here;
// the body ends at its partner, or, without one, at the end of the text or
// at a block that does not close (all that follows lies deeper). Braces in
// comments and literals are no blocks; labels there are listed all the same.
void ScanLabels(ScanDocument& doc, const char* open, int32_t line) {
  const TextIndex& index = doc.Index();
  const char* close = index.Partner(open);
  const char* p = open + 1;
  while (*p && p != close) {
    if (*p == '\n') {
      ++line;
      ++p;
    } else if ((*p == '{' || *p == '}') && index.IsCodeBracket(p)) {
      const char* partner = *p == '{' ? index.Partner(p) : nullptr;
      if (!partner) return;
      line += index.NewlinesBefore(partner) - index.NewlinesBefore(p);
      p = partner + 1;
    } else if (TextStartsWith(p, "case ")) {
      std::string label(p + 5, std::min(kCopyMax, static_cast<size_t>(doc.end - (p + 5))));
      label = label.substr(0, label.find('\n'));
      label = label.substr(0, label.find(':'));
      AddEntry(doc, FK_CASE, std::move(label), line);
      p += 5;
    } else if (TextStartsWith(p, "default")) {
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
  ScanLabels(doc, start + brace, braceLine);
}

}  // namespace vendral
