// The Custom rules section: each rule with its dependencies and commands.
// The commands are the user's own shell lines and are written as they are.
#include "main/compiler/CustomRule.h"
#include "main/compiler/MakefileSections.h"

namespace vendral {

void WriteCustomRules(MakefileJob& job) {
  const auto& rules = job.data().pd_CustomRules;
  if (rules.empty()) return;
  std::string& out = job.out();
  out += "\n";
  job.Banner("Custom rules");
  for (const CustomRule* rule : rules) {
    if (!rule->cr_Name.empty()) out += CustomRuleWord(job, *rule) + ":";
    for (const ListNode& dependency : rule->cr_Dependencies) {
      if (!dependency.Text().empty()) job.AppendWord(job.Word(dependency.Text()));
    }
    out += "\n";
    if (!rule->cr_Commands.empty()) {
      for (const ListNode& command : rule->cr_Commands) {
        out += "\t" + job.Verbatim(command.Text()) + "\n";
      }
      out += "\n";
    }
  }
  out += "\n" + std::string(kBannerWidth, '#') + "\n";
}

}  // namespace vendral
