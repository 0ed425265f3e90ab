// corvane targets|rules|includes|variables: the target editor and the
// Makefile content editors on their own, the windows the settings window
// opens, in the desktop GUI or following a script.
#include <algorithm>

#include "corvane/cli/project_args.h"
#include "corvane/cli/text_out.h"
#include "corvane/cli/window_session.h"
#include "settings/OpenProjectSettings.h"
#include "targets/BuildTarget.h"
#include "targets/target_files.h"

namespace corvane::cli {

namespace {

// Filled by ParseEditorArgs; an empty string stands for an argument that was not given.
struct EditorArgs {
  std::string projectFile;
  std::string target;  // targets: the one to edit
  bool newTarget = false;
  WindowOptions window;
};

// With targets false, "--target" and "--new" are not recognised and end as unexpected arguments,
// so the other three editors refuse them.
bool ParseEditorArgs(Context& context, const char* command, bool targets, EditorArgs& a) {
  const std::vector<std::string>& args = context.args;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (TakeWindowOption(args, i, a.window)) continue;
    // Without a value after it, "--target" falls through to the error branch.
    if (targets && arg == "--target" && i + 1 < args.size()) {
      a.target = args[++i];
    } else if (targets && arg == "--new") {
      a.newTarget = true;
    } else if (!arg.empty() && arg[0] != '-' && a.projectFile.empty()) {
      a.projectFile = arg;
    } else {
      std::fprintf(context.err, "corvane %s: unexpected argument %s\n", command,
                   Visible(arg).c_str());
      return false;
    }
  }
  // "--new" and "--target" exclude each other, as a target cannot be both new and already named in
  // the project.
  if (a.projectFile.empty() || (a.newTarget && !a.target.empty())) {
    std::fprintf(context.err, "usage: corvane %s PROJECT.qpx %s[--script FILE|-] [--visible]\n",
                 command, targets ? "[--target NAME | --new] " : "");
    return false;
  }
  return true;
}

// The window's answer, the script's state and the save: the exit status.
int Finish(Context& context, Project& project, const EditorArgs& a, const char* command,
           bool changed, const gui::ScriptRunner* runner, const char* saved) {
  // The project is written only after a confirmed change. When that fails, the success line is not
  // printed.
  if (changed && !SaveProjectArg(project, context, command, a.projectFile)) return kExitFailed;
  std::fprintf(context.out, "%s\n", changed ? saved : "Nothing changed.");
  // A failed script changes the exit status but not the save: a change confirmed before the
  // failure is already in the file.
  return runner && runner->failed() ? kExitUsage : kExitOk;
}

// The target to edit: the one named, a new one, or the first (new when
// the project has none). False with the reason printed.
bool PickTarget(Context& context, Host& host, HostProject& p, const EditorArgs& a,
                BuildTarget*& target, bool& isNew) {
  // With neither option, a project with targets opens its first and one without gets a new target.
  // A name given with "--target" is never created: it is looked up and must exist.
  isNew = a.newTarget || (a.target.empty() && p.hp_Targets.empty());
  if (!isNew) {
    auto found = a.target.empty()
                     ? p.hp_Targets.begin()
                     : std::find_if(p.hp_Targets.begin(), p.hp_Targets.end(),
                                    [&](const BuildTarget* t) { return t->bt_Name == a.target; });
    // Only a named search can end here, since an empty list without a name has already been
    // treated as new.
    if (found == p.hp_Targets.end()) {
      std::fprintf(context.err, "corvane targets: no target \"%s\" in the project\n",
                   Visible(a.target).c_str());
      return false;
    }
    target = *found;
    return true;
  }
  // As the settings window's "_New" makes one.
  PluginInterface* main = host.main();
  // The project's present targets are passed along for the choice of the name.
  std::string name = vendral::MakeNewTargetName(&p, p.hp_Targets);
  target = main->AllocTarget(main, name.c_str());
  if (!target) {
    std::fprintf(context.err, "corvane targets: out of memory\n");
    return false;
  }
  // The tag carries the compiler string as a pointer in an integer, so that string must stay alive
  // through SetTargetAttrs. TAG_DONE ends the list.
  TagItem tags[] = {{TA_Flags, BTF_AUTOBUILD},
                    {TA_Linker, reinterpret_cast<uintptr_t>(p.hp_Compiler.c_str())},
                    {TAG_DONE, 0}};
  main->SetTargetAttrs(main, target, tags);
  return true;
}

int RunEditor(Context& context, const char* command, int32_t editor) {
  // A negative number selects the target editor, as RunTargets does with -1; other values go to
  // OpenProjectSettings as the content editor to open.
  const bool targets = editor < 0;
  EditorArgs a;
  if (!ParseEditorArgs(context, command, targets, a)) return kExitUsage;
  gui::ScriptRunner* runner = nullptr;
  // The window options are checked before the host starts and the project is opened, so a mistake
  // there costs nothing.
  std::unique_ptr<gui::Backend> backend = MakeWindowBackend(context, command, a.window, runner);
  if (!backend) return kExitUsage;
  std::unique_ptr<Host> host = StartHost(context);
  if (!host) return kExitUsage;
  // Ownership moves to the host, and runner is only borrowed from here on; Finish reads it while
  // the host still exists.
  host->SetGuiBackend(std::move(backend));
  std::unique_ptr<Project> project = OpenProjectArg(*host, context, command, a.projectFile);
  if (!project) return kExitUsage;
  HostProject& p = project->record();
  PluginInterface* main = host->main();
  // Needs a name, as an unnamed object would end with this statement. Declared after host and
  // project, it is destroyed before them.
  InProjectDirectory here(host->dos(), p.hp_Directory);

  if (!targets) {
    bool changed = main->OpenProjectSettings(main, &host->app(), &p, p.hp_PluginData, editor) != 0;
    return Finish(context, *project, a, command, changed, runner, "Saved.");
  }
  BuildTarget* target = nullptr;
  bool isNew = false;
  if (!PickTarget(context, *host, p, a, target, isNew)) return kExitUsage;
  bool confirmed = main->EditTargets(main, &host->app(), &p, target, isNew ? 1 : 0) != 0;
  // A new target is outside the project's list while it is edited. Confirming hands it to the
  // project, and cancelling frees it here, so it has exactly one owner either way. An existing
  // target is already in the list and needs neither.
  if (isNew) {
    if (confirmed) {
      p.hp_Targets.push_back(target);
    } else {
      main->FreeTarget(main, target);
    }
  }
  // The last text is used only when confirmed; a cancelled new target reports "Nothing changed."
  // like any other.
  return Finish(context, *project, a, command, confirmed, runner,
                isNew ? "Target added." : "Target saved.");
}

}  // namespace

int RunTargets(Context& context) {
  return RunEditor(context, "targets", -1);
}

int RunRules(Context& context) {
  return RunEditor(context, "rules", vendral::kContentEditorRules);
}

int RunIncludes(Context& context) {
  return RunEditor(context, "includes", vendral::kContentEditorIncludes);
}

int RunVariables(Context& context) {
  return RunEditor(context, "variables", vendral::kContentEditorVariables);
}

}  // namespace corvane::cli
