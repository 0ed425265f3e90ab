// Build targets: making, copying, querying, changing and freeing them.
#pragma once

#include <cstdint>
#include <string>

#include "frame/plugin_interface.h"
#include "targets/BuildTarget.h"

namespace vendral {

struct LibraryBase;

// Interface methods.
BuildTarget* AllocTarget(PluginInterface* self, const char* name);
void FreeTarget(PluginInterface* self, BuildTarget* target);
uint32_t SetTargetAttrs(PluginInterface* self, BuildTarget* target, const TagItem* tags);
uint32_t GetTargetAttrs(PluginInterface* self, BuildTarget* target, const TagItem* tags);
uint32_t CountTargets(PluginInterface* self, HostProject* project);
const char* GetFirstTargetName(PluginInterface* self, HostProject* project);

// For the other parts of the plug-in.
BuildTarget* NewTarget(const char* name);
void DeleteTarget(BuildTarget* target);
uint32_t ApplyTargetAttrs(BuildTarget* target, const TagItem* tags);
ListNode* AddTargetObject(HostFile* file, BuildTarget* target);
ListNode* AddTargetLib(HostFile* file, BuildTarget* target);
void FreeTargetEntries(NodeList& list);
// The project file an entry names (the host's SamePath against hf_MatchPath).
HostFile* FindTargetFile(LibraryBase* base, HostProject* project, const std::string& name);
BuildTarget* CopyTarget(const BuildTarget* target);
uint32_t CountTargetObjects(const BuildTarget* target);

}  // namespace vendral
