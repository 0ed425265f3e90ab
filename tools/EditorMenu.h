// The editor's context menu: the items the plug-in adds, and what each does.
#pragma once

#include <string>
#include <string_view>

#include "frame/library.h"
#include "frame/plugin_interface.h"
#include "host/menu.h"
#include "main/GetFunctions/Function.h"
#include "main/PluginData/PluginData.h"

namespace vendral {

// Item numbers shared by the editor menu and its actions.
enum EditorItem : uint32_t {
  EI_CONSTRUCT = 100,
  EI_GUARDS = 104,
  EI_BOOKMARK = 105,
  EI_AUTODOC = 106,
  EI_DATE = 107,
  EI_STRUCTURE = 108,
  EI_INCLUDE = 109,
  EI_SVNUPDATE = 110,
  EI_SVNCOMMIT = 111,
  EI_PROTOTYPES = 112,
  EI_PREPROCESS = 113,
  EI_CONSTRUCTS = 115,
};

void AddEditorCodeItems(PluginInterface* self, HostApp* app, HostProject* project,
                        PluginData* settings, Menu* contextMenu, MenuItem* codeMenuTitle,
                        Menu* codeMenu);
uint32_t AddEditorFileItems(PluginInterface* self, HostApp* app, HostProject* project,
                            PluginData* settings, Menu* menu);
uint32_t DoEditorMenuItem(PluginInterface* self, HostApp* app, HostProject* project,
                          PluginData* settings, uint32_t number, uintptr_t userData);

// The first structure of the project's loaded documents whose name begins
// with word (case counts); none when there is none.
Function* FindStructureByWord(HostProject* project, std::string_view word);

// The settings that apply: those given, else the project's.
PluginData* SettingsOf(HostProject* project, PluginData* settings);

// --- the actions (one file each) ---
void InsertIncludeGuards(LibraryBase* base, HostApp* app, HostProject* project);
void InsertBookmark(LibraryBase* base, HostApp* app, PluginData* settings);
void InsertAutodocPage(PluginInterface* self, HostApp* app, HostProject* project);
void InsertVersionDate(LibraryBase* base, HostApp* app);
void ShowStructure(LibraryBase* base, HostApp* app, HostProject* project, Function* structure);
// The file named by the cursor's #include line, opened and made current;
// true when it was found.
bool JumpToIncludeFile(PluginInterface* self, HostApp* app, HostProject* project,
                       const std::string& line);
// The preprocessor's listing of the project's current file (or of file),
// loaded as a document; none when it could not be made.
HostFile* ViewPreprocessedSource(PluginInterface* self, HostApp* app, HostProject* project,
                                 HostFile* file);
// The version-control plug-in's answers: which of its operations it offers.
struct VcsOffer {
  bool update = false;
  bool commit = false;
};
VcsOffer AskVcsPlugin(LibraryBase* base, HostProject* project);
void HandToVcsPlugin(LibraryBase* base, HostApp* app, HostProject* project, uintptr_t operation);

uint32_t OpenIncludeOfLine(PluginInterface* self, HostApp* app, HostProject* project, void* unused,
                           const char* line);

}  // namespace vendral
