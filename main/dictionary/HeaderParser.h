// The SDK's headers read into the dictionary: defines, enumerations, and
// structures and unions with their members.
#pragma once

#include <cstdint>
#include <string>

#include "frame/plugin_interface.h"

struct ProgressWindow;

namespace vendral {

// The name an include directive would use for a file: what follows the
// second-to-last '/' ("dos/dos.h" for "SDK:include/include_h/dos/dos.h");
// a path with fewer than two is its own include name.
std::string IncludeName(const std::string& path);

// Reads the headers ("#?.(h|hh|H|hpp|hxx|rev)") of a directory, and of its
// sub-directories when recursing, showing each file on the progress window
// and counting it in counter. 0 when the progress window's cancel button
// was pressed; otherwise 1 (a missing or headerless directory is no error).
int32_t ParseHeaderDirectory(PluginInterface* self, uint32_t& counter, uint32_t flags,
                             const std::string& directory, NodeList& issues, HostApp* app,
                             HostProject* project, LexDictionary* dictionary,
                             ProgressWindow* progress, bool recurse);

// Reads one loaded header into the dictionary by the flags (LDB_DEFINES,
// LDB_ENUMERATIONS, LDB_STRUCTURES), in place: the document's text is cut
// up. 1 when the document had text.
int32_t ParseHeaderFile(PluginInterface* self, HostApp* app, HostProject* project,
                        HostFile* document, const std::string& path, LexDictionary* dictionary,
                        uint32_t flags);

}  // namespace vendral
