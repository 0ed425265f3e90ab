// Host operations around the Makefile: the project tree's counts, the
// Makefile's editor document, the date, the build-options prompt and the
// global environment.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "host/records.h"

class MakefileServices {
 public:
  virtual ~MakefileServices() = default;

  // The number of file nodes under a category heading of the project's tree.
  virtual int32_t CountChildNodes(HostApp* app, HostProject* project, ListNode* category) = 0;

  // The Makefile's document in the editor: let go of the file before it is
  // replaced, read it again afterwards, and redraw it.
  virtual void ReleaseDocument(HostApp* app, HostFile* document) = 0;
  virtual void ReloadDocument(HostApp* app, HostProject* project, HostFile* document,
                              int32_t flags) = 0;
  virtual void RefreshDocument(HostApp* app, HostProject* project, HostFile* document) = 0;

  // Fills buffer (size bytes, terminator included) with the current date and
  // time and returns it.
  virtual char* FormatDate(char* buffer, size_t size) = 0;

  // Locks the IDE's windows while a prompt of the plug-in is shown.
  virtual void LockGUI(HostApp* app) = 0;
  virtual void UnlockGUI(HostApp* app) = 0;
  // A string requester on the screen: the text is edited in place and keeps
  // at most size - 1 characters; choices (may be none) are offered in a
  // pull-down whose entry, once picked, replaces the text. Answers count the
  // buttons from 1 at the left, the rightmost answering 0.
  virtual int32_t PromptString(HostApp* app, const char* projectTitle, const char* title,
                               const char* body, const char* buttons, const char* screen,
                               const NodeList* choices, std::string& text, size_t size) = 0;

  // A global environment variable (not a local one of the task), at most
  // 4096 bytes of it; its length, or -1 when it is not set. No system
  // requester is shown while it is looked up.
  virtual int32_t GetGlobalVar(const char* name, std::string& value) = 0;
};
