#include "main/GetBuildOptions/GetBuildOptions.h"

#include "frame/catalog.h"
#include "frame/library.h"
#include "main/GetBuildOptions/MakefileReader.h"

namespace vendral {

namespace {

constexpr CatString kPromptBody{
    6000,
    "\nEnter the options to pass to the build process\nor choose a makefile rule from the "
    "pull-down menu.\n"};
constexpr CatString kPromptButtons{1115, "_OK|_Cancel"};
constexpr const char* kPromptTitle = "Corvane";
constexpr size_t kOptionsSize = 2048;

}  // namespace

int32_t GetBuildOptions(PluginInterface* self, HostApp* app, HostProject* project) {
  if (!self || !project) return 0;
  LibraryBase* base = BaseOf(self);
  HostServices* host = base->lb_IHost;
  NodeList rules;
  VariableList variables;
  ReadMakefileVariables(self, app, project, project->hp_MakefileName, &variables);
  ReadMakefileRules(self, app, project, project->hp_MakefileName, &rules, &variables);

  host->LockGUI(app);
  int32_t result = host->PromptString(app, project->hp_Title.c_str(), kPromptTitle,
                                      GetString(base, kPromptBody), GetString(base, kPromptButtons),
                                      app ? app->ha_ScreenName.c_str() : nullptr, &rules,
                                      project->hp_BuildOptions, kOptionsSize);
  host->UnlockGUI(app);
  FreeVariables(app, &variables);
  return result;
}

}  // namespace vendral
