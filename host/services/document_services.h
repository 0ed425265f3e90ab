// Host operations on the source editor and its documents: what the editor
// gadget offers at its cursor, and loading, showing and replacing documents.
#pragma once

#include <cstdint>
#include <string>

#include "host/records.h"

class DocumentServices {
 public:
  virtual ~DocumentServices() = default;

  // --- the editor gadget (it shows the current file of the project in front) ---
  // The word under the cursor; empty for none.
  virtual std::string EditorWord(HostApp* app) = 0;
  // The text of the cursor's line, without its line break; false when the
  // editor has no text.
  virtual bool EditorLineText(HostApp* app, std::string& line) = 0;
  // The cursor's line, from 1; 0 without a text.
  virtual int32_t EditorCursorLine(HostApp* app) = 0;
  // Inserts text at the cursor, which moves behind it.
  virtual void EditorInsertText(HostApp* app, const char* text) = 0;
  // Inserts a construct at the cursor, each later line of it indented.
  virtual void InsertConstruct(HostApp* app, Construct* construct, const char* indentation) = 0;
  // Redraws the editor gadget.
  virtual void RefreshEditor(HostApp* app) = 0;

  // --- documents ---
  // The shown document is about to be left for another.
  virtual void LeaveCurrentDocument(HostApp* app, HostProject* project, HostFile* file) = 0;
  // Shows the document at a line (from 0); the file now current, or none.
  virtual HostFile* ShowDocumentAtLine(HostApp* app, HostProject* project, HostFile* file,
                                       int32_t line, int32_t mode) = 0;
  virtual HostFile* FindOpenDocument(HostApp* app, HostProject* project, const char* path) = 0;
  // A new document with the file's text. With a project it is one of the
  // project's open documents, empty when there is no such file yet; without
  // one the file must be there. None when it cannot be made. Freed with what
  // hangs on it by FreeDocument (the project services').
  virtual HostFile* LoadDocument(HostApp* app, HostProject* project, const char* path) = 0;
  virtual int32_t DocumentLength(HostApp* app, HostFile* file) = 0;
  // Called in this order after the project's current file changed.
  virtual void ActivateCurrentFile(HostApp* app, HostProject* project) = 0;
  virtual void RefreshCurrentFile(HostApp* app, HostProject* project) = 0;
  // Around replacing a document's whole text (hf_Text): the editor lets go
  // of the old text, then shows the new one.
  virtual void ReleaseText(HostApp* app, HostFile* file) = 0;
  virtual void ReloadEditor(HostApp* app, HostProject* project, HostFile* file, int32_t view) = 0;
  // The host's document hook: takes a new document into the project's
  // documents under a file and a display name.
  virtual void DocumentHook(HostApp* app, HostProject* project, HostFile* file,
                            const char* fileName, const char* displayName, int32_t mode) = 0;
  // The position of the dot of the name's extension, or -1 without one.
  virtual int32_t FindExtension(const char* name) = 0;
};
