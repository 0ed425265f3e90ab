// Project data methods in the "main" table: the plug-in's records, their
// settings, the targets and the per-file attributes.
#include "frame/guarded.h"
#include "frame/slot_groups.h"
#include "main/FileFuncs/file_attributes.h"
#include "main/PluginData/file_data.h"
#include "main/PluginData/plugin_data.h"
#include "main/PluginData/project_settings.h"
#include "targets/EditTargets.h"
#include "targets/target_files.h"
#include "targets/targets.h"

namespace vendral {

void FillProjectDataSlots(PluginInterface* iface) {
  iface->AllocPluginData = Guarded<&AllocPluginData>;
  iface->FreePluginData = Guarded<&FreePluginData>;
  iface->WritePluginAttrs = Guarded<&WritePluginAttrs>;
  iface->ReadPluginAttrs = Guarded<&ReadPluginAttrs>;
  iface->GetPluginFileData = Guarded<&GetPluginFileData>;
  iface->FreePluginFileData = Guarded<&FreePluginFileData>;
  iface->FreeFunctionExtra = Guarded<&FreeFunctionExtra>;
  iface->GetIndentRules = Guarded<&GetIndentRules>;
  iface->GetOutdentRules = Guarded<&GetOutdentRules>;
  iface->UseTabIndent = Guarded<&UseTabIndent>;
  iface->ReloadPluginDefaults = Guarded<&ReloadPluginDefaults>;
  iface->WriteFileAttributes = Guarded<&WriteFileAttributes>;
  iface->ReadFileAttributes = Guarded<&ReadFileAttributes>;
  iface->WriteProjectSettings = Guarded<&WriteProjectSettings>;
  iface->ReadProjectSetting = Guarded<&ReadProjectSetting>;
  iface->GetFirstTargetName = Guarded<&GetFirstTargetName>;
  iface->CreateDefaultTarget = Guarded<&CreateDefaultTarget>;
  iface->WriteTargets = Guarded<&WriteTargets>;
  iface->ReadTargets = Guarded<&ReadTargets>;
  iface->SetTargetAttrs = Guarded<&SetTargetAttrs>;
  iface->GetTargetAttrs = Guarded<&GetTargetAttrs>;
  iface->FreeTarget = Guarded<&FreeTarget>;
  iface->AllocTarget = Guarded<&AllocTarget>;
  iface->AddPendingFiles = Guarded<&AddPendingFiles>;
  iface->AssignNewFiles = Guarded<&AssignNewFiles>;
  iface->RemoveFileFromTargets = Guarded<&RemoveFileFromTargets>;
  iface->CountTargets = Guarded<&CountTargets>;
  iface->EditTargets = Guarded<&EditTargets>;
}

}  // namespace vendral
