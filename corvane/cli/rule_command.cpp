// corvane rule: a project's custom Makefile rules, listed, added, removed,
// or run on their own as the rules window runs them: the commands go into a
// script that the command runner executes in the project's directory.
//
// Rules are records of the plug-in's and running one is not one of its 82
// methods, so this command uses the plug-in built into corvane instead of
// loading the module.
#include <strings.h>

#include <algorithm>

#include "corvane/cli/name_checks.h"
#include "corvane/cli/project_args.h"
#include "corvane/cli/text_out.h"
#include "main/PluginData/PluginData.h"
#include "main/compiler/CustomRule.h"

namespace corvane::cli {

namespace {

// Any value other than the three known ones reads as "never", so a rule with an odd setting can
// still be listed.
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
  // Rules appear in the order the project stores them. Their texts pass through Visible, so a
  // control character in a name or command can't disturb the listing.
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

constexpr const char* kUsage =
    "usage: corvane rule list PROJECT.qpx\n"
    "       corvane rule run PROJECT.qpx NAME\n"
    "       corvane rule add PROJECT.qpx NAME [--when before|after|manual] [--phony]\n"
    "                        [--depends FILE]... [--command LINE]...\n"
    "       corvane rule remove PROJECT.qpx NAME\n";

struct RuleArgs {
  // A rule added without --when runs only on request.
  int32_t when = CRW_MANUAL;
  bool phony = false;
  std::vector<std::string> dependencies, commands;
};

// The options of "rule add", after PROJECT.qpx and NAME.
bool ParseRuleOptions(Context& context, const std::vector<std::string>& args, RuleArgs& a) {
  // Arguments 0 to 2 are the verb, the project and the rule's name. An option missing its value
  // fails its hasValue test and ends up in the last branch as unexpected.
  for (size_t i = 3; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--phony") {
      a.phony = true;
    } else if (arg == "--when" && hasValue) {
      const std::string when = args[++i];
      // The position of a word becomes the stored number: before 0, after 1, manual 2. The order
      // must therefore agree with the CRW_ constants that WhenText reads.
      const char* words[] = {"before", "after", "manual"};
      auto found = std::find_if(std::begin(words), std::end(words), [&](const char* word) {
        return strcasecmp(word, when.c_str()) == 0;
      });
      if (found == std::end(words)) {
        std::fprintf(context.err, "corvane rule add: --when takes before, after or manual\n");
        return false;
      }
      a.when = static_cast<int32_t>(found - std::begin(words));
    } else if (arg == "--depends" && hasValue) {
      // This option and --command may be repeated, and the values are kept in the order given.
      a.dependencies.push_back(args[++i]);
    } else if (arg == "--command" && hasValue) {
      a.commands.push_back(args[++i]);
    } else {
      std::fprintf(context.err, "corvane rule add: unexpected argument \"%s\"\n", arg.c_str());
      return false;
    }
  }
  return true;
}

// Names must be names make can write; commands are the user's shell lines,
// but a line break in one would start a Makefile line of its own.
std::optional<std::string> BadRule(const HostProject& p, const std::string& name,
                                   const RuleArgs& a) {
  // A phony rule's name is checked as a target only; otherwise it names a file, checked against
  // the project's directory. The first problem found is the one reported, as the loops below test
  // only while why is empty.
  std::optional<std::string> why =
      name.empty() ? "a rule needs a name"
                   : (a.phony ? BadTargetName(name) : UnnameableFile(p.hp_Directory, name));
  for (const std::string& dependency : a.dependencies) {
    if (!why) why = UnnameableFile(p.hp_Directory, dependency);
  }
  for (const std::string& command : a.commands) {
    // Other shell characters are left alone here, since the line is meant for the shell.
    if (!why) why = ControlCharacterIn(command);
  }
  return why;
}

int AddRule(Context& context, Host& host, Project& project, const std::string& projectFile) {
  const std::vector<std::string>& args = context.args;
  RuleArgs a;
  // Options, names and duplicates are all checked before a rule is created, so a refused command
  // leaves the project as it was.
  if (!ParseRuleOptions(context, args, a)) return kExitUsage;
  HostProject& p = project.record();
  // Used without a null test because RunRule has already turned away projects without settings.
  PluginData* data = p.hp_PluginData;
  const std::string& name = args[2];
  std::optional<std::string> why = BadRule(p, name, a);
  for (const CustomRule* rule : data->pd_CustomRules) {
    // Names are compared exactly, so "Docs" and "docs" can exist side by side.
    if (!why && rule->cr_Name == name) why = "there is a rule of that name";
  }
  if (why) {
    std::fprintf(context.err, "corvane rule add: %s: %s; nothing changed\n", Visible(name).c_str(),
                 why->c_str());
    return kExitUsage;
  }
  CustomRule* rule = vendral::NewCustomRule(&host.app());
  if (!rule) return kExitFailed;
  rule->cr_Name = name;
  rule->cr_When = a.when;
  rule->cr_Phony = a.phony ? 1 : 0;
  auto append = [](NodeList& list, const std::string& text) {
    list.emplace_back();
    list.back().ln_Columns = {text};
  };
  for (const std::string& dependency : a.dependencies) append(rule->cr_Dependencies, dependency);
  for (const std::string& command : a.commands) append(rule->cr_Commands, command);
  // The list stores the bare pointer, so the rule must not be freed here; RemoveRule shows how one
  // is taken out and released.
  data->pd_CustomRules.push_back(rule);
  // Set before saving, so the record already carries the flag when the project is handed to
  // SaveProjectArg.
  p.hp_Flags |= PRJF_MAKESTALE;
  if (!SaveProjectArg(project, context, "rule", projectFile)) return kExitFailed;
  std::fprintf(context.out, "Added rule \"%s\", run %s\n", Visible(name).c_str(), WhenText(a.when));
  return kExitOk;
}

int RemoveRule(Context& context, Project& project, const std::string& projectFile,
               const std::string& name) {
  HostProject& p = project.record();
  std::list<CustomRule*>& rules = p.hp_PluginData->pd_CustomRules;
  auto found = std::find_if(rules.begin(), rules.end(),
                            [&](const CustomRule* rule) { return rule->cr_Name == name; });
  if (found == rules.end()) {
    std::fprintf(context.err, "corvane rule remove: no custom rule \"%s\"\n",
                 Visible(name).c_str());
    return kExitUsage;
  }
  std::list<CustomRule*> removed;
  // FreeCustomRuleList takes a whole list, so the one rule is first moved to a list of its own.
  // Splicing moves the list node without copying, and the other rules stay in place.
  removed.splice(removed.end(), rules, found);
  vendral::FreeCustomRuleList(&removed);
  p.hp_Flags |= PRJF_MAKESTALE;
  // The success line is printed only once the save has worked. On failure the rule is already gone
  // from the project in memory.
  if (!SaveProjectArg(project, context, "rule", projectFile)) return kExitFailed;
  std::fprintf(context.out, "Removed rule \"%s\"\n", Visible(name).c_str());
  return kExitOk;
}

std::string RuleNames(const PluginData& data) {
  std::string names;
  for (const CustomRule* rule : data.pd_CustomRules) {
    // The separator goes in front of each name but the first, as in "docs, dist".
    names += (names.empty() ? "" : ", ") + rule->cr_Name;
  }
  return names.empty() ? "none" : names;
}

}  // namespace

int RunRule(Context& context) {
  const std::vector<std::string>& args = context.args;
  const std::string verb = args.empty() ? "" : args[0];
  // Each verb is matched together with its argument count, so args[1], and args[2] where used,
  // exist further down. Only "add" may have more than three arguments, which ParseRuleOptions
  // reads.
  const bool list = args.size() == 2 && verb == "list";
  const bool run = args.size() == 3 && verb == "run";
  const bool add = args.size() >= 3 && verb == "add";
  const bool remove = args.size() == 3 && verb == "remove";
  if (!list && !run && !add && !remove) {
    std::fprintf(context.err, "%s", kUsage);
    return kExitUsage;
  }
  std::unique_ptr<Host> host = StartBuiltInHost(context);
  if (!host) return kExitUsage;
  // Declared after the host, so it is destroyed before the host it was opened in.
  std::unique_ptr<Project> project = OpenProjectArg(*host, context, "rule", args[1]);
  if (!project) return kExitUsage;
  const PluginData* data = project->record().hp_PluginData;
  // AddRule and RemoveRule use the settings without testing them, so this check has to come before
  // either call.
  if (!data) {
    std::fprintf(context.err, "corvane rule: the project has no plug-in settings\n");
    return kExitUsage;
  }
  if (list) {
    ListRules(context, *data);
    return kExitOk;
  }
  if (add) return AddRule(context, *host, *project, args[1]);
  if (remove) return RemoveRule(context, *project, args[1], args[2]);
  // Only "run" gets this far, as the other three verbs have returned. The first rule whose name
  // matches exactly is run, and the search ends there.
  for (CustomRule* rule : data->pd_CustomRules) {
    if (rule->cr_Name != args[2]) continue;
    // The script writes to the same output; what is buffered here goes first.
    std::fflush(context.out);
    vendral::RunCustomRule(host->main(), &host->app(), rule);
    return kExitOk;
  }
  // Lists the names that do exist, or "none", so a mistyped name can be corrected at once.
  std::fprintf(context.err, "corvane rule: no custom rule \"%s\" (rules: %s)\n", args[2].c_str(),
               RuleNames(*data).c_str());
  return kExitUsage;
}

}  // namespace corvane::cli
