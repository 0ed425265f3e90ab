// Host operations for help as you type: scoring names, the help list and
// its labels, the source editor's text, and showing documents.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/help_list.h"
#include "host/records.h"

class HelpServices {
 public:
  virtual ~HelpServices() = default;

  // How far name is from the typed word: 0 for the same text, larger the
  // further it is (longer, or differing in case).
  virtual int32_t MatchScore(const char* word, const char* name) = 0;
  // The offset in text of a line (from 1) and a column (from 0, tabs
  // widened to tabSize); past a line's end, its end.
  virtual int32_t CursorOffset(const char* text, int32_t line, int32_t column, int32_t tabSize) = 0;
  // Shows the help list as filled, with the help button when buttonText is
  // given (none: without it).
  virtual void ShowHelpList(HostApp* app, const char* buttonText) = 0;
  // A label image of the parts; none when it cannot be made.
  virtual LabelImage* NewLabelImage(HostApp* app, const std::vector<LabelPart>& parts) = 0;
  virtual void DisposeLabelImage(HostApp* app, LabelImage* label) = 0;
  // The width in pixels of the first length characters of text in the
  // editor window's font.
  virtual int32_t TextWidth(HostApp* app, const char* text, int32_t length) = 0;
  // Shows a dictionary function's help text.
  virtual void ShowFunctionHelp(HostApp* app, const LexNode* entry) = 0;

  // The editor's semaphore: held while its text is read or changed.
  virtual void ObtainEditor(HostApp* app) = 0;
  virtual void ReleaseEditor(HostApp* app) = 0;
  // The editor's current text into the document it shows (hf_Text).
  virtual void FetchEditorText(HostApp* app, HostFile* document) = 0;
  // Mode 1 inserts text at the cursor; mode 2 replaces the word being typed
  // (the word characters around the cursor) with it. The cursor ends after
  // the text. Takes the editor's semaphore itself.
  virtual void EditorInsert(HostApp* app, const char* text, int32_t mode) = 0;

  // (The project's open document of a path: the document services'.)
  // The editor lets go of the current document (it stays open).
  virtual void LeaveDocument(HostApp* app, HostProject* project) = 0;
  // Makes the document current in the editor with the cursor on line (from
  // 1); false when it cannot be shown.
  virtual bool ShowDocumentAt(HostApp* app, HostProject* project, HostFile* document,
                              int32_t line) = 0;
  // Moves the current document's cursor to the start of line (from 1).
  virtual void GoToLine(HostApp* app, int32_t line) = 0;
};
