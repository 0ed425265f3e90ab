// corvane new: a project made from a directory of C sources.
#include <filesystem>

#include "corvane/cli/makefile_name.h"
#include "corvane/cli/name_checks.h"
#include "corvane/cli/project_args.h"
#include "corvane/cli/text_out.h"
#include "corvane/host/project_file.h"
#include "corvane/host/project_new.h"

namespace corvane::cli {

namespace {

namespace fs = std::filesystem;

struct NewArgs {
  std::string projectFile, dir, name, profileText = "linux";
  std::vector<std::string> files;
  bool force = false;
};

int ParseArgs(Context& context, NewArgs& a) {
  const std::vector<std::string>& args = context.args;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size()) return false;
      into = args[++i];
      return true;
    };
    bool ok = true;
    if (arg == "--dir") {
      ok = value(a.dir);
    } else if (arg == "--name") {
      ok = value(a.name);
    } else if (arg == "--profile") {
      ok = value(a.profileText);
    } else if (arg == "--force") {
      a.force = true;
    } else if (!arg.empty() && arg[0] == '-') {
      std::fprintf(context.err, "corvane new: unknown option %s\n", arg.c_str());
      return kExitUsage;
    } else if (a.projectFile.empty()) {
      a.projectFile = arg;
    } else {
      a.files.push_back(arg);
    }
    if (!ok) {
      std::fprintf(context.err, "corvane new: %s needs a value\n", arg.c_str());
      return kExitUsage;
    }
  }
  if (a.projectFile.empty() || a.dir.empty()) {
    std::fprintf(context.err,
                 "usage: corvane new PROJECT.qpx --dir DIR [--name NAME] "
                 "[--profile linux|amigaos] [--force] [FILES...]\n");
    return kExitUsage;
  }
  return kExitOk;
}

// The files named on the command line, relative to the project directory,
// as absolute host paths; each must exist and have an AmigaDOS path.
bool ResolveFiles(Context& context, const NewArgs& a, std::vector<std::string>& files) {
  std::error_code ignored;
  const fs::path dir = fs::absolute(a.dir, ignored);
  for (const std::string& file : a.files) {
    const fs::path path = (dir / file).lexically_normal();
    if (!fs::is_regular_file(path, ignored)) {
      std::fprintf(context.err, "corvane new: %s: no such file\n", path.c_str());
      return false;
    }
    if (auto why = ColonInName(path.string())) {
      std::fprintf(context.err, "corvane new: %s: %s\n", path.c_str(), why->c_str());
      return false;
    }
    files.push_back(path.string());
  }
  return true;
}

// What the plug-in will write must be writable: the names of the files
// and of the default target, and the project's name.
bool CheckNames(Context& context, Project& project) {
  const HostProject& p = project.record();
  std::optional<std::string> why = ControlCharacterIn(p.hp_Name);
  if (!why) why = BadTargetName(p.hp_Name);
  if (why) {
    // The name comes from the directory unless given; say how to give one.
    std::fprintf(context.err, "corvane new: the name \"%s\": %s (give another with --name)\n",
                 Visible(p.hp_Name).c_str(), why->c_str());
    return false;
  }
  for (HostFile* file : project.Files()) {
    if (auto bad = UnnameableFile(p.hp_Directory, file->hf_Path)) {
      std::fprintf(context.err, "corvane new: %s: %s\n", Visible(HostPathOf(file->hf_Path)).c_str(),
                   bad->c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

int RunNew(Context& context) {
  NewArgs a;
  if (int status = ParseArgs(context, a); status != kExitOk) return status;
  NewProjectSpec spec;
  if (!ParseProfile(a.profileText, spec.profile)) {
    std::fprintf(context.err, "corvane new: unknown profile \"%s\" (linux or amigaos)\n",
                 a.profileText.c_str());
    return kExitUsage;
  }
  std::error_code ignored;
  if (fs::exists(a.projectFile, ignored) && !a.force) {
    std::fprintf(context.err, "corvane new: %s exists; --force replaces it\n",
                 a.projectFile.c_str());
    return kExitUsage;
  }
  if (auto why = ColonInName(fs::absolute(a.dir, ignored).string())) {
    std::fprintf(context.err, "corvane new: %s: %s\n", a.dir.c_str(), why->c_str());
    return kExitUsage;
  }
  std::vector<std::string> files;
  if (!ResolveFiles(context, a, files)) return kExitUsage;
  spec.directory = AmigaPathOf(a.dir);
  spec.name = a.name;
  for (const std::string& file : files) spec.files.push_back(AmigaPathOf(file));

  std::unique_ptr<Host> host = StartHost(context);
  if (!host) return kExitUsage;
  std::string error;
  std::unique_ptr<Project> project = NewProject(*host, spec, error);
  if (!project) {
    std::fprintf(context.err, "corvane new: %s\n", error.c_str());
    return kExitUsage;
  }
  if (!CheckNames(context, *project)) return kExitUsage;
  HostProject& p = project->record();
  ChooseMakefileName(*host, context, p);
  if (!SaveProjectArg(*project, context, "new", a.projectFile)) return kExitFailed;
  std::fprintf(context.out, "Created %s: project \"%s\" with %zu files and %zu target(s)\n",
               a.projectFile.c_str(), p.hp_Name.c_str(), project->Files().size(),
               p.hp_Targets.size());
  return kExitOk;
}

}  // namespace corvane::cli
