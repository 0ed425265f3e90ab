// The General rules section: .PHONY, all with the targets built by default
// and the custom rules run before and after them, the order of those under
// make -j, clean and realclean.
#include "main/compiler/CustomRule.h"
#include "main/compiler/MakefileSections.h"

namespace vendral {

namespace {

void WriteRulesRunWhen(MakefileJob& job, int32_t when) {
  for (const CustomRule* rule : job.data().pd_CustomRules) {
    if (rule->cr_When == when) job.AppendWord(CustomRuleWord(job, *rule));
  }
}

bool AnyRuleRunWhen(const MakefileJob& job, int32_t when) {
  for (const CustomRule* rule : job.data().pd_CustomRules) {
    if (rule->cr_When == when) return true;
  }
  return false;
}

// "all" names its parts in order, but make -j starts them side by side:
// prerequisites that only order make the targets and their objects wait
// for the rules run before them, and the rules run after wait for the
// targets.
void WriteOrder(MakefileJob& job) {
  std::string built, after, waiting;
  for (const BuildTarget* target : job.project()->hp_Targets) {
    if (target->bt_Flags & BTF_AUTOBUILD) built += " " + job.TargetWord(target);
    waiting += job.TargetWord(target) + " $(" + job.ObjectVariable(target) + ") ";
  }
  for (const CustomRule* rule : job.data().pd_CustomRules) {
    if (rule->cr_When == CRW_AFTER) after += CustomRuleWord(job, *rule) + " ";
  }
  waiting += after;
  const bool before = AnyRuleRunWhen(job, CRW_BEFORE) && !waiting.empty();
  const bool afterTargets = !after.empty() && !built.empty();
  if (!before && !afterTargets) return;
  std::string& out = job.out();
  out += "# The same order under make -j\n";
  if (before) {
    waiting.pop_back();
    out += waiting + ": | all-before\n";
  }
  if (afterTargets) {
    after.pop_back();
    out += after + ": |" + built + "\n";
  }
  out += "\n";
}

void WriteRemoveCommand(MakefileJob& job, const char* announcement) {
  std::string& out = job.out();
  if (job.Quiet()) out += std::string("@echo \"") + announcement + "\"\n\t@";
  out += job.RemoveCommand();
  if (!job.AmigaCommands() && !job.Quiet()) out += "-v ";
}

}  // namespace

std::string CustomRuleWord(MakefileJob& job, const CustomRule& rule) {
  // A phony rule's name is no path.
  return rule.cr_Phony ? job.NameWord(rule.cr_Name) : job.Word(rule.cr_Name);
}

void WriteGeneralRules(MakefileJob& job) {
  job.Banner("General rules", false);
  std::string& out = job.out();
  const auto& targets = job.project()->hp_Targets;

  out += "\n.PHONY: all all-before all-after clean clean-custom realclean";
  for (const CustomRule* rule : job.data().pd_CustomRules) {
    if (rule->cr_Phony) out += " " + CustomRuleWord(job, *rule);
  }
  out += "\n\n";

  out += "all: all-before ";
  for (const BuildTarget* target : targets) {
    if (target->bt_Flags & BTF_AUTOBUILD) out += job.TargetWord(target) + " ";
  }
  out += "all-after\n\n";

  out += "all-before:";
  WriteRulesRunWhen(job, CRW_BEFORE);
  out += "\n#\tYou can add rules here to execute before the project is built\n\n";
  out += "all-after:";
  WriteRulesRunWhen(job, CRW_AFTER);
  out += "\n#\tYou can add rules here to execute after the project is built\n\n";
  WriteOrder(job);

  // The targets themselves are left alone by clean; both rules remove
  // exactly what the Makefile makes.
  out += "clean: clean-custom\n\t";
  WriteRemoveCommand(job, "Cleaning compiler objects...");
  for (const BuildTarget* target : targets) out += " " + job.ObjectsInRecipe(target);

  out += "\n\nrealclean:\n\t";
  WriteRemoveCommand(job, "Cleaning compiler objects and targets...");
  for (const BuildTarget* target : targets) {
    out += " " + job.ObjectsInRecipe(target) + " " + job.TargetRecipe(target);
  }
  out += "\n\n\n";
}

}  // namespace vendral
