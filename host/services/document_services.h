// Host operations on documents the plug-in reads on its own, outside the
// editor: a file loaded into a file entry of its own.
#pragma once

#include <cstdint>

#include "host/records.h"

class DocumentServices {
 public:
  virtual ~DocumentServices() = default;
  // A new file entry holding the file's text (hf_Text) with its path in
  // hf_Path and hf_MatchPath; none when the file cannot be read.
  virtual HostFile* LoadDocument(HostApp* app, HostProject* project, const char* path) = 0;
  // The length of the document's text.
  virtual int32_t DocumentLength(HostApp* app, HostFile* document) = 0;
  // A document made here is freed with what hangs on it by FreeDocument
  // (the project services'), as any other.
};
