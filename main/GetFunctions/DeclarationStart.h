// Where the declaration or statement around a position begins.
#pragma once

#include "frame/plugin_interface.h"

namespace vendral {

class TextIndex;

// Walking back from pos (the text's first character is never looked at):
// the nearest ';' or '}' outside a comment, or the end of the preprocessor
// line of the nearest '#' outside a comment and outside a string on its
// line; the start of the text when there is none. index, when given, is the
// text's and answers the comment questions.
const char* FindDeclarationStart(const char* text, const char* pos, const TextIndex* index);

// The interface method.
const char* FindDeclarationStart(PluginInterface* self, HostApp* app, const char* text,
                                 const char* pos);

}  // namespace vendral
