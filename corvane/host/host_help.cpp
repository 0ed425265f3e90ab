// The host's side of help as you type: scores, the help list and its
// labels as plain data, the source editor's text (the current document's),
// and documents shown at a line.
#include <algorithm>
#include <climits>

#include "corvane/host/host_library.h"
#include "corvane/paths/latin1_case.h"
#include "host/dictionary.h"  // LexNode

namespace corvane {

namespace {

// Characters of the word being typed, as the editor selects words.
bool IsEditorWordChar(unsigned char c) {
  // The parameter is unsigned because a signed char is never 0x80 or more, and Latin-1 letters
  // would then end the word. Callers cast for the same reason.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c >= 0x80;
}

// The display column reached at offset end of text, from the line's start.
int32_t ColumnAt(const std::string& text, size_t end, int32_t tabSize) {
  // The search begins at end - 1, so a break lying at end itself does not count as the start of
  // the line. The test for 0 keeps that subtraction from wrapping; the loop then does not run and
  // the column is 0.
  size_t start = end == 0 ? 0 : text.rfind('\n', end - 1);
  start = start == std::string::npos ? 0 : start + 1;
  int32_t column = 0;
  for (size_t i = start; i < end; ++i) {
    // A tab moves on to the next multiple of tabSize: with 8, column 3 goes to 8 and column 8 to
    // 16. A tabSize of 0 or less makes a tab one column wide.
    column = text[i] == '\t' && tabSize > 0 ? (column / tabSize + 1) * tabSize : column + 1;
  }
  return column;
}

// Reads the current project straight from the app, where EditorFile goes through GetActiveProject.
// Null at any step gives null.
HostFile* CurrentDocument(HostApp* app) {
  HostProject* project = app ? app->ha_CurrentProject : nullptr;
  return project ? project->hp_CurrentFile : nullptr;
}

}  // namespace

// Lower is better and 0 is an exact match. For "Op" the name "Open" scores 1 + 4 * 2 = 9, and for
// "op" it scores 10. Null input gets the worst score, INT32_MAX / 2, which is also the cap, so two
// scores can be added without overflow.
int32_t HostLibrary::MatchScore(const char* word, const char* name) {
  if (!word || !name) return INT32_MAX / 2;
  std::string_view a(word);
  std::string_view b(name);
  if (a == b) return 0;
  // Every character the name has beyond the word weighs more than a letter
  // typed in the other case, so the shortest completion comes first.
  int64_t score =
      1 + 4 * static_cast<int64_t>(a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
  // Compares position by position, not by the best alignment, so one extra letter in front is
  // costly: "AOpen" against "Open" scores 5 for the length and 4 for each of four positions, 21 in
  // all.
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    if (a[i] == b[i]) continue;
    bool caseOnly = dos::ToLowerLatin1(static_cast<unsigned char>(a[i])) ==
                    dos::ToLowerLatin1(static_cast<unsigned char>(b[i]));
    score += caseOnly ? 1 : 4;
  }
  return static_cast<int32_t>(std::min<int64_t>(score, INT32_MAX / 2));
}

// Turns a line from 1 and a display column from 0 into a byte offset, the reverse of ColumnAt. A
// line past the end gives the end of the text, and a column past the line's end stops at its
// break.
int32_t HostLibrary::CursorOffset(const char* text, int32_t line, int32_t column, int32_t tabSize) {
  if (!text) return 0;
  const char* p = text;
  for (int32_t n = 1; n < line && *p; ++p) {
    if (*p == '\n') ++n;
  }
  int32_t at = 0;
  while (*p && *p != '\n' && at < column) {
    at = *p == '\t' && tabSize > 0 ? (at / tabSize + 1) * tabSize : at + 1;
    // A column inside a tab's width resolves to the tab itself. With a tabSize of 8, column 5 of
    // "\tx" gives offset 0 and column 8 gives 1.
    if (at > column) break;
    ++p;
  }
  return static_cast<int32_t>(p - text);
}

void HostLibrary::ShowHelpList(HostApp* app, const char* buttonText) {
  if (!app) return;
  app->ha_HelpList.hl_Shown = 1;
  app->ha_HelpList.hl_ButtonText = buttonText ? buttonText : "";
  ++helpUI_.listsShown;
}

// Running out of memory gives null, whether the label or the copy of its parts failed, and leaves
// nothing allocated. The label is the caller's until DisposeLabelImage.
LabelImage* HostLibrary::NewLabelImage(HostApp* /*app*/, const std::vector<LabelPart>& parts) {
  auto* label = new (std::nothrow) LabelImage;
  if (!label) return nullptr;
  try {
    label->li_Parts = parts;
  } catch (...) {
    delete label;
    return nullptr;
  }
  return label;
}

void HostLibrary::DisposeLabelImage(HostApp* /*app*/, LabelImage* label) {
  delete label;
}

// Counts up to length or the terminating NUL, whichever comes first: "abc" with a length of 10 is
// three characters wide, with 2 it is two. Every character has the same width, a tab included.
int32_t HostLibrary::TextWidth(HostApp* /*app*/, const char* text, int32_t length) {
  if (!text || length <= 0) return 0;
  int32_t chars = 0;
  for (; chars < length && text[chars]; ++chars) {
  }
  return chars * kEditorCharWidth;
}

void HostLibrary::ShowFunctionHelp(HostApp* /*app*/, const LexNode* entry) {
  if (!entry) return;
  helpUI_.functionHelp.push_back(entry->lx_Target + ": " + entry->lx_Description);
}

// The lock stays held after the return, so each call needs its ReleaseEditor on the same thread.
// The editing calls below do not take it themselves; their caller brackets them.
void HostLibrary::ObtainEditor(HostApp* /*app*/) {
  editorMutex_.lock();
}

void HostLibrary::ReleaseEditor(HostApp* /*app*/) {
  editorMutex_.unlock();
}

void HostLibrary::FetchEditorText(HostApp* /*app*/, HostFile* /*document*/) {
  // The stand-in editor edits the document's own text: nothing to fetch.
}

// Mode 2 replaces the whole word around the cursor, other modes insert at it. With the cursor
// behind "Op" in "x = Op;", mode 2 and "OpenLibrary" replace offsets 4 to 6 and leave the cursor
// at column 15. hf_CursorColumn is read and written as a display column, with tabs expanded.
void HostLibrary::EditorInsert(HostApp* app, const char* text, int32_t mode) {
  HostFile* document = CurrentDocument(app);
  if (!document || !text) return;
  int32_t tabSize = GetTabSize(app->ha_CurrentProject);
  std::string& body = document->hf_Text;
  size_t cursor = static_cast<size_t>(
      CursorOffset(body.c_str(), document->hf_CursorLine, document->hf_CursorColumn, tabSize));
  size_t start = cursor;
  size_t end = cursor;
  if (mode == 2) {
    while (start > 0 && IsEditorWordChar(static_cast<unsigned char>(body[start - 1]))) --start;
    while (end < body.size() && IsEditorWordChar(static_cast<unsigned char>(body[end]))) ++end;
  }
  body.replace(start, end - start, text);
  // text is measured again after the replace, so it must not point into the document. Line and
  // column are then worked out from the new body, which covers breaks and tabs within the inserted
  // text.
  size_t after = start + std::char_traits<char>::length(text);
  document->hf_CursorLine =
      1 + static_cast<int32_t>(std::count(body.begin(), body.begin() + after, '\n'));
  document->hf_CursorColumn = ColumnAt(body, after, tabSize);
}

// Searches the project's files, then its open files, then openDocuments_, and the first match
// wins. Null means that the caller has to load the document.
HostFile* HostLibrary::FindOpenDocument(HostApp* /*app*/, HostProject* project, const char* path) {
  if (!project || !path || !*path) return nullptr;
  // A file answers to either of two paths, hf_Path or, when it is not empty, hf_MatchPath.
  auto same = [&](const HostFile* file) {
    return file && (SamePath(file->hf_Path.c_str(), path) ||
                    (!file->hf_MatchPath.empty() && SamePath(file->hf_MatchPath.c_str(), path)));
  };
  for (const ListNode& node : project->hp_Files) {
    auto* file = reinterpret_cast<HostFile*>(node.ln_UserData);
    if (node.ln_Generation > 1 && file && file->hf_Displayed && same(file)) return file;
  }
  // Being in hp_OpenFiles is enough here, while the lists before and after it also ask for
  // hf_Displayed.
  for (HostFile* file : project->hp_OpenFiles) {
    if (same(file)) return file;
  }
  for (HostFile* file : openDocuments_) {
    if (file->hf_Displayed && same(file)) return file;
  }
  return nullptr;
}

// Notes the departure only; the file stays the project's current one until another is shown.
void HostLibrary::LeaveDocument(HostApp* /*app*/, HostProject* project) {
  if (!project || !project->hp_CurrentFile) return;
  helpUI_.documents.push_back("leave " + project->hp_CurrentFile->hf_Path);
}

bool HostLibrary::ShowDocumentAt(HostApp* /*app*/, HostProject* project, HostFile* document,
                                 int32_t line) {
  if (!project || !document) return false;
  bool known =
      std::find(project->hp_OpenFiles.begin(), project->hp_OpenFiles.end(), document) !=
          project->hp_OpenFiles.end() ||
      std::find(openDocuments_.begin(), openDocuments_.end(), document) != openDocuments_.end() ||
      std::any_of(project->hp_Files.begin(), project->hp_Files.end(), [&](const ListNode& node) {
        // Compares addresses as integers and does not follow ln_UserData, so nodes that hold
        // something other than a file do no harm.
        return node.ln_UserData == reinterpret_cast<uintptr_t>(document);
      });
  // A document already in one of the three lists is not entered again, which keeps
  // FindOpenDocument's lists free of a second entry from here.
  if (!known) project->hp_OpenFiles.push_back(document);
  project->hp_CurrentFile = document;
  document->hf_Displayed = 1;
  document->hf_CursorLine = line;
  document->hf_CursorColumn = 0;
  helpUI_.documents.push_back("show " + document->hf_Path + ":" + std::to_string(line));
  return true;
}

// The line is stored unchecked. A later EditorInsert copes with one past the end, since
// CursorOffset stops at the end of the text.
void HostLibrary::GoToLine(HostApp* app, int32_t line) {
  HostFile* document = CurrentDocument(app);
  if (!document) return;
  document->hf_CursorLine = line;
  document->hf_CursorColumn = 0;
  helpUI_.documents.push_back("line " + std::to_string(line));
}

}  // namespace corvane
