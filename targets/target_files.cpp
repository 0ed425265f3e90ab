#include "targets/target_files.h"

#include "frame/globals.h"
#include "frame/library.h"
#include "frame/node_lists.h"
#include "main/PluginData/PluginData.h"
#include "targets/object_path.h"
#include "targets/target_strings.h"
#include "targets/targets.h"

namespace vendral {

namespace {

constexpr uint32_t kOpenOnTargetsPage = 1;

HostFile* FileOf(const ListNode& node) {
  return reinterpret_cast<HostFile*>(node.ln_UserData);
}

// The nodes after a category heading up to the next heading (or the end).
template <typename Visit>
void ForEachInCategory(HostProject* project, const ListNode* heading, const ListNode* next,
                       Visit visit) {
  bool inside = false;
  for (ListNode& node : project->hp_Files) {
    if (&node == heading) {
      inside = true;
      continue;
    }
    if (!inside) continue;
    if (next && &node == next) break;
    if (HostFile* file = FileOf(node)) visit(*file);
  }
}

// From a heading to the end of the tree, as the default target is made.
template <typename Visit>
void ForEachFrom(HostProject* project, const ListNode* heading, Visit visit) {
  ForEachInCategory(project, heading, nullptr, visit);
}

void ClearNewFlags(HostProject* project) {
  for (ListNode& node : project->hp_Files) {
    if (HostFile* file = FileOf(node)) file->hf_Flags &= ~HFF_NEW;
  }
}

}  // namespace

BuildTarget* CreateDefaultTarget(PluginInterface* /*self*/, HostProject* project,
                                 const char* name) {
  if (!project || !project->hp_Targets.empty()) return nullptr;
  BuildTarget* target = NewTarget(name);
  if (!target) return nullptr;
  target->bt_Flags = BTF_AUTOBUILD;
  ForEachFrom(project, project->hp_SourceNode, [&](HostFile& file) {
    if (file.hf_Type == HFT_SOURCE) AddTargetObject(&file, target);
  });
  ForEachFrom(project, project->hp_ObjectNode, [&](HostFile& file) {
    if (file.hf_Type == HFT_OBJECT) AddTargetLib(&file, target);
  });
  project->hp_Targets.push_front(target);
  return target;
}

uint32_t AddPendingFiles(PluginInterface* /*self*/, HostApp* /*app*/, HostProject* project) {
  if (!project || project->hp_Targets.empty()) return 0;
  BuildTarget* first = project->hp_Targets.front();
  if (!first) return 0;
  if (!(first->bt_Flags & BTF_ADDNEWFILES)) {
    ClearNewFlags(project);
    return 0;
  }
  ForEachInCategory(project, project->hp_SourceNode, project->hp_ObjectNode, [&](HostFile& file) {
    if (!(file.hf_Flags & HFF_NEW)) return;
    AddTargetObject(&file, first);
    file.hf_Flags &= ~HFF_NEW;
  });
  ForEachInCategory(project, project->hp_ObjectNode, project->hp_OtherNode, [&](HostFile& file) {
    if (!(file.hf_Flags & HFF_NEW)) return;
    AddTargetLib(&file, first);
    file.hf_Flags &= ~HFF_NEW;
  });
  first->bt_Flags &= ~BTF_ADDNEWFILES;
  return 1;
}

uint32_t AssignNewFiles(PluginInterface* self, HostApp* app, HostProject* project) {
  if (!project || project->hp_Targets.empty()) return 0;
  if (project->hp_Targets.size() == 1) {
    BuildTarget* target = project->hp_Targets.front();
    uint32_t added = 0;
    for (ListNode& node : project->hp_Files) {
      HostFile* file = FileOf(node);
      if (!file || !(file->hf_Flags & HFF_NEW)) continue;
      if (file->hf_Type == HFT_SOURCE || file->hf_Type == HFT_OBJECT) {
        if (file->hf_Type == HFT_SOURCE) {
          AddTargetObject(file, target);
        } else {
          AddTargetLib(file, target);
        }
        project->hp_Flags |= PRJF_MAKESTALE;
        added = 1;
      }
      file->hf_Flags &= ~HFF_NEW;
    }
    return added;
  }
  ClearNewFlags(project);
  LibraryBase* base = BaseOf(self);
  HostServices* host = base->lb_IHost;
  int32_t answer = host->ShowRequester(app, "Corvane", GetString(base, msg::kMultipleTargets),
                                       GetString(base, msg::kSetTargetsButtons),
                                       host->MainWindow(app), REQ_QUESTION);
  if (answer == 1) {
    self->OpenProjectSettings(self, app, project, project->hp_PluginData, kOpenOnTargetsPage);
  }
  return 0;
}

uint32_t RemoveFileFromTargets(PluginInterface* self, HostProject* project, HostFile* file) {
  if (!project || !file) return 0;
  HostServices* host = BaseOf(self)->lb_IHost;
  uint32_t removed = 0;
  for (BuildTarget* target : project->hp_Targets) {
    removed |= target->bt_Objects.remove_if([&](const ListNode& entry) {
      return host->SamePath(entry.Text().c_str(), file->hf_MatchPath.c_str());
    }) > 0;
  }
  return removed;
}

std::string MakeNewTargetName(const HostProject* project, const std::list<BuildTarget*>& targets) {
  auto taken = [&](const std::string& name) {
    for (const BuildTarget* target : targets) {
      if (target && target->bt_Name == name) return true;
    }
    return false;
  };
  std::string name = project->hp_Name + "_new_target";
  for (long n = 1; taken(name); ++n) {
    name = project->hp_Name + "_new_target(" + std::to_string(n) + ")";
  }
  return name;
}

uint32_t ListSourceObjects(HostApp* /*app*/, HostProject* project, NodeList* list) {
  if (!project || !list) return 0;
  uint32_t count = 0;
  for (ListNode& node : project->hp_Files) {
    HostFile* file = FileOf(node);
    if (!file || file->hf_Type != HFT_SOURCE) continue;
    file->hf_Flags &= ~HFF_NEW;
    if (file->hf_Flags & HFF_NOMAKE) continue;
    ListNode entry;
    entry.ln_Columns = {ObjectPath(file->hf_Path).value_or(file->hf_Path)};
    entry.ln_UserData = reinterpret_cast<uintptr_t>(file);
    list->push_back(std::move(entry));
    ++count;
  }
  return count;
}

uint32_t ListLinkerObjects(HostApp* /*app*/, HostProject* project, NodeList* list) {
  if (!project || !list) return 0;
  uint32_t count = 0;
  for (ListNode& node : project->hp_Files) {
    HostFile* file = FileOf(node);
    if (!file || file->hf_Type != HFT_OBJECT) continue;
    file->hf_Flags &= ~HFF_NEW;
    if (file->hf_Flags & HFF_NOMAKE) continue;
    ListNode entry;
    entry.ln_Columns = {file->hf_Path.substr(IDOS->FilePart(file->hf_Path))};
    entry.ln_UserData = reinterpret_cast<uintptr_t>(file);
    list->push_back(std::move(entry));
    ++count;
  }
  return count;
}

}  // namespace vendral
