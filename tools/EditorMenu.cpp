// Which items the editor's context menu gets, and where.
#include "tools/EditorMenu.h"

#include "frame/catalog.h"
#include "frame/library.h"
#include "tools/CodeTexts.h"
#include "tools/MenuItems.h"
#include "tools/ToolTexts.h"

namespace vendral {

// Decides which items the editor's context menu and its code submenu receive. Both Add functions
// resolve the settings through SettingsOf, wrap the target menu in a MenuBuilder and add items
// carrying an EI_ number, some with a pointer as user data. AddEditorCodeItems looks up a
// structure for the word at the cursor, then fills the code submenu if the current file can be
// changed. AddEditorFileItems adds what depends on the cursor's line, the file's type and the
// version-control plug-in.
PluginData* SettingsOf(HostProject* project, PluginData* settings) {
  if (settings) return settings;
  return project ? project->hp_PluginData : nullptr;
}

Function* FindStructureByWord(HostProject* project, std::string_view word) {
  // An empty word would be a prefix of every name and match the first structure found.
  if (!project || word.empty()) return nullptr;
  for (const ListNode& node : project->hp_Files) {
    if (node.ln_Generation <= 1) continue;
    auto* file = reinterpret_cast<HostFile*>(node.ln_UserData);
    if (!file || file->hf_Text.empty() || !file->hf_FileData) continue;
    for (Function* record : file->hf_FileData->pfd_Structures) {
      // substr stops at the end of the name, so a name shorter than word cannot match: "Win" finds
      // WindowData, but "WindowData" does not find Win.
      if (std::string_view(record->func_Name).substr(0, word.size()) == word) return record;
    }
  }
  return nullptr;
}

void AddEditorCodeItems(PluginInterface* self, HostApp* app, HostProject* project,
                        PluginData* settings, Menu* contextMenu, MenuItem* codeMenuTitle,
                        Menu* codeMenu) {
  LibraryBase* base = BaseOf(self);
  HostServices* host = base->lb_IHost;
  settings = SettingsOf(project, settings);

  const std::string word = host->EditorWord(app);
  // This comes before the read-only check below, so a write-protected file still gets the jump to
  // a structure.
  if (Function* structure = FindStructureByWord(project, word)) {
    MenuBuilder context(base, app, settings, contextMenu);
    if (context.Item(GetString(base, msg::kStructureItem), EI_STRUCTURE, IMG_JUMPNEXT,
                     reinterpret_cast<uintptr_t>(structure))) {
      context.Separator();
    }
  }

  HostFile* current = project ? project->hp_CurrentFile : nullptr;
  // Leaving here keeps mi_Hidden of the code menu's title as the caller set it.
  if (!current || current->hf_ReadOnly) return;
  MenuBuilder code(base, app, settings, codeMenu);
  if (settings) {
    for (const ListNode& node : settings->pd_Constructs) {
      auto* construct = reinterpret_cast<Construct*>(node.ln_UserData);
      if (!construct) continue;
      Image* image =
          construct->co_Image.empty() ? nullptr : host->LoadImage(app, construct->co_Image.c_str());
      // Constructs share the number EI_CONSTRUCT; the address in the user data tells them apart.
      // It points into the settings' list, so the construct must live as long as the menu item.
      code.ItemWithImage(construct->co_Name.c_str(), EI_CONSTRUCT, image,
                         reinterpret_cast<uintptr_t>(construct));
    }
  }
  if (current->hf_Type == HFT_HEADER) {
    code.Item(GetString(base, msg::kGuardsItem), EI_GUARDS, IMG_HEADERFOOTER);
  }
  code.Item(GetString(base, msg::kBookmarkItem), EI_BOOKMARK, IMG_BOOKMARK);
  code.Item(GetString(base, msg::kAutodocItem), EI_AUTODOC, IMG_DBQUERYADD);
  code.Item(GetString(base, msg::kDateItem), EI_DATE, IMG_DATE);
  code.Separator();
  code.Item(GetString(base, msg::kConstructsItem), EI_CONSTRUCTS, IMG_INDEX);
  // The title is revealed once the submenu has something in it.
  if (code.added() > 0 && codeMenuTitle) codeMenuTitle->mi_Hidden = 0;
}

uint32_t AddEditorFileItems(PluginInterface* self, HostApp* app, HostProject* project,
                            PluginData* settings, Menu* menu) {
  LibraryBase* base = BaseOf(self);
  HostServices* host = base->lb_IHost;
  settings = SettingsOf(project, settings);
  MenuBuilder items(base, app, settings, menu);

  std::string line;
  // The line is examined only when the host could supply it.
  if (host->EditorLineText(app, line) && IsIncludeLine(line)) {
    items.Separator();
    items.Item(GetString(base, msg::kIncludeItem), EI_INCLUDE, IMG_GOTOFILE);
  }
  if (project && project->hp_CurrentFile) {
    // The separator is added for whatever type the current file has, so a header gets it with no
    // item behind it.
    items.Separator();
    if (project->hp_CurrentFile->hf_Type == HFT_SOURCE) {
      items.Item(GetString(base, msg::kPrototypesItem), EI_PROTOTYPES, IMG_WIZZARD);
      if (settings && settings->pd_CompilerType == CT_GCC) {
        items.Item(GetString(base, msg::kPreprocessItem), EI_PREPROCESS, IMG_PREVIEW);
      }
    }
  }
  const VcsOffer offer = AskVcsPlugin(base, project);
  // An offer by the plug-in is not enough: without PRJF_REPOSITORY in the project's flags neither
  // item appears.
  if ((offer.update || offer.commit) && (project->hp_Flags & PRJF_REPOSITORY)) {
    items.Separator();
    const auto file = reinterpret_cast<uintptr_t>(project->hp_CurrentFile);
    if (offer.update) {
      items.Item(GetString(base, msg::kSvnUpdateItem), EI_SVNUPDATE, IMG_SVNUPDATE, file);
    }
    if (offer.commit) {
      items.Item(GetString(base, msg::kSvnCommitItem), EI_SVNCOMMIT, IMG_SVNCOMMIT, file);
    }
  }
  return static_cast<uint32_t>(items.added());
}

}  // namespace vendral
