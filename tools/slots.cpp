// Editor-tool methods in the "main" table.
#include "frame/guarded.h"
#include "frame/slot_groups.h"
#include "tools/EditorMenu.h"
#include "tools/FileNode.h"

namespace vendral {

// Puts the editor tools into the plug-in's method table, each wrapped in Guarded: a call through
// iface->OpenIncludeOfLine reaches the function of that name by way of the wrapper. Slots are set
// by name, so the order is free, but a slot without a line here keeps its earlier value.
void FillToolSlots(PluginInterface* iface) {
  iface->AddEditorCodeItems = Guarded<&AddEditorCodeItems>;
  iface->DoEditorMenuItem = Guarded<&DoEditorMenuItem>;
  iface->AddEditorFileItems = Guarded<&AddEditorFileItems>;
  iface->OpenIncludeOfLine = Guarded<&OpenIncludeOfLine>;
  iface->AddFileNodeItems = Guarded<&AddFileNodeItems>;
  iface->DoFileNodeItem = Guarded<&DoFileNodeItem>;
  iface->FileNodeHint = Guarded<&FileNodeHint>;
  iface->UpdateFileNode = Guarded<&UpdateFileNode>;
  iface->OpenFileAction = Guarded<&OpenFileAction>;
  iface->SpellCheckAllowed = Guarded<&SpellCheckAllowed>;
  iface->SetUpBuildMenu = Guarded<&SetUpBuildMenu>;
  iface->UpdateBuildMenu = Guarded<&UpdateBuildMenu>;
  iface->RemoveBuildMenu = Guarded<&RemoveBuildMenu>;
}

}  // namespace vendral
