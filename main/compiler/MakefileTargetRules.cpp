// The Targets section: how each target is linked, and in a debug build how
// the ".debug" file becomes the target.
#include "main/compiler/MakefileSections.h"

namespace vendral {

namespace {

void WriteTargetRule(MakefileJob& job, const BuildTarget& target) {
  std::string& out = job.out();
  const HostProject* project = job.project();
  const bool quiet = job.Quiet();
  const bool debug = job.DebugBuild();
  // "$" names stay as they are here: make expands them.
  const std::string name = job.Unix(target.bt_Name);
  const std::string quote = MakefileJob::Quote(name);
  const std::string quoted = quote + name + quote;
  const std::string& stem = job.Stem(&target);
  const char* debugSuffix = debug ? ".debug" : "";

  out += quoted + ": $(" + stem + "_OBJ)";
  for (const ListNode& lib : target.bt_Libs) job.AppendWord(job.Unix(lib.Text()));
  out += "\n\t";

  if (quiet) out += "@echo \"Linking " + quoted + debugSuffix + "\"\n\t@";
  out += (target.bt_Linker.empty() ? project->hp_Compiler : target.bt_Linker) + " -o " + quoted +
         debugSuffix + " $(" + stem + "_OBJ)";
  for (const ListNode& lib : target.bt_Libs) out += " " + lib.Text();
  out += " " + target.bt_Switches + "\n\t";

  if (debug && !(target.bt_Flags & BTF_STRIP)) {
    if (quiet) out += "@echo \"Creating debug target: " + quoted + "\"\n\t@";
    out += job.AmigaCommands() ? "copy " : "cp -f -p ";
    out += quoted + ".debug " + quoted + "\n";
  } else if (debug) {
    if (quiet) out += "@echo \"Creating non-debug target: " + name + "\"\n\t@";
    out += "strip -s " + quoted + ".debug -o " + quoted + "\n";
  }
  if (!(project->hp_Flags & PRJF_DEBUGSYMS)) {
    // A ".debug" file left from an earlier debug build would be stale.
    if (quiet) {
      out += "@echo \"Removing stale debug target: " + target.bt_Name + "\"\n\t@";
    }
    out += job.RemoveCommand();
    out += quoted + ".debug\n";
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
