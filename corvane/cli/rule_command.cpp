// corvane rule: a project's custom Makefile rules, listed or run on their
// own as the rules window runs them: the commands go into a script that the
// command runner executes in the project's directory.
//
// Running a rule is not one of the plug-in's 82 methods, so this command
// uses the plug-in built into corvane instead of loading the module.
#include "corvane/cli/project_args.h"
#include "corvane/cli/text_out.h"
#include "main/PluginData/PluginData.h"
#include "main/compiler/CustomRule.h"

namespace corvane::cli {

namespace {

const char* WhenText(int32_t when) {
  switch (when) {
    case CRW_BEFORE:
      return "before building any targets";
    case CRW_AFTER:
      return "after building any targets";
    case CRW_MANUAL:
      return "manually only";
    default:
      return "never";
  }
}

void ListRules(Context& context, const PluginData& data) {
  Style style(context.out, !context.global.noColor);
  if (data.pd_CustomRules.empty()) std::fprintf(context.out, "No custom rules.\n");
  for (const CustomRule* rule : data.pd_CustomRules) {
    std::fprintf(context.out, "%s  %s%s\n",
                 style.Paint(Visible(rule->cr_Name), Colour::kBold).c_str(),
                 WhenText(rule->cr_When), rule->cr_Phony ? ", phony" : "");
    for (const ListNode& dependency : rule->cr_Dependencies) {
      std::fprintf(context.out, "  dependency  %s\n", Visible(dependency.Text()).c_str());
    }
    for (const ListNode& command : rule->cr_Commands) {
      std::fprintf(context.out, "  command     %s\n", Visible(command.Text()).c_str());
    }
  }
}

std::string RuleNames(const PluginData& data) {
  std::string names;
  for (const CustomRule* rule : data.pd_CustomRules) {
    names += (names.empty() ? "" : ", ") + rule->cr_Name;
  }
  return names.empty() ? "none" : names;
}

}  // namespace

int RunRule(Context& context) {
  const std::vector<std::string>& args = context.args;
  const bool list = args.size() == 2 && args[0] == "list";
  const bool run = args.size() == 3 && args[0] == "run";
  if (!list && !run) {
    std::fprintf(
        context.err,
        "usage: corvane rule list PROJECT.qpx\n       corvane rule run PROJECT.qpx NAME\n");
    return kExitUsage;
  }
  std::unique_ptr<Host> host = StartBuiltInHost(context);
  if (!host) return kExitUsage;
  std::unique_ptr<Project> project = OpenProjectArg(*host, context, "rule", args[1]);
  if (!project) return kExitUsage;
  const PluginData* data = project->record().hp_PluginData;
  if (!data) {
    std::fprintf(context.err, "corvane rule: the project has no plug-in settings\n");
    return kExitUsage;
  }
  if (list) {
    ListRules(context, *data);
    return kExitOk;
  }
  for (CustomRule* rule : data->pd_CustomRules) {
    if (rule->cr_Name != args[2]) continue;
    // The script writes to the same output; what is buffered here goes first.
    std::fflush(context.out);
    vendral::RunCustomRule(host->main(), &host->app(), rule);
    return kExitOk;
  }
  std::fprintf(context.err, "corvane rule: no custom rule \"%s\" (rules: %s)\n", args[2].c_str(),
               RuleNames(*data).c_str());
  return kExitUsage;
}

}  // namespace corvane::cli
