#include "targets/targets.h"

#include <new>

#include "frame/library.h"
#include "frame/node_lists.h"

namespace vendral {

BuildTarget* NewTarget(const char* name) {
  auto* target = new (std::nothrow) BuildTarget;
  if (!target) return nullptr;
  try {
    target->bt_Switches = kDefaultLinkerSwitches;
    target->bt_Linker = kDefaultLinker;
    if (name) target->bt_Name = name;
  } catch (const std::bad_alloc&) {
    delete target;
    return nullptr;
  }
  return target;
}

void DeleteTarget(BuildTarget* target) {
  delete target;
}

uint32_t ApplyTargetAttrs(BuildTarget* target, const TagItem* tags) {
  if (!target) return 0;
  uint32_t applied = 0;
  for (const TagItem* item = tags; item && item->ti_Tag != TAG_DONE; ++item) {
    const char* text = reinterpret_cast<const char*>(item->ti_Data);
    switch (item->ti_Tag) {
      case TA_Name:
        if (!text) break;
        target->bt_Name = text;
        ++applied;
        break;
      case TA_Switches:
        if (!text) break;
        target->bt_Switches = text;
        ++applied;
        break;
      case TA_AddNewFiles:
        if (item->ti_Data) {
          target->bt_Flags |= BTF_ADDNEWFILES;
        } else {
          target->bt_Flags &= ~BTF_ADDNEWFILES;
        }
        ++applied;
        break;
      case TA_Linker:
        // None clears the linker, so the project's compiler links.
        target->bt_Linker = text ? text : "";
        if (text) ++applied;
        break;
      case TA_Flags:
        target->bt_Flags = static_cast<uint32_t>(item->ti_Data);
        ++applied;
        break;
      default:
        break;
    }
  }
  return applied;
}

uint32_t CountTargetObjects(const BuildTarget* target) {
  return target ? static_cast<uint32_t>(target->bt_Objects.size()) : 0;
}

ListNode* AddTargetObject(HostFile* file, BuildTarget* target) {
  if (!file || !target) return nullptr;
  AppendText(target->bt_Objects, file->hf_Path);
  return &target->bt_Objects.back();
}

ListNode* AddTargetLib(HostFile* file, BuildTarget* target) {
  if (!file || !target) return nullptr;
  AppendText(target->bt_Libs, file->hf_Path);
  return &target->bt_Libs.back();
}

void FreeTargetEntries(NodeList& list) {
  list.clear();
}

HostFile* FindTargetFile(LibraryBase* base, HostProject* project, const std::string& name) {
  if (!project) return nullptr;
  for (const ListNode& node : project->hp_Files) {
    auto* file = reinterpret_cast<HostFile*>(node.ln_UserData);
    if (file && base->lb_IHost->SamePath(file->hf_MatchPath.c_str(), name.c_str())) return file;
  }
  return nullptr;
}

BuildTarget* CopyTarget(const BuildTarget* target) {
  if (!target) return nullptr;
  BuildTarget* copy = NewTarget(target->bt_Name.c_str());
  if (!copy) return nullptr;
  try {
    copy->bt_Switches = target->bt_Switches;
    if (!target->bt_Linker.empty()) copy->bt_Linker = target->bt_Linker;
    copy->bt_Flags = target->bt_Flags;
    copy->bt_Objects = target->bt_Objects;
    copy->bt_Libs = target->bt_Libs;
  } catch (const std::bad_alloc&) {
    DeleteTarget(copy);
    return nullptr;
  }
  return copy;
}

// --- methods ---------------------------------------------------------------

BuildTarget* AllocTarget(PluginInterface* /*self*/, const char* name) {
  return NewTarget(name);
}

void FreeTarget(PluginInterface* /*self*/, BuildTarget* target) {
  DeleteTarget(target);
}

uint32_t SetTargetAttrs(PluginInterface* /*self*/, BuildTarget* target, const TagItem* tags) {
  return ApplyTargetAttrs(target, tags);
}

uint32_t GetTargetAttrs(PluginInterface* /*self*/, BuildTarget* target, const TagItem* tags) {
  if (!target) return 0;
  uint32_t answered = 0;
  for (const TagItem* item = tags; item && item->ti_Tag != TAG_DONE; ++item) {
    auto* cell = reinterpret_cast<uintptr_t*>(item->ti_Data);
    if (!cell) continue;
    auto text = [](const std::string& value) {
      return value.empty() ? uintptr_t{0} : reinterpret_cast<uintptr_t>(value.c_str());
    };
    switch (item->ti_Tag) {
      case TA_Name:
        *cell = text(target->bt_Name);
        break;
      case TA_Switches:
        *cell = text(target->bt_Switches);
        break;
      case TA_NumObjects:
        *cell = CountTargetObjects(target);
        break;
      case TA_Linker:
        *cell = text(target->bt_Linker);
        break;
      case TA_Flags:
        *cell = target->bt_Flags;
        break;
      default:
        continue;
    }
    ++answered;
  }
  return answered;
}

uint32_t CountTargets(PluginInterface* /*self*/, HostProject* project) {
  return project ? static_cast<uint32_t>(project->hp_Targets.size()) : 0;
}

const char* GetFirstTargetName(PluginInterface* /*self*/, HostProject* project) {
  if (!project || project->hp_Targets.empty()) return nullptr;
  const BuildTarget* first = project->hp_Targets.front();
  return first->bt_Name.empty() ? nullptr : first->bt_Name.c_str();
}

}  // namespace vendral
