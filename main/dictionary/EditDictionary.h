// The dictionary editor: one entry, a function or a structure, in a window.
#pragma once

#include <cstdint>
#include <string>

#include "frame/plugin_interface.h"
#include "host/dictionary.h"

namespace vendral {

// main35: edits *entry; when *entry is none a new entry is made, its kind
// asked for, and *entry set to it. 1 when the user saved. 0 when not: the
// entry is as it was, and a new one is freed again (*entry none).
uint32_t EditDictionary(PluginInterface* self, HostApp* app, HostProject* project, LexNode** entry);

// The line the member list shows for a member; a nested union or
// structure is shown by its declarator.
std::string MemberLine(const Field& field);

}  // namespace vendral
