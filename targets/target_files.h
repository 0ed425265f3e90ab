// Targets and the project's files: the default target, new files, removed
// files, and the lists the target editor offers.
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "frame/plugin_interface.h"
#include "targets/BuildTarget.h"

namespace vendral {

// Interface methods.
BuildTarget* CreateDefaultTarget(PluginInterface* self, HostProject* project, const char* name);
uint32_t AddPendingFiles(PluginInterface* self, HostApp* app, HostProject* project);
uint32_t AssignNewFiles(PluginInterface* self, HostApp* app, HostProject* project);
uint32_t RemoveFileFromTargets(PluginInterface* self, HostProject* project, HostFile* file);
uint32_t WriteTargets(PluginInterface* self, HostProject* project, DosFile* file, uint32_t depth);
uint32_t ReadTargets(PluginInterface* self, HostProject* project, XmlElement* element);

// The first of "NAME_new_target", "NAME_new_target(1)", ... no target has.
std::string MakeNewTargetName(const HostProject* project, const std::list<BuildTarget*>& targets);
// One entry per source file not ignored in the Makefile: its object path,
// user value the file; clears HFF_NEW on every source file.
uint32_t ListSourceObjects(HostApp* app, HostProject* project, NodeList* list);
// The same for linker objects, showing the file part of the path.
uint32_t ListLinkerObjects(HostApp* app, HostProject* project, NodeList* list);

}  // namespace vendral
