// corvane add and corvane remove: files into and out of a project and its
// targets. Every file is checked first; if one is bad, nothing changes.
#include <algorithm>
#include <filesystem>

#include "corvane/cli/name_checks.h"
#include "corvane/cli/project_args.h"
#include "corvane/cli/text_out.h"
#include "targets/BuildTarget.h"

namespace corvane::cli {

namespace {

namespace fs = std::filesystem;

struct FilesArgs {
  std::string projectFile;
  std::string target;  // --target
  std::vector<std::string> files;
};

bool ParseFilesArgs(Context& context, const char* command, bool targetOption, FilesArgs& a) {
  const std::vector<std::string>& args = context.args;
  for (size_t i = 0; i < args.size(); ++i) {
    if (targetOption && args[i] == "--target" && i + 1 < args.size()) {
      a.target = args[++i];
    } else if (!args[i].empty() && args[i][0] == '-') {
      std::fprintf(context.err, "corvane %s: unknown option %s\n", command, args[i].c_str());
      return false;
    } else if (a.projectFile.empty()) {
      a.projectFile = args[i];
    } else {
      a.files.push_back(args[i]);
    }
  }
  if (a.projectFile.empty() || a.files.empty()) {
    std::fprintf(
        context.err, "usage: corvane %s\n",
        targetOption ? "add PROJECT.qpx FILE... [--target NAME]" : "remove PROJECT.qpx FILE...");
    return false;
  }
  return true;
}

BuildTarget* FindTarget(HostProject& p, const std::string& name) {
  for (BuildTarget* target : p.hp_Targets) {
    if (target->bt_Name == name) return target;
  }
  return nullptr;
}

// The target new files go into: the one named, else the only one.
bool ChooseTarget(Context& context, HostProject& p, const std::string& name, BuildTarget*& target) {
  target = nullptr;
  if (!name.empty()) {
    target = FindTarget(p, name);
    if (!target) std::fprintf(context.err, "corvane add: no target \"%s\"\n", name.c_str());
    return target != nullptr;
  }
  if (p.hp_Targets.size() == 1) target = p.hp_Targets.front();
  return true;
}

void AddToTarget(BuildTarget* target, const HostFile& file) {
  ListNode entry;
  entry.ln_Columns = {file.hf_Path};
  if (file.hf_Type == HFT_SOURCE) target->bt_Objects.push_back(std::move(entry));
  if (file.hf_Type == HFT_OBJECT) target->bt_Libs.push_back(std::move(entry));
}

}  // namespace

int RunAdd(Context& context) {
  FilesArgs a;
  if (!ParseFilesArgs(context, "add", true, a)) return kExitUsage;
  std::unique_ptr<Host> host = StartHost(context);
  if (!host) return kExitUsage;
  std::unique_ptr<Project> project = OpenProjectArg(*host, context, "add", a.projectFile);
  if (!project) return kExitUsage;
  HostProject& p = project->record();
  BuildTarget* target = nullptr;
  if (!ChooseTarget(context, p, a.target, target)) return kExitUsage;

  // FILES are named from the project directory, as "new" names them.
  const fs::path dir = HostPathOf(p.hp_Directory);
  std::vector<std::string> paths;
  for (const std::string& name : a.files) {
    const fs::path file = (dir / name).lexically_normal();
    std::error_code ignored;
    std::optional<std::string> why;
    if (!fs::is_regular_file(file, ignored)) why = "no such file";
    if (!why) why = ColonInName(file.string());
    const std::string path = AmigaPathOf(file.string());
    if (!why) why = UnnameableFile(p.hp_Directory, path);
    if (!why && project->FindFile(path)) why = "already in the project";
    if (why) {
      std::fprintf(context.err, "corvane add: %s: %s; nothing changed\n",
                   Visible(file.string()).c_str(), why->c_str());
      return kExitUsage;
    }
    paths.push_back(path);
  }

  PluginInterface* main = host->main();
  for (const std::string& path : paths) {
    // Not given to a target yet: the plug-in offers it to one later.
    HostFile* file = project->AddFile(path, target ? 0 : HFF_NEW);
    main->GetPluginFileData(main, &host->app(), &p, file);
    if (target) AddToTarget(target, *file);
  }
  p.hp_Flags |= PRJF_MAKESTALE;
  if (!SaveProjectArg(*project, context, "add", a.projectFile)) return kExitFailed;
  if (target) {
    std::fprintf(context.out, "Added %zu file(s) to target \"%s\"\n", paths.size(),
                 Visible(target->bt_Name).c_str());
  } else {
    std::fprintf(context.out,
                 "Added %zu file(s) to no target (the project has %zu; --target NAME chooses)\n",
                 paths.size(), p.hp_Targets.size());
  }
  return kExitOk;
}

int RunRemove(Context& context) {
  FilesArgs a;
  if (!ParseFilesArgs(context, "remove", false, a)) return kExitUsage;
  std::unique_ptr<Host> host = StartHost(context);
  if (!host) return kExitUsage;
  std::unique_ptr<Project> project = OpenProjectArg(*host, context, "remove", a.projectFile);
  if (!project) return kExitUsage;
  HostProject& p = project->record();

  std::vector<HostFile*> files;
  for (const std::string& name : a.files) {
    HostFile* file = FindFileArg(*project, name);
    if (!file) {
      std::fprintf(context.err, "corvane remove: no file \"%s\" in the project; nothing changed\n",
                   Visible(name).c_str());
      return kExitUsage;
    }
    if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
  }
  PluginInterface* main = host->main();
  for (HostFile* file : files) {
    main->RemoveFileFromTargets(main, &p, file);
    // The plug-in takes the file out of the targets' objects; their
    // libraries are looked at here.
    for (BuildTarget* target : p.hp_Targets) {
      target->bt_Libs.remove_if([&](const ListNode& entry) {
        return host->host().SamePath(entry.Text().c_str(), file->hf_MatchPath.c_str());
      });
    }
    project->RemoveFile(file);
  }
  p.hp_Flags |= PRJF_MAKESTALE;
  if (!SaveProjectArg(*project, context, "remove", a.projectFile)) return kExitFailed;
  std::fprintf(context.out, "Removed %zu file(s)\n", files.size());
  return kExitOk;
}

}  // namespace corvane::cli
