// Git.VCSPlugin: a version-control plug-in of the stand-in host that
// answers through git. Update pulls the project's work tree (fast-forward
// only); commit asks for a message and commits the file alone. git is
// started with its arguments as a list, never through a shell.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "corvane/dos/dos_lock.h"
#include "host/dos.h"
#include "host/host_services.h"
#include "host/vcs.h"

extern char** environ;

namespace {

constexpr uint32_t kLibraryVersion = 53;
constexpr size_t kMessageSize = 1024;
constexpr const char* kTitle = "Git";

struct GitPlugin {
  VcsPlugin iface{};
  ExecServices* exec = nullptr;
  Library* hostLibrary = nullptr;
  Library* dosLibrary = nullptr;
  HostServices* host = nullptr;
  DosServices* dos = nullptr;
};

bool GitOnPath() {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::string candidate = dirs.substr(start, end - start) + "/git";
    if (end > start && access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// Runs git with the arguments; its output and errors into output. The exit
// status, or -1 when it could not start.
int RunGit(const std::vector<std::string>& args, std::string& output) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", 0, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  std::vector<char*> argv;
  std::vector<std::string> words = {"git"};
  words.insert(words.end(), args.begin(), args.end());
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int started = posix_spawnp(&pid, "git", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (started != 0) {
    close(pipeEnds[0]);
    return -1;
  }
  char buffer[4096];
  ssize_t got = 0;
  while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) output.append(buffer, got);
  close(pipeEnds[0]);
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Tell(GitPlugin* git, HostApp* app, const std::string& text) {
  git->host->ShowRequester(app, kTitle, text.c_str(), "O_K", git->host->MainWindow(app), REQ_INFO);
}

uint32_t GetAttrs(VcsPlugin* /*self*/, const TagItem* tags) {
  uint32_t known = 0;
  const uint32_t answer = GitOnPath() ? 1 : 0;
  for (const TagItem* tag = tags; tag && tag->ti_Tag != TAG_DONE; ++tag) {
    if (tag->ti_Tag != VCSA_Commit && tag->ti_Tag != VCSA_Update) continue;
    if (tag->ti_Data) *reinterpret_cast<uint32_t*>(tag->ti_Data) = answer;
    ++known;
  }
  return known;
}

int32_t Request(VcsPlugin* self, const uintptr_t* words) {
  auto* git = static_cast<GitPlugin*>(self->vp_Data);
  auto* directory = reinterpret_cast<DosLock*>(words[0]);
  auto* files = reinterpret_cast<NodeList*>(words[3]);
  auto* app = reinterpret_cast<HostApp*>(words[5]);
  if (!directory || !files || files->empty()) return 0;
  const std::string dir = directory->dl_HostPath;

  std::string output;
  if (RunGit({"-C", dir, "rev-parse", "--is-inside-work-tree"}, output) != 0) {
    Tell(git, app, "The project is not in a git work tree:\n" + dir);
    return 0;
  }
  output.clear();
  int status = -1;
  if (words[1] == VCS_UPDATE) {
    status = RunGit({"-C", dir, "pull", "--ff-only"}, output);
  } else if (words[1] == VCS_COMMIT) {
    const std::string& path = files->front().Text();
    DosLock* lock = git->dos->Lock(path, SHARED_LOCK);
    if (!lock) {
      Tell(git, app, "The file is not there:\n" + path);
      return 0;
    }
    const std::string file = lock->dl_HostPath;
    git->dos->UnLock(lock);
    std::string message;
    const std::string body = "The commit message for\n" + path;
    if (git->host->StringRequest(app, kTitle, body.c_str(), "_Commit|_Cancel",
                                 git->host->MainWindow(app), message, kMessageSize) != 1 ||
        message.empty()) {
      return 0;
    }
    status = RunGit({"-C", dir, "add", "--", file}, output);
    if (status == 0) status = RunGit({"-C", dir, "commit", "-m", message, "--", file}, output);
  } else {
    return 0;
  }
  if (status < 0) output = "git could not be started.";
  Tell(git, app, output);
  return status == 0 ? 1 : 0;
}

void Free(GitPlugin* git) {
  if (git->host) git->exec->DropInterface(git->host);
  if (git->dos) git->exec->DropInterface(git->dos);
  if (git->hostLibrary) git->exec->CloseLibrary(git->hostLibrary);
  if (git->dosLibrary) git->exec->CloseLibrary(git->dosLibrary);
  delete git;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) VcsPlugin* CorvaneVcsInit(ExecServices* exec) {
  if (!exec) return nullptr;
  auto* git = new GitPlugin;
  git->exec = exec;
  git->hostLibrary = exec->OpenLibrary("corvane.library", kLibraryVersion);
  git->dosLibrary = exec->OpenLibrary("dos.library", kLibraryVersion);
  if (git->hostLibrary) {
    git->host = static_cast<HostServices*>(exec->GetInterface(git->hostLibrary, "main", 1));
  }
  if (git->dosLibrary) {
    git->dos = static_cast<DosServices*>(exec->GetInterface(git->dosLibrary, "main", 1));
  }
  if (!git->host || !git->dos) {
    Free(git);
    return nullptr;
  }
  git->iface.vp_Data = git;
  git->iface.vp_GetAttrs = GetAttrs;
  git->iface.vp_Request = Request;
  return &git->iface;
}

extern "C" __attribute__((visibility("default"))) void CorvaneVcsExpunge(VcsPlugin* plugin) {
  if (plugin) Free(static_cast<GitPlugin*>(plugin->vp_Data));
}
