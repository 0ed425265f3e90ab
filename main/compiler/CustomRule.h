// A custom Makefile rule: a target, what it depends on, the commands that
// make it, and when it runs.
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "frame/plugin_interface.h"
#include "host/records.h"

// cr_When
constexpr int32_t CRW_BEFORE = 0;
constexpr int32_t CRW_AFTER = 1;
constexpr int32_t CRW_MANUAL = 2;

struct CustomRule {
  std::string cr_Name;       // the rule's target
  NodeList cr_Dependencies;  // one column: a dependency
  NodeList cr_Commands;      // one column: a command line
  int32_t cr_When = CRW_MANUAL;
  int32_t cr_Phony = 0;
};

namespace vendral {

// A new empty rule, run manually; none when out of memory.
CustomRule* NewCustomRule(HostApp* app);
// Frees the target name and both lists; the record stays.
void FreeCustomRuleContents(HostApp* app, CustomRule* rule);
// Frees every rule of the list and empties it.
void FreeCustomRuleList(std::list<CustomRule*>* list);
// A working copy for the rules editor; none when out of memory.
CustomRule* CopyCustomRule(const CustomRule* rule);

// The AmigaDOS script that runs the rule's commands one by one, each echoed
// first, going on after failures and explaining a warning or worse. Empty
// for a rule without commands.
std::string CustomRuleScript(const CustomRule& rule);
// Runs the rule's commands as a script in the directory of the project in
// front, with the IDE's windows locked until it ends.
void RunCustomRule(PluginInterface* self, HostApp* app, CustomRule* rule);

}  // namespace vendral
