// The import menu: the entries a plug-in offers for projects of other
// IDEs, and which of them takes a file.
//
// A file's name on this machine is bytes. An entry's pattern is Latin-1, as
// AmigaDOS names are. A name that is UTF-8 holding characters beyond ASCII,
// all of them Latin-1 ("Demo.¶" written as ".\xC2\xB6"), is matched and
// handed to the plug-in in its Latin-1 spelling; any other name is taken
// byte for byte as Latin-1 ("Demo.\xB6" stays as it is). The dos layer
// finds a Latin-1 name's file when it is stored in UTF-8, so the plug-in
// opens it either way.
#pragma once

#include <optional>
#include <string>

#include "host/records.h"

namespace corvane {

class Host;

// The plug-in's import entries: columns name, description, file pattern
// and plug-in path; the user value is what ImportProject is called with.
NodeList QueryImportEntries(Host& host);

struct ImportMatch {
  const ListNode* entry = nullptr;
  std::string name;       // the file's name in Latin-1, for the plug-in
  bool fromUtf8 = false;  // the name on disk is its UTF-8 spelling
};

// The first entry whose pattern matches a file's name on this machine
// (case ignored); none when no entry takes it.
std::optional<ImportMatch> MatchImportEntry(const NodeList& entries, const std::string& hostName);

}  // namespace corvane
