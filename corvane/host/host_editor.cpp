// The source editor as plain data: it shows the current file of the project
// in front, its cursor at hf_CursorLine (from 1) and hf_CursorColumn (from
// 0). Documents the plug-in loads or shows are kept and their events noted.
#include <algorithm>

#include "corvane/host/documents.h"
#include "corvane/host/host_library.h"

namespace corvane {

namespace {

// ASCII letters, digits and underscore alone count, so a Latin-1 letter ends a word for
// EditorWord. IsEditorWordChar in host_help.cpp does take bytes from 0x80 up.
bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Where a line (from 1) begins in the text; npos past the last line.
size_t LineStart(const std::string& text, int32_t line) {
  size_t at = 0;
  for (int32_t n = 1; n < line; ++n) {
    at = text.find('\n', at);
    if (at == std::string::npos) return std::string::npos;
    ++at;
  }
  return at;
}

// The offset of the line break itself, or the text's size on a last line without one, so start to
// end never includes the break.
size_t LineEnd(const std::string& text, size_t start) {
  size_t end = text.find('\n', start);
  return end == std::string::npos ? text.size() : end;
}

}  // namespace

// Looked up afresh on each call, as the project in front and its current file can change between
// calls. Callers must expect null.
HostFile* HostLibrary::EditorFile(HostApp* app) {
  HostProject* project = GetActiveProject(app);
  return project ? project->hp_CurrentFile : nullptr;
}

void HostLibrary::NoteDocument(const std::string& event) {
  documentUI_.events.push_back(event);
}

// Takes the word the cursor is in or directly behind, by walking outwards both ways without
// leaving the line. In "foo bar" column 3 gives "foo" and column 4 gives "bar"; between two blanks
// the result is empty.
std::string HostLibrary::EditorWord(HostApp* app) {
  HostFile* file = EditorFile(app);
  if (!file) return "";
  const size_t start = LineStart(file->hf_Text, file->hf_CursorLine);
  if (start == std::string::npos) return "";
  const size_t end = LineEnd(file->hf_Text, start);
  size_t at = start + static_cast<size_t>(std::max(0, file->hf_CursorColumn));
  // A cursor exactly at the line's end is still valid and finds the word before it. Further right
  // there is no word, whereas EditorInsertText pulls such a column back to the line's end.
  if (at > end) return "";
  size_t first = at;
  while (first > start && IsWordChar(file->hf_Text[first - 1])) --first;
  size_t last = at;
  while (last < end && IsWordChar(file->hf_Text[last])) ++last;
  return file->hf_Text.substr(first, last - first);
}

// The result tells an empty line, true with an empty string, from no line at all. On false the
// caller's string is left untouched.
bool HostLibrary::EditorLineText(HostApp* app, std::string& line) {
  HostFile* file = EditorFile(app);
  if (!file) return false;
  const size_t start = LineStart(file->hf_Text, std::max(1, file->hf_CursorLine));
  if (start == std::string::npos) return false;
  line = file->hf_Text.substr(start, LineEnd(file->hf_Text, start) - start);
  return true;
}

// Lines count from 1, so 0 is free to mean that no file is open.
int32_t HostLibrary::EditorCursorLine(HostApp* app) {
  HostFile* file = EditorFile(app);
  return file ? std::max(1, file->hf_CursorLine) : 0;
}

void HostLibrary::EditorInsertText(HostApp* app, const char* text) {
  HostFile* file = EditorFile(app);
  if (!file || !text) return;
  const int32_t line = std::max(1, file->hf_CursorLine);
  size_t start = LineStart(file->hf_Text, line);
  // A cursor below the last line puts the text at the end of the document.
  if (start == std::string::npos) start = file->hf_Text.size();
  const size_t end = LineEnd(file->hf_Text, start);
  const size_t at = std::min(end, start + static_cast<size_t>(std::max(0, file->hf_CursorColumn)));
  // The copy allows text to point into hf_Text itself, whose buffer the insert may move. It is
  // also still needed below to place the cursor.
  const std::string inserted = text;
  file->hf_Text.insert(at, inserted);
  file->hf_Changed = 1;
  // The cursor moves behind the text.
  const size_t lastBreak = inserted.rfind('\n');
  file->hf_CursorLine =
      line + static_cast<int32_t>(std::count(inserted.begin(), inserted.end(), '\n'));
  file->hf_CursorColumn = lastBreak == std::string::npos
                              ? static_cast<int32_t>(at - start + inserted.size())
                              : static_cast<int32_t>(inserted.size() - lastBreak - 1);
  NoteDocument("insert " + file->hf_Path);
}

// Indents the lines after the first, since the first one begins wherever the cursor stands. With
// two blanks as indentation, "a\nb\n" becomes "a\n  b\n": the blanks added behind the final break
// are cut off again.
void HostLibrary::InsertConstruct(HostApp* app, Construct* construct, const char* indentation) {
  if (!construct) return;
  const std::string indent = indentation ? indentation : "";
  std::string text;
  for (char c : construct->co_Text) {
    text += c;
    if (c == '\n') text += indent;
  }
  // No indentation hangs after the construct's last line break.
  if (!construct->co_Text.empty() && construct->co_Text.back() == '\n') {
    text.resize(text.size() - indent.size());
  }
  EditorInsertText(app, text.c_str());
}

void HostLibrary::RefreshEditor(HostApp* /*app*/) {
  NoteDocument("refresh editor");
}

void HostLibrary::LeaveCurrentDocument(HostApp* /*app*/, HostProject* /*project*/, HostFile* file) {
  NoteDocument("leave " + (file ? file->hf_Path : std::string()));
}

// line counts from 0 here and is stored from 1, so 0 shows the first line. ShowDocumentAt takes a
// line that is stored unchanged. The project's current file is not switched by this call.
HostFile* HostLibrary::ShowDocumentAtLine(HostApp* /*app*/, HostProject* /*project*/,
                                          HostFile* file, int32_t line, int32_t /*mode*/) {
  if (!file) return nullptr;
  file->hf_Displayed = 1;
  file->hf_CursorLine = line + 1;
  file->hf_CursorColumn = 0;
  NoteDocument("show " + file->hf_Path + " at line " + std::to_string(line + 1));
  return file;
}

void HostLibrary::ActivateCurrentFile(HostApp* /*app*/, HostProject* project) {
  if (project && project->hp_CurrentFile)
    NoteDocument("activate " + project->hp_CurrentFile->hf_Path);
}

void HostLibrary::RefreshCurrentFile(HostApp* /*app*/, HostProject* project) {
  if (project && project->hp_CurrentFile)
    NoteDocument("refresh " + project->hp_CurrentFile->hf_Path);
}

void HostLibrary::ReleaseText(HostApp* /*app*/, HostFile* file) {
  if (file) NoteDocument("release " + file->hf_Path);
}

// The text stays as it is; the file is marked as changed and the event noted.
void HostLibrary::ReloadEditor(HostApp* /*app*/, HostProject* /*project*/, HostFile* file,
                               int32_t /*view*/) {
  if (!file) return;
  file->hf_Changed = 1;
  NoteDocument("reload " + file->hf_Path);
}

// Makes the file current and lists it as open. The search keeps repeated calls from entering the
// same file twice.
void HostLibrary::DocumentHook(HostApp* /*app*/, HostProject* project, HostFile* file,
                               const char* fileName, const char* displayName, int32_t mode) {
  if (!project || !file) return;
  if (std::find(project->hp_OpenFiles.begin(), project->hp_OpenFiles.end(), file) ==
      project->hp_OpenFiles.end()) {
    project->hp_OpenFiles.push_back(file);
  }
  project->hp_CurrentFile = file;
  NoteDocument(std::string("hook ") + (fileName ? fileName : "") + " as " +
               (displayName ? displayName : "") + " mode " + std::to_string(mode));
}

// Returns the index of the dot, or -1 without an extension. "T:dir/x.h" gives 7, while "T:a.b/c"
// gives -1 because its last dot belongs to the directory. A leading dot counts too, so ".x" gives
// 0.
int32_t HostLibrary::FindExtension(const char* name) {
  if (!name) return -1;
  const std::string text = name;
  const size_t part = text.find_last_of(":/");
  const size_t dot = text.rfind('.');
  if (dot == std::string::npos || (part != std::string::npos && dot < part)) return -1;
  return static_cast<int32_t>(dot);
}

}  // namespace corvane
