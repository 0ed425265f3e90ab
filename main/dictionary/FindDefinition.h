// Looking a word up where the editor's tools look for definitions.
#pragma once

#include <string>

#include "frame/library.h"
#include "frame/plugin_interface.h"

namespace vendral {

// main42: the first of a structure, define or enumeration of the project's
// loaded documents (a temporary entry), a structure, interface global or
// function of the current dictionary (the dictionary's own entry), or an
// include file of that name (a temporary entry). Temporary entries are
// freed by the caller with FreeLexNode.
LexNode* FindDefinition(PluginInterface* self, HostApp* app, HostProject* project,
                        const char* word);

// The interface global of that exact name in the current dictionary, or none.
LexNode* FindInterfaceGlobal(LibraryBase* base, const std::string& name);

}  // namespace vendral
