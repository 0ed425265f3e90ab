// A document while it is being scanned: the records and settings the scan
// works with, its text, and what the scan has worked out about the text.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/library.h"
#include "main/GetFunctions/TextIndex.h"
#include "main/PluginData/PluginData.h"

struct Function;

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

  // How many more characters of bodies the member lists may be read from.
  // Nested bodies are read again for every entry around them; this keeps
  // the work and the lists of any text within a small multiple of it.
  size_t memberBudget = 0;

  // The first define (in list order) whose name begins with text; none.
  const Function* FindDefine(std::string_view text);

 private:
  std::unique_ptr<TextIndex> index_;
  // Names of pfd_Defines, sorted, with their place in the list; the list
  // only grows during a scan, and new defines are added on the next lookup.
  std::map<std::string_view, size_t> defines_;
  std::vector<const Function*> defineOrder_;
  FunctionList::const_iterator lastDefine_;
};

// Sets doc up for file; the text is the file's up to its first NUL.
void OpenScanDocument(ScanDocument& doc, PluginInterface* self, HostApp* app, HostProject* project,
                      HostFile* file);

// Blank, tab or newline: the scanner's own idea of white space.
inline bool IsScanWhite(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}

// A letter, digit or underscore: what C names are made of.
inline bool IsIdentChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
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
