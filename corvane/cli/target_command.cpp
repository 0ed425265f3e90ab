// corvane target add|remove: a project's build targets.
#include <algorithm>

#include "corvane/cli/name_checks.h"
#include "corvane/cli/project_args.h"
#include "corvane/cli/text_out.h"
#include "host/tags.h"
#include "targets/BuildTarget.h"

namespace corvane::cli {

namespace {

constexpr const char* kUsage =
    "usage: corvane target add PROJECT.qpx NAME [--linker CMD] [--switches TEXT] [--manual] "
    "[FILE...]\n       corvane target remove PROJECT.qpx NAME\n";

struct TargetArgs {
  bool add = false;
  std::string projectFile, name;
  std::optional<std::string> linker, switches;
  bool manual = false;
  std::vector<std::string> files;
};

bool ParseTargetArgs(Context& context, TargetArgs& a) {
  const std::vector<std::string>& args = context.args;
  if (args.empty() || (args[0] != "add" && args[0] != "remove")) return false;
  a.add = args[0] == "add";
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a.add && arg == "--linker" && hasValue) {
      a.linker = args[++i];
    } else if (a.add && arg == "--switches" && hasValue) {
      a.switches = args[++i];
    } else if (a.add && arg == "--manual") {
      a.manual = true;
    } else if (!arg.empty() && arg[0] == '-') {
      return false;
    } else if (a.projectFile.empty()) {
      a.projectFile = arg;
    } else if (a.name.empty()) {
      a.name = arg;
    } else if (a.add) {
      a.files.push_back(arg);
    } else {
      return false;
    }
  }
  return !a.projectFile.empty() && !a.name.empty();
}

std::list<BuildTarget*>::iterator FindTarget(HostProject& p, const std::string& name) {
  return std::find_if(p.hp_Targets.begin(), p.hp_Targets.end(),
                      [&](const BuildTarget* target) { return target->bt_Name == name; });
}

int AddTarget(Context& context, Host& host, Project& project, const TargetArgs& a) {
  HostProject& p = project.record();
  std::optional<std::string> why = BadTargetName(a.name);
  for (const std::optional<std::string>& text : {a.linker, a.switches}) {
    if (!why && text) why = ControlCharacterIn(*text);
  }
  if (!why && FindTarget(p, a.name) != p.hp_Targets.end()) why = "there is one of that name";
  std::vector<HostFile*> files;
  for (const std::string& name : a.files) {
    HostFile* file = FindFileArg(project, name);
    if (!why && !file) why = "no file \"" + name + "\" in the project";
    if (file) files.push_back(file);
  }
  if (why) {
    std::fprintf(context.err, "corvane target add: %s: %s; nothing changed\n",
                 Visible(a.name).c_str(), why->c_str());
    return kExitUsage;
  }
  PluginInterface* main = host.main();
  BuildTarget* target = main->AllocTarget(main, a.name.c_str());
  if (!target) {
    std::fprintf(context.err, "corvane target add: out of memory\n");
    return kExitFailed;
  }
  // Like the project's other targets unless told otherwise; the first
  // target links with the project's compiler and no switches.
  const BuildTarget* like = p.hp_Targets.empty() ? nullptr : p.hp_Targets.front();
  const std::string linker = a.linker.value_or(like ? like->bt_Linker : "");
  const std::string switches = a.switches.value_or(like ? like->bt_Switches : "");
  TagItem tags[] = {{TA_Linker, linker.empty() ? 0 : reinterpret_cast<uintptr_t>(linker.c_str())},
                    {TA_Switches, reinterpret_cast<uintptr_t>(switches.c_str())},
                    {TA_Flags, a.manual ? 0u : BTF_AUTOBUILD},
                    {TAG_DONE, 0}};
  main->SetTargetAttrs(main, target, tags);
  for (HostFile* file : files) {
    ListNode entry;
    entry.ln_Columns = {file->hf_Path};
    if (file->hf_Type == HFT_OBJECT) {
      target->bt_Libs.push_back(std::move(entry));
    } else {
      target->bt_Objects.push_back(std::move(entry));
    }
  }
  p.hp_Targets.push_back(target);
  p.hp_Flags |= PRJF_MAKESTALE;
  if (!SaveProjectArg(project, context, "target", a.projectFile)) return kExitFailed;
  std::fprintf(context.out, "Added target \"%s\" with %zu file(s)\n", Visible(a.name).c_str(),
               files.size());
  return kExitOk;
}

int RemoveTarget(Context& context, Host& host, Project& project, const TargetArgs& a) {
  HostProject& p = project.record();
  auto found = FindTarget(p, a.name);
  if (found == p.hp_Targets.end()) {
    std::fprintf(context.err, "corvane target remove: no target \"%s\"\n", Visible(a.name).c_str());
    return kExitUsage;
  }
  BuildTarget* target = *found;
  p.hp_Targets.erase(found);
  host.main()->FreeTarget(host.main(), target);
  p.hp_Flags |= PRJF_MAKESTALE;
  if (!SaveProjectArg(project, context, "target", a.projectFile)) return kExitFailed;
  std::fprintf(context.out, "Removed target \"%s\"\n", Visible(a.name).c_str());
  return kExitOk;
}

}  // namespace

int RunTarget(Context& context) {
  TargetArgs a;
  if (!ParseTargetArgs(context, a)) {
    std::fprintf(context.err, "%s", kUsage);
    return kExitUsage;
  }
  std::unique_ptr<Host> host = StartHost(context);
  if (!host) return kExitUsage;
  std::unique_ptr<Project> project = OpenProjectArg(*host, context, "target", a.projectFile);
  if (!project) return kExitUsage;
  return a.add ? AddTarget(context, *host, *project, a) : RemoveTarget(context, *host, *project, a);
}

}  // namespace corvane::cli
