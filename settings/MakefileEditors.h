// The editors of the Makefile content: custom includes, variables and rules,
// and the windows that edit one rule or one variable.
#pragma once

#include <cstdint>

#include "frame/plugin_interface.h"
#include "main/compiler/CustomRule.h"

namespace vendral {

struct LibraryBase;

// Non-zero when the list was changed and accepted.
uint32_t EditCustomIncludes(PluginInterface* self, HostApp* app, HostProject* project);
uint32_t EditCustomVariables(PluginInterface* self, HostApp* app, HostProject* project);
uint32_t EditCustomRules(PluginInterface* self, HostApp* app, HostProject* project);

// Non-zero when anything of the rule was changed (in place).
uint32_t EditCustomRule(PluginInterface* self, HostApp* app, CustomRule* rule);
// A variables row (name, contents; user value enabled): non-zero when the
// row was changed.
uint32_t EditCustomVariable(LibraryBase* base, HostApp* app, ListNode* row, bool isNew);

}  // namespace vendral
