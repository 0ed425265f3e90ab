// A document while it is being scanned: the records and settings the scan
// works with, its text, and what the scan has worked out about the text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "frame/library.h"
#include "main/GetFunctions/TextIndex.h"
#include "main/PluginData/PluginData.h"

namespace vendral {

struct ScanDocument {
  PluginInterface* self = nullptr;
  LibraryBase* base = nullptr;
  HostServices* host = nullptr;
  HostApp* app = nullptr;
  HostProject* project = nullptr;
  HostFile* file = nullptr;
  PluginFileData* data = nullptr;  // may be none outside a scan
  PluginData* settings = nullptr;  // the file's own, else the project's; may be none
  const char* text = nullptr;      // the document text
  const char* end = nullptr;       // its terminating NUL
  std::string marker;              // the bookmark marker

  // Built on first use.
  const TextIndex& Index();

  // The last depth-0 brace ScanFunction walked back from, and the ")" it
  // found (none when it reached the start of the text).
  const char* walkBrace = nullptr;
  const char* walkParen = nullptr;

 private:
  std::unique_ptr<TextIndex> index_;
};

// Sets doc up for file; the text is the file's up to its first NUL.
void OpenScanDocument(ScanDocument& doc, PluginInterface* self, HostApp* app, HostProject* project,
                      HostFile* file);

// Blank, tab or newline: the scanner's own idea of white space.
inline bool IsScanWhite(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}

// True at the start of the text or after a blank, tab or newline.
inline bool FollowsScanWhite(const ScanDocument& doc, const char* pos) {
  return pos == doc.text || IsScanWhite(pos[-1]);
}

// Whether text at pos begins with word (case counts). Inline: the scan asks
// this at nearly every character, mostly with literals.
inline bool TextStartsWith(const char* pos, std::string_view word) {
  for (size_t i = 0; i < word.size(); ++i) {
    if (pos[i] != word[i]) return false;
  }
  return true;
}
// The same with case ignored (ASCII letters).
bool TextStartsWithNoCase(const char* pos, std::string_view word);

}  // namespace vendral
