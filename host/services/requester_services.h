// The host's requesters that ask for more than a button: a text, a file or
// drawer, one choice among several.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/records.h"

struct Window;

// What a file requester answered: the drawer and the file chosen (several
// with multiple selection). Given back with FreeFileRequest.
struct FileRequestResult {
  std::string fr_Drawer;
  std::string fr_File;                // the first file chosen, or empty
  std::vector<std::string> fr_Files;  // every file chosen
};

class RequesterServices {
 public:
  virtual ~RequesterServices() = default;
  // Asks for a text: text is offered and, when confirmed, replaced (at most
  // size - 1 characters). Answers count the buttons from 1 at the left, the
  // rightmost answering 0.
  virtual int32_t StringRequest(HostApp* app, const char* title, const char* body,
                                const char* buttons, Window* window, std::string& text,
                                size_t size) = 0;
  // A file requester starting in drawer with file; drawersOnly asks for a
  // drawer, pattern (may be none) filters the files shown. None when cancelled.
  virtual FileRequestResult* FileRequest(const char* screen, const char* title, int32_t drawersOnly,
                                         const char* pattern, const char* drawer, const char* file,
                                         int32_t multiSelect) = 0;
  virtual void FreeFileRequest(FileRequestResult* result) = 0;
  // One choice among several shown at once, *chosen the one offered first
  // and, when confirmed, the one taken (from 0). Buttons as StringRequest.
  virtual int32_t ChoiceRequest(HostApp* app, const char* title, const char* body,
                                const std::vector<std::string>& choices, const char* buttons,
                                Window* window, int32_t* chosen) = 0;
};
