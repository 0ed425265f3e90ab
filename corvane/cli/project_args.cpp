#include "corvane/cli/project_args.h"

#include <strings.h>

#include <filesystem>

#include "corvane/host/project_file.h"
#include "corvane/paths/host_path.h"

namespace corvane::cli {

std::string AmigaPathOf(const std::string& hostPath) {
  std::error_code ignored;
  std::filesystem::path absolute = std::filesystem::absolute(hostPath, ignored);
  return dos::ToAmigaDosPath(absolute.lexically_normal().string());
}

std::string HostPathOf(const std::string& amigaPath) {
  return dos::ToHostPath(amigaPath);
}

HostFile* FindFileArg(Project& project, const std::string& which) {
  for (HostFile* candidate : project.Files()) {
    const std::string& path = candidate->hf_Path;
    if (strcasecmp(path.c_str(), which.c_str()) == 0) return candidate;
    if (path.size() <= which.size() || which.empty()) continue;
    const size_t start = path.size() - which.size();
    if (strcasecmp(path.c_str() + start, which.c_str()) == 0 &&
        (path[start - 1] == '/' || path[start - 1] == ':')) {
      return candidate;
    }
  }
  return nullptr;
}

std::unique_ptr<Project> OpenProjectArg(Host& host, Context& context, const char* command,
                                        const std::string& arg) {
  std::string error;
  std::vector<std::string> warnings;
  std::unique_ptr<Project> project = LoadProject(host, AmigaPathOf(arg), error, &warnings);
  if (!project) {
    std::fprintf(context.err, "corvane %s: %s: %s\n", command, arg.c_str(), error.c_str());
    return nullptr;
  }
  for (const std::string& warning : warnings) {
    std::fprintf(context.err, "corvane %s: %s: %s\n", command, arg.c_str(), warning.c_str());
  }
  host.app().ha_CurrentProject = &project->record();
  return project;
}

bool SaveProjectArg(Project& project, Context& context, const char* command,
                    const std::string& arg) {
  std::string error;
  if (!SaveProject(project, AmigaPathOf(arg), error)) {
    std::fprintf(context.err, "corvane %s: %s\n", command, error.c_str());
    return false;
  }
  return true;
}

InProjectDirectory::InProjectDirectory(DosServices& dos, const std::string& dir) : dos_(dos) {
  lock_ = dos_.Lock(dir, SHARED_LOCK);
  if (lock_) old_ = dos_.CurrentDir(lock_);
}

InProjectDirectory::~InProjectDirectory() {
  if (!lock_) return;
  dos_.CurrentDir(old_);
  dos_.UnLock(lock_);
}

}  // namespace corvane::cli
