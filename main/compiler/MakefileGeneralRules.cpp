// The General rules section: .PHONY, all with the targets built by default
// and the custom rules run before and after them, clean and realclean.
#include "main/compiler/CustomRule.h"
#include "main/compiler/MakefileSections.h"

namespace vendral {

namespace {

// A phony rule's name as it is; a file's in make's form.
std::string RuleName(const MakefileJob& job, const CustomRule& rule) {
  return rule.cr_Phony ? rule.cr_Name : job.Unix(rule.cr_Name);
}

void WriteRulesRunWhen(MakefileJob& job, int32_t when) {
  for (const CustomRule* rule : job.data().pd_CustomRules) {
    if (rule->cr_When == when) job.AppendWord(RuleName(job, *rule));
  }
}

void WriteRemoveCommand(MakefileJob& job, const char* announcement) {
  std::string& out = job.out();
  if (job.Quiet()) out += std::string("@echo \"") + announcement + "\"\n\t@";
  out += job.RemoveCommand();
  if (!job.AmigaCommands() && !job.Quiet()) out += "-v ";
}

}  // namespace

void WriteGeneralRules(MakefileJob& job) {
  job.Banner("General rules", false);
  std::string& out = job.out();
  const auto& targets = job.project()->hp_Targets;

  out += "\n.PHONY: all all-before all-after clean clean-custom realclean";
  for (const CustomRule* rule : job.data().pd_CustomRules) {
    if (rule->cr_Phony) out += " " + rule->cr_Name;
  }
  out += "\n\n";

  out += "all: all-before ";
  for (const BuildTarget* target : targets) {
    if (!(target->bt_Flags & BTF_AUTOBUILD)) continue;
    const std::string name = job.Unix(target->bt_Name);
    const char* quote = MakefileJob::Quote(name);
    out += quote + name + quote + " ";
  }
  out += "all-after\n\n";

  out += "all-before:";
  WriteRulesRunWhen(job, CRW_BEFORE);
  out += "\n#\tYou can add rules here to execute before the project is built\n\n";
  out += "all-after:";
  WriteRulesRunWhen(job, CRW_AFTER);
  out += "\n#\tYou can add rules here to execute after the project is built\n\n";

  // The targets themselves are left alone by clean.
  out += "clean: clean-custom\n\t";
  WriteRemoveCommand(job, "Cleaning compiler objects...");
  for (const BuildTarget* target : targets) {
    const char* quote = MakefileJob::Quote(job.Unix(target->bt_Name));
    out += std::string(" ") + quote + "$(" + job.Stem(target) + "_OBJ)" + quote;
  }

  out += "\n\nrealclean:\n\t";
  WriteRemoveCommand(job, "Cleaning compiler objects and targets...");
  for (const BuildTarget* target : targets) {
    const char* quote = MakefileJob::Quote(job.Unix(target->bt_Name));
    out += std::string(" ") + quote + "$(" + job.Stem(target) + "_OBJ)" + quote + " " + quote +
           target->bt_Name + quote;
  }
  out += "\n\n\n";
}

}  // namespace vendral
