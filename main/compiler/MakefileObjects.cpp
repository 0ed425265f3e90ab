// The Objects section (one object variable per target) and the Variables
// and Environment section.
#include "main/compiler/MakeQuoting.h"
#include "main/compiler/MakefileSections.h"

namespace vendral {

void WriteObjects(MakefileJob& job) {
  job.Banner("Objects");
  std::string& out = job.out();
  for (const BuildTarget* target : job.project()->hp_Targets) {
    out += job.ObjectVariable(target) + " := \\\n\t";
    int written = 0;
    for (const std::string& object : job.TargetObjects(target)) {
      job.AppendWord(MakeWord(object));
      if (++written == 3) {
        out += kContinuation;
        written = 0;
      }
    }
    out += "\n\n\n";
  }
}

void WriteVariables(MakefileJob& job) {
  job.Banner("Variables and Environment");
  std::string& out = job.out();
  const HostProject* project = job.project();
  const NodeList& variables = job.data().pd_CustomVariables;
  if (!variables.empty()) {
    for (const ListNode& variable : variables) {
      if (variable.Text(0).empty()) continue;
      // A disabled variable stays in the file, commented out.
      if (!variable.ln_UserData) out += "#";
      out += job.Verbatim(variable.Text(0)) + " := " + job.Verbatim(variable.Text(1)) + "\n";
    }
    out += "\n";
  }
  out += "CC := " + job.Verbatim(project->hp_Compiler) + "\n\n";

  // Only recipes read INCPATH: each directory is one argument for the shell.
  out += "INCPATH := -I.";
  int written = 0;
  for (const ListNode& path : project->hp_IncludePaths) {
    // An empty entry would leave a bare "-I" that takes the next switch.
    if (path.Text().empty()) continue;
    auto converted = job.Converted(path.Text());
    if (!converted) continue;
    out += " -I" + AssignedText(ShellWord(job.Verbatim(*converted)));
    if (++written == 3) {
      out += kContinuation;
      written = 0;
    }
  }
  out += "\n\n";

  const char* debugSwitch = "";
  if (job.DebugBuild()) {
    switch (project->hp_DebugFormat) {
      case 0:
        debugSwitch = "-gstabs ";
        break;
      case 1:
        debugSwitch = "-gdwarf2 ";
        break;
      case 2:
        debugSwitch = "-ggdb ";
        break;
      default:
        break;
    }
  }
  out += std::string("CFLAGS := $(INCPATH) ") + debugSwitch +
         job.Verbatim(project->hp_CompilerSwitches) + "\n\n\n";
}

}  // namespace vendral
