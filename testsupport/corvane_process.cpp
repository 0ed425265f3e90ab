/*
 * Runs corvane as a child process and gathers its exit status and both outputs. The constructor
 * sends standard output and error to two temporary files and spawns the program without waiting,
 * so several can run at once. Finish waits, then reads and removes the files; the destructor does
 * the same when nobody has called it. RunCorvane is both steps in one.
 */
#include "testsupport/corvane_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>

#include "testsupport/plugin_fixture.h"

extern char** environ;

namespace testsupport {

namespace {

// Sets apart the runs of one test process, while the process id in the file name sets apart test
// processes running side by side.
std::atomic<int> g_runs{0};

std::string ReadAndRemove(const std::string& path) {
  std::string text = ReadFile(path);
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  return text;
}

}  // namespace

CorvaneProcess::CorvaneProcess(const std::vector<std::string>& args, const std::string& dir,
                               const std::string& configDir) {
  const std::string stem =
      (std::filesystem::temp_directory_path() /
       ("corvane-run-" + std::to_string(getpid()) + "-" + std::to_string(g_runs.fetch_add(1))))
          .string();
  outPath_ = stem + ".out";
  errPath_ = stem + ".err";
  const std::string program = std::string(VENDRAL_PROGDIR) + "/corvane";
  // argv will point into these strings, so the vector must be complete before the pointers are
  // taken and must live until posix_spawn returns.
  std::vector<std::string> words = {program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  // The inherited entries of these two names are skipped below, so the child sees one value for
  // each.
  std::vector<std::string> variables = {"NO_COLOR=1", "CORVANE_CONFIG=" + configDir};
  for (char** entry = environ; *entry; ++entry) {
    if (std::strncmp(*entry, "NO_COLOR=", 9) != 0 &&
        std::strncmp(*entry, "CORVANE_CONFIG=", 15) != 0)
      variables.emplace_back(*entry);
  }
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath_.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath_.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  // A failed start leaves pid_ at -1: started() is then false and Finish returns status -1 with
  // empty texts.
  if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) {
    pid_ = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
}

CorvaneProcess::~CorvaneProcess() {
  if (pid_ > 0) Finish();
}

CorvaneRun CorvaneProcess::Finish() {
  CorvaneRun run;
  if (pid_ <= 0) return run;
  int status = 0;
  // A signal can interrupt the wait, which then has to be repeated.
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  // The child is reaped, so a second Finish or the destructor must not wait for this id again.
  pid_ = -1;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadAndRemove(outPath_);
  run.err = ReadAndRemove(errPath_);
  return run;
}

CorvaneRun RunCorvane(const std::vector<std::string>& args, const std::string& dir,
                      const std::string& configDir) {
  return CorvaneProcess(args, dir, configDir).Finish();
}

}  // namespace testsupport
