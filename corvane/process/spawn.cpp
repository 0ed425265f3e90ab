#include "corvane/process/spawn.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

#include "host/dos.h"

extern char** environ;

namespace corvane::process {

namespace {

// A host may ignore or catch these; a started program gets the defaults.
constexpr int kDefaultSignals[] = {SIGINT,  SIGQUIT, SIGPIPE, SIGTERM, SIGHUP,  SIGCHLD,
                                   SIGTSTP, SIGTTIN, SIGTTOU, SIGUSR1, SIGUSR2, SIGALRM};

class SpawnSetup {
 public:
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions_);
    posix_spawnattr_init(&attributes_);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions_);
    posix_spawnattr_destroy(&attributes_);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  // 0 or an errno.
  int Prepare(const ChildStreams& streams, const std::string& workDir) {
    int err = 0;
    if (!err) err = posix_spawn_file_actions_adddup2(&actions_, streams.in, 0);
    if (!err) err = posix_spawn_file_actions_adddup2(&actions_, streams.out, 1);
    if (!err) err = posix_spawn_file_actions_adddup2(&actions_, streams.err, 2);
    // Descriptors opened elsewhere without close-on-exec stay behind.
    if (!err) err = posix_spawn_file_actions_addclosefrom_np(&actions_, 3);
    if (!err && !workDir.empty()) {
      err = posix_spawn_file_actions_addchdir_np(&actions_, workDir.c_str());
    }
    sigset_t mask;
    sigemptyset(&mask);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int sig : kDefaultSignals) sigaddset(&defaults, sig);
    if (!err) {
      err = posix_spawnattr_setflags(
          &attributes_, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    if (!err) err = posix_spawnattr_setpgroup(&attributes_, 0);
    if (!err) err = posix_spawnattr_setsigmask(&attributes_, &mask);
    if (!err) err = posix_spawnattr_setsigdefault(&attributes_, &defaults);
    return err;
  }

  const posix_spawn_file_actions_t* Actions() const { return &actions_; }
  const posix_spawnattr_t* Attributes() const { return &attributes_; }

 private:
  posix_spawn_file_actions_t actions_;
  posix_spawnattr_t attributes_;
};

int32_t WaitForExit(pid_t pid, JobControl* job) {
  // Look without reaping first: until it is reaped the group id cannot be
  // reused, so a late break cannot hit some other process.
  siginfo_t info{};
  while (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
  }
  if (job) job->ProgramEnding();
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return RETURN_FAIL;
  }
  if (!WIFEXITED(status)) return RETURN_FAIL;
  // Programs here fail with small codes (gcc 1, make 2) where AmigaDOS
  // ones say RETURN_ERROR; 5 and up already speak AmigaDOS.
  int code = WEXITSTATUS(status);
  return code > 0 && code < RETURN_WARN ? RETURN_ERROR : code;
}

}  // namespace

int32_t RunProgram(const std::string& path, const std::vector<std::string>& argv,
                   const ChildStreams& streams, const std::string& workDir, JobControl* job,
                   int& startError) {
  SpawnSetup setup;
  startError = setup.Prepare(streams, workDir);
  if (startError != 0) return -1;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  startError =
      posix_spawn(&pid, path.c_str(), setup.Actions(), setup.Attributes(), args.data(), environ);
  if (startError != 0) return -1;
  if (job) job->ProgramStarted(pid);
  return WaitForExit(pid, job);
}

}  // namespace corvane::process
