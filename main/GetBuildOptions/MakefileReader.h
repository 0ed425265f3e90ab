// Reading a Makefile, and the files it includes, for its variable
// definitions and its rule targets. A small part of make's syntax is
// understood; make itself is never run.
#pragma once

#include <cstdint>
#include <string>

#include "main/GetBuildOptions/Variable.h"

namespace vendral {

// Appends the definitions found to variables; answers how many.
int32_t ReadMakefileVariables(PluginInterface* self, HostApp* app, HostProject* project,
                              const std::string& fileName, VariableList* variables);

// Appends an entry per rule with one target to rules (the target as its
// text); answers how many. Targets are expanded with variables.
int32_t ReadMakefileRules(PluginInterface* self, HostApp* app, HostProject* project,
                          const std::string& fileName, NodeList* rules, VariableList* variables);

}  // namespace vendral
