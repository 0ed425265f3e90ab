// The Targets section: how each target is linked, and in a debug build how
// the ".debug" file becomes the target.
#include "main/compiler/MakeQuoting.h"
#include "main/compiler/MakefileSections.h"

namespace vendral {

namespace {

void WriteTargetRule(MakefileJob& job, const BuildTarget& target) {
  std::string& out = job.out();
  const HostProject* project = job.project();
  const bool quiet = job.Quiet();
  const bool debug = job.DebugBuild();
  const char* debugSuffix = debug ? ".debug" : "";
  // "$" names stay as they are here: make expands them.
  const bool expand = !target.bt_Name.empty() && target.bt_Name[0] == '$';
  const std::string shown = job.TargetShown(&target);
  const std::string name = job.TargetRecipe(&target);

  out += job.TargetWord(&target) + ": $(" + job.ObjectVariable(&target) + ")";
  for (const ListNode& lib : target.bt_Libs) job.AppendWord(job.Word(lib.Text()));
  out += "\n\t";

  if (quiet) out += job.Echo("Linking " + shown + debugSuffix, expand) + "\n\t@";
  out += job.Verbatim(target.bt_Linker.empty() ? project->hp_Compiler : target.bt_Linker) + " -o " +
         job.TargetRecipe(&target, debugSuffix) + " " + job.ObjectsInRecipe(&target);
  // On the machine's own tool chain the linker reads paths as make does;
  // an AmigaOS linker takes them as the project stores them.
  const bool makeForm = job.data().pd_Flags & PDF_LINKMAKEPATHS;
  for (const ListNode& lib : target.bt_Libs) {
    job.AppendWord(makeForm ? job.Recipe(lib.Text()) : RecipeWord(job.Verbatim(lib.Text())));
  }
  out += " " + job.Verbatim(target.bt_Switches) + "\n\t";

  const std::string debugCopy = job.TargetRecipe(&target, ".debug");
  if (debug && !(target.bt_Flags & BTF_STRIP)) {
    if (quiet) out += job.Echo("Creating debug target: " + shown, expand) + "\n\t@";
    out += job.AmigaCommands() ? "copy " : "cp -f -p ";
    out += debugCopy + " " + name + "\n";
  } else if (debug) {
    if (quiet) out += job.Echo("Creating non-debug target: " + shown, expand) + "\n\t@";
    out += "strip -s " + debugCopy + " -o " + name + "\n";
  }
  if (!(project->hp_Flags & PRJF_DEBUGSYMS)) {
    // A ".debug" copy left from an earlier debug build would be stale; the
    // program itself stays.
    if (quiet) {
      out +=
          job.Echo("Removing stale debug target: " + target.bt_Name + ".debug", expand) + "\n\t@";
    }
    out += job.RemoveCommand();
    out += debugCopy + "\n";
  }
  out += "\n";
}

}  // namespace

void WriteTargetRules(MakefileJob& job) {
  job.Banner("Targets");
  for (const BuildTarget* target : job.project()->hp_Targets) WriteTargetRule(job, *target);
  job.out() += "\n";
}

}  // namespace vendral
