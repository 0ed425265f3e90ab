#include "corvane/cli/project_args.h"

#include <strings.h>

#include <unistd.h>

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

namespace {

constexpr int kLoadTries = 5;

std::string Holder(const char* command) {
  return "corvane " + std::string(command) + " (process " + std::to_string(getpid()) + ")";
}

void TakeEditLock(EditLock& lock, Context& context, const char* command, const std::string& arg) {
  lock.Take(AmigaPathOf(arg), Holder(command), [&](const std::string& other) {
    std::fprintf(context.err, "corvane %s: %s: waiting for %s to finish changing it\n", command,
                 arg.c_str(), other.empty() ? "another command" : other.c_str());
  });
}

}  // namespace

std::unique_ptr<Project> OpenProjectArg(Host& host, Context& context, const char* command,
                                        const std::string& arg, ProjectUse use) {
  EditLock lock;
  if (use == ProjectUse::kEdit) TakeEditLock(lock, context, command, arg);
  const std::string path = AmigaPathOf(arg);
  std::string error;
  std::vector<std::string> warnings;
  std::unique_ptr<Project> project;
  ProjectFileState state;
  // A save that lands while the file is read is read again.
  for (int tries = 0; tries < kLoadTries; ++tries) {
    state = StateOfProjectFile(path);
    warnings.clear();
    project = LoadProject(host, path, error, &warnings);
    if (!project || StateOfProjectFile(path) == state) break;
  }
  if (!project) {
    std::fprintf(context.err, "corvane %s: %s: %s\n", command, arg.c_str(), error.c_str());
    return nullptr;
  }
  project->fileState() = state;
  project->editLock() = std::move(lock);
  for (const std::string& warning : warnings) {
    std::fprintf(context.err, "corvane %s: %s: %s\n", command, arg.c_str(), warning.c_str());
  }
  host.app().ha_CurrentProject = &project->record();
  return project;
}

bool SaveProjectArg(Project& project, Context& context, const char* command,
                    const std::string& arg) {
  const std::string path = AmigaPathOf(arg);
  // A command that changes the project holds the lock already. One made
  // afresh waits for it; one that only read the project (a build) does not
  // wait for one that changes it: that one saves last and its change stays.
  EditLock forTheSave;
  std::optional<ProjectFileState>& read = project.fileState();
  const bool editing = project.editLock().taken();
  bool free = true;
  if (!editing && !read) TakeEditLock(forTheSave, context, command, arg);
  if (!editing && read) free = forTheSave.TryTake(path, Holder(command));
  if (!free || (read && StateOfProjectFile(path) != *read)) {
    if (!editing) {
      std::fprintf(context.err,
                   "corvane %s: another command changed %s while this one ran (or is "
                   "changing it now); its change is kept, and this command's own changes to "
                   "the project were not saved\n",
                   command, arg.c_str());
      return true;
    }
    std::fprintf(context.err,
                 "corvane %s: %s was changed by another program since it was read; nothing was "
                 "saved (run the command again)\n",
                 command, arg.c_str());
    return false;
  }
  std::string error;
  if (!SaveProject(project, path, error)) {
    std::fprintf(context.err, "corvane %s: %s\n", command, error.c_str());
    return false;
  }
  if (read) read = StateOfProjectFile(path);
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
