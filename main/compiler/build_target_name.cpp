// The program a build made, by the name its first target gives it.
#include "main/GetBuildOptions/MakefileReader.h"
#include "main/GetBuildOptions/Variable.h"
#include "main/compiler/build_state.h"

namespace vendral {

std::string ExpandTargetName(BuildRun& run, const std::string& name) {
  VariableList variables;
  ReadMakefileVariables(run.plugin, run.app, run.project, run.project->hp_MakefileName, &variables);
  std::optional<std::string> expanded = ExpandVariables(run.plugin, run.app, &variables, name);
  FreeVariables(run.app, &variables);
  return expanded.value_or("");
}

}  // namespace vendral
