// The error-help file: which build messages get which help text.
//
//   <?xml version="1.0" encoding="iso-8859-1"?>
//   <!DOCTYPE errorhelp>
//   <errorhelp>
//     <error compiler="gcc">              gcc (or 0), vbcc (or 1), other (or 2);
//                                         gcc when left out
//       <match kind="substring">text</match>
//       <match kind="line" case="sensitive">text</match>
//       <match kind="wildcard">#?pattern#?</match>
//       <help>What it means and what usually fixes it.</help>
//     </error>
//   </errorhelp>
//
// kind: "substring" (the default; the text occurs in the line), "line" (the
// text is the whole line) or "wildcard" (an AmigaDOS pattern that matches an
// ending of the line). case: "sensitive", or anything else (the default) to
// ignore case. Entries are tried in file order and the first match wins, so
// frequent messages belong early.
//
// What cannot be used is left out and the rest still loads: a match of an
// unknown kind, with no text, or a wildcard that does not parse; an entry of
// an unknown compiler, without a help text or without a usable match. A file
// that is not well-formed XML is read entry by entry, so one broken entry
// costs only itself.
#pragma once

#include <string>

#include "host/errorhelp.h"
#include "host/xml.h"

namespace corvane {

// Appends the entries of the file at path (AmigaDOS) to list and compiles
// the list's patterns for matching. False when the file could not be read,
// or was broken and gave no entry at all.
bool LoadErrorHelp(XmlServices* xml, const std::string& path, ErrorHelpList* list);

// The file's text for list, in the form above; LoadErrorHelp reads it back
// as it stands.
std::string ErrorHelpText(const ErrorHelpList& list);

// The entry-by-entry reading of a file that is not well-formed, from its
// bytes; answers how many entries were appended.
size_t SalvageErrorHelp(const std::string& source, ErrorHelpList* list);

}  // namespace corvane
