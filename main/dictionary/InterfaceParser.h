// The SDK's interface description files read into the dictionary: one
// entry per interface global and one per method, with a prototype and the
// method's help from the library's autodoc.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "frame/plugin_interface.h"
#include "host/xml.h"

namespace vendral {

// Reads one description file. Every global and method name is also added
// to the syntax block as a "find" element when a block is given. Problems
// become issue lines. 1 when a method entry was made, or when the file was
// skipped as not being XML; else 0.
int32_t ParseInterfaceFile(PluginInterface* self, HostApp* app, HostProject* project,
                           LexDictionary* dictionary, NodeList& issues, const std::string& path,
                           XmlElement* syntaxBlock);

// A method's prototype: "Name( TYPE1 name1, TYPE2 name2 )", "Name( )"
// without arguments; at most 4095 characters.
std::string MethodPrototype(const std::string& name,
                            const std::vector<std::pair<std::string, std::string>>& arguments,
                            bool isPrivate);

// Appends an issue line in its pen. Its columns: the text, the file it
// concerns and the line there (empty when not known).
void AddIssue(NodeList& issues, const std::string& text, int32_t pen, const std::string& file,
              int32_t line = 0);

}  // namespace vendral
