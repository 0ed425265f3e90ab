// Where the declaration or statement around a position begins.
#pragma once

#include "frame/plugin_interface.h"

namespace vendral {

class TextIndex;

// Walking back from pos (the text's first character is never looked at):
// the nearest ';' or '}' of the code, or the end of the nearest
// preprocessor line; the start of the text when there is none. Comments,
// string and character literals and whole preprocessor lines (continued
// ones too) are passed over, so nothing in them ends a declaration. index,
// when given, is the text's.
const char* FindDeclarationStart(const char* text, const char* pos, const TextIndex* index);

// The interface method.
const char* FindDeclarationStart(PluginInterface* self, HostApp* app, const char* text,
                                 const char* pos);

}  // namespace vendral
