// Makefile variables as the readers find them, and their expansion in texts.
#pragma once

#include <list>
#include <optional>
#include <string>

#include "frame/plugin_interface.h"

// One definition: the name and the text after the assignment sign.
struct Variable {
  std::string var_Name;
  std::string var_Definition;
};

// In the order the definitions were found; the first of a name counts.
using VariableList = std::list<Variable>;

namespace vendral {

// The text before its first ':' with every $(NAME) replaced by the first
// definition of NAME in the list, or by the global environment variable
// NAME (then added to the list). None when a name is found in neither.
std::optional<std::string> ExpandVariables(PluginInterface* self, HostApp* app,
                                           VariableList* variables, const std::string& text);

// Removes every variable.
void FreeVariables(HostApp* app, VariableList* variables);

// Letters, digits, '-' and '_'.
bool IsVariableNameChar(char c);

}  // namespace vendral
