#include "frame/main_table.h"

#include "frame/attrs.h"
#include "frame/guarded.h"
#include "frame/library.h"
#include "frame/slot_groups.h"

namespace vendral {

namespace {

uint32_t MainObtain(PluginInterface* self) {
  return ++self->RefCount;
}
uint32_t MainRelease(PluginInterface* self) {
  return --self->RefCount;
}
void MainExpunge(PluginInterface* /*self*/) {}

// Empty slots, and slots whose work is not there yet, answer 0.
uintptr_t NotBuilt(PluginInterface* /*self*/, ...) {
  return 0;
}

}  // namespace

void FillMainInterface(PluginInterface* iface, LibraryBase* base) {
  iface->Data = base;
  iface->RefCount = 0;
  iface->Obtain = MainObtain;
  iface->Release = MainRelease;
  iface->Expunge = MainExpunge;
  iface->Clone = nullptr;

  iface->GetPluginAttrs = Guarded<&GetPluginAttrs>;
  iface->WriteMakefile = NotBuilt;
  iface->ToUnixPath = NotBuilt;
  iface->ToAmigaPath = NotBuilt;
  iface->OpenProjectSettings = NotBuilt;
  iface->GetBuildOptions = NotBuilt;
  iface->GetMessageType = NotBuilt;
  iface->ParseMessageLocation = NotBuilt;
  iface->ClassifyOutputLine = NotBuilt;
  iface->AddEditorCodeItems = NotBuilt;
  iface->DoEditorMenuItem = NotBuilt;
  iface->MarkCurrentFunction = NotBuilt;
  iface->ScanSource = NotBuilt;
  iface->QuickLinkHint = NotBuilt;
  iface->StartBuild = NotBuilt;
  iface->AllocPluginData = NotBuilt;
  iface->FreePluginData = NotBuilt;
  iface->WritePluginAttrs = NotBuilt;
  iface->ReadPluginAttrs = NotBuilt;
  iface->BuildDictionary = NotBuilt;
  iface->SetCategoryFolded = NotBuilt;
  iface->GetPluginFileData = NotBuilt;
  iface->FreePluginFileData = NotBuilt;
  iface->ConfirmBuildDictionary = NotBuilt;
  iface->UpdateHelpList = NotBuilt;
  iface->Empty25 = NotBuilt;
  iface->GetIndentRules = NotBuilt;
  iface->GetOutdentRules = NotBuilt;
  iface->UseTabIndent = NotBuilt;
  iface->SupportsHelpAsYouType = NotBuilt;
  iface->AllocLexNode = NotBuilt;
  iface->FreeLexNode = NotBuilt;
  iface->GetLexNodeAttrs = NotBuilt;
  iface->LoadDictionary = NotBuilt;
  iface->SaveDictionary = NotBuilt;
  iface->EditDictionary = NotBuilt;
  iface->FreeFunctionExtra = NotBuilt;
  iface->Empty37 = NotBuilt;
  iface->ChooseHelpItem = NotBuilt;
  iface->ClearHelpList = NotBuilt;
  iface->OpenFileAction = NotBuilt;
  iface->ImportProject = NotBuilt;
  iface->FindDefinition = NotBuilt;
  iface->ReloadPluginDefaults = NotBuilt;
  iface->AddFileNodeItems = NotBuilt;
  iface->DoFileNodeItem = NotBuilt;
  iface->WriteFileAttributes = NotBuilt;
  iface->ReadFileAttributes = NotBuilt;
  iface->AddEditorFileItems = NotBuilt;
  iface->WriteProjectSettings = NotBuilt;
  iface->ReadProjectSetting = NotBuilt;
  iface->FileNodeHint = NotBuilt;
  iface->UpdateFileNode = NotBuilt;
  iface->AddLexNode = NotBuilt;
  iface->SpellCheckAllowed = NotBuilt;
  iface->SetUpBuildMenu = NotBuilt;
  iface->Empty56 = NotBuilt;
  iface->RemoveBuildMenu = NotBuilt;
  iface->GetFirstTargetName = NotBuilt;
  iface->CreateDefaultTarget = NotBuilt;
  iface->WriteTargets = NotBuilt;
  iface->ReadTargets = NotBuilt;
  iface->SetTargetAttrs = NotBuilt;
  iface->GetTargetAttrs = NotBuilt;
  iface->FreeTarget = NotBuilt;
  iface->AllocTarget = NotBuilt;
  iface->EditTargets = NotBuilt;
  iface->AddPendingFiles = NotBuilt;
  iface->AssignNewFiles = NotBuilt;
  iface->Empty69 = NotBuilt;
  iface->GetResultHint = NotBuilt;
  iface->RemoveFileFromTargets = NotBuilt;
  iface->FindErrorHelp = NotBuilt;
  iface->CountTargets = NotBuilt;
  iface->BuildQuickLinkList = NotBuilt;
  iface->FindDeclarationStart = NotBuilt;
  iface->IsWordSeparator = NotBuilt;
  iface->OpenIncludeOfLine = NotBuilt;
  iface->SetPluginAttrs = Guarded<&SetPluginAttrs>;
  iface->UpdateBuildMenu = NotBuilt;
  iface->GetDictionary = NotBuilt;
  iface->FreeDictionary = NotBuilt;

  FillProjectDataSlots(iface);
  FillOutputSlots(iface);
  FillQuickLinkSlots(iface);
}

}  // namespace vendral
