// corvane new: a project made from a directory of C sources.
#include "corvane/cli/project_args.h"
#include "corvane/host/project_file.h"
#include "corvane/host/project_new.h"

namespace corvane::cli {

int RunNew(Context& context) {
  std::string projectFile, dir, name, profileText = "linux";
  std::vector<std::string> files;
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
      ok = value(dir);
    } else if (arg == "--name") {
      ok = value(name);
    } else if (arg == "--profile") {
      ok = value(profileText);
    } else if (!arg.empty() && arg[0] == '-') {
      std::fprintf(context.err, "corvane new: unknown option %s\n", arg.c_str());
      return kExitUsage;
    } else if (projectFile.empty()) {
      projectFile = arg;
    } else {
      files.push_back(arg);
    }
    if (!ok) {
      std::fprintf(context.err, "corvane new: %s needs a value\n", arg.c_str());
      return kExitUsage;
    }
  }
  NewProjectSpec spec;
  if (projectFile.empty() || dir.empty()) {
    std::fprintf(context.err,
                 "usage: corvane new PROJECT.qpx --dir DIR [--name NAME] "
                 "[--profile linux|amigaos] [FILES...]\n");
    return kExitUsage;
  }
  if (!ParseProfile(profileText, spec.profile)) {
    std::fprintf(context.err, "corvane new: unknown profile \"%s\" (linux or amigaos)\n",
                 profileText.c_str());
    return kExitUsage;
  }
  spec.directory = AmigaPathOf(dir);
  spec.name = name;
  for (const std::string& file : files) spec.files.push_back(AmigaPathOf(file));

  std::unique_ptr<Host> host = StartHost(context);
  if (!host) return kExitUsage;
  std::string error;
  std::unique_ptr<Project> project = NewProject(*host, spec, error);
  if (!project) {
    std::fprintf(context.err, "corvane new: %s\n", error.c_str());
    return kExitUsage;
  }
  if (!SaveProjectArg(*project, context, "new", projectFile)) return kExitFailed;
  const HostProject& p = project->record();
  std::fprintf(context.out, "Created %s: project \"%s\" with %zu files and %zu target(s)\n",
               projectFile.c_str(), p.hp_Name.c_str(), project->Files().size(),
               p.hp_Targets.size());
  return kExitOk;
}

}  // namespace corvane::cli
