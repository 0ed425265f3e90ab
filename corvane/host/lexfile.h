// The error-help file: which build messages get which help text.
//
//   <?xml version="1.0" encoding="iso-8859-1"?>
//   <!DOCTYPE errorhelp>
//   <errorhelp>
//     <error compiler="gcc">              gcc (0) or vbcc (1)
//       <match kind="substring">text</match>
//       <match kind="line" case="sensitive">text</match>
//       <match kind="wildcard">#?pattern#?</match>
//       <help>What it means and what usually fixes it.</help>
//     </error>
//   </errorhelp>
//
// kind: "substring" (default), "line" (the whole line) or "wildcard" (an
// AmigaDOS pattern); case: "ignore" (default) or "sensitive". An entry
// without a help text or without any usable match is left out; a match of
// an unknown kind or compiler is left out; the rest of the file still loads.
#pragma once

#include <string>

#include "host/errorhelp.h"
#include "host/xml.h"

namespace corvane {

// Appends the entries of the file at path (AmigaDOS) to list; false when
// the file could not be read or parsed at all.
bool LoadErrorHelp(XmlServices* xml, const std::string& path, ErrorHelpList* list);

}  // namespace corvane
