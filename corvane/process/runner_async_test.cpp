// RunAsync, Find, Signal, Wait and ro_OnExit.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "corvane/process/runner.h"
#include "corvane/process/test_support.h"

namespace corvane::process {
namespace {

using testing::ScratchDir;

// Both ends of a pipe, the write end wrapped the way CreatePipe wraps it.
class Pipe {
 public:
  Pipe() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) == 0) {
      readFd_ = fds[0];
      writeEnd_.df_Fd = fds[1];
    }
  }
  ~Pipe() {
    CloseWriteEnd();
    if (readFd_ >= 0) close(readFd_);
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  DosFile* WriteEnd() { return &writeEnd_; }
  int ReadFd() const { return readFd_; }
  void CloseWriteEnd() {
    if (writeEnd_.df_Fd >= 0) close(writeEnd_.df_Fd);
    writeEnd_.df_Fd = -1;
  }
  // Everything until every writer has closed its end.
  std::string ReadAll() {
    std::string text;
    char buffer[256];
    ssize_t got;
    while ((got = read(readFd_, buffer, sizeof buffer)) > 0) text.append(buffer, got);
    return text;
  }

 private:
  int readFd_ = -1;
  DosFile writeEnd_;
};

class RunnerAsyncTest : public ::testing::Test {
 protected:
  ScratchDir dir_;
  Runner runner_;
};

TEST_F(RunnerAsyncTest, OutputIntoAPipe) {
  for (const char* line : {"echo hello", "sh -c \"echo hello\""}) {
    Pipe pipe;
    RunOptions options;
    options.ro_Output = pipe.WriteEnd();
    DosProcess* process = runner_.RunAsync(line, options);
    ASSERT_NE(process, nullptr) << line;
    // The runner holds its own copy; ours can go at once.
    pipe.CloseWriteEnd();
    EXPECT_EQ(pipe.ReadAll(), "hello\n") << line;
    EXPECT_EQ(runner_.Wait(process), 0) << line;
  }
}

TEST_F(RunnerAsyncTest, NothingToRunStartsNothing) {
  EXPECT_EQ(runner_.RunAsync("  ; comment", RunOptions()), nullptr);
  EXPECT_EQ(runner_.Wait(nullptr), -1);
}

TEST_F(RunnerAsyncTest, BreakStopsAProgram) {
  Pipe pipe;
  std::atomic<int> calls{0};
  std::promise<int32_t> exitCode;
  RunOptions options;
  options.ro_Name = "sleeper";
  options.ro_Output = pipe.WriteEnd();
  options.ro_OnExit = [&](int32_t rc) {
    if (calls++ == 0) exitCode.set_value(rc);
  };
  DosProcess* process = runner_.RunAsync("sh -c \"echo started; exec sleep 30\"", options);
  ASSERT_NE(process, nullptr);
  pipe.CloseWriteEnd();
  EXPECT_EQ(runner_.Find("sleeper"), process);
  EXPECT_EQ(runner_.Find("other"), nullptr);

  char line[8] = {};
  ASSERT_EQ(read(pipe.ReadFd(), line, 8), 8);  // the program runs
  runner_.Signal(process, SIGBREAKF_CTRL_C);
  EXPECT_EQ(exitCode.get_future().get(), 20);
  EXPECT_EQ(runner_.Find("sleeper"), nullptr);  // ended, though not yet waited for
  EXPECT_EQ(runner_.Wait(process), 20);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(pipe.ReadAll(), "");  // nothing printed after the break
}

TEST_F(RunnerAsyncTest, BreakStopsAScriptAtTheNextCommand) {
  dir_.Write("long", "echo before\nsleep 30\necho after\n");
  testing::CapturedStream out;
  std::promise<void> ended;
  RunOptions options;
  options.ro_Output = out.File();
  options.ro_OnExit = [&](int32_t) { ended.set_value(); };
  DosProcess* process = runner_.RunAsync("execute long", options);
  ASSERT_NE(process, nullptr);
  // Once "before" is out, the script is at or in "sleep 30".
  while (out.Text().empty()) std::this_thread::yield();
  runner_.Signal(process, SIGBREAKF_CTRL_C);
  ended.get_future().wait();
  EXPECT_EQ(runner_.Wait(process), 20);
  EXPECT_EQ(out.Text(), "before\n***Break\n");
}

TEST_F(RunnerAsyncTest, StartsInTheCallersDirectory) {
  dir_.Write("sub/.keep", "");
  dos::SetCurrentHostDir(dir_ / "sub");
  testing::CapturedStream out;
  RunOptions options;
  options.ro_Output = out.File();
  DosProcess* process = runner_.RunAsync("cd", options);
  ASSERT_NE(process, nullptr);
  EXPECT_EQ(runner_.Wait(process), 0);
  EXPECT_EQ(out.Text(), dos::ToAmigaDosPath(dir_ / "sub") + "\n");
}

TEST_F(RunnerAsyncTest, WaitFromItsOwnExitCallback) {
  std::promise<DosProcess*> handle;
  std::promise<int32_t> waited;
  testing::CapturedStream out;
  RunOptions options;
  options.ro_Output = out.File();
  options.ro_OnExit = [&](int32_t) { waited.set_value(runner_.Wait(handle.get_future().get())); };
  DosProcess* process = runner_.RunAsync("sh -c \"exit 6\"", options);
  ASSERT_NE(process, nullptr);
  handle.set_value(process);
  EXPECT_EQ(waited.get_future().get(), 6);
}

TEST_F(RunnerAsyncTest, DestroyingTheRunnerStopsWhatRuns) {
  auto runner = std::make_unique<Runner>();
  testing::CapturedStream out;
  RunOptions options;
  options.ro_Output = out.File();
  ASSERT_NE(runner->RunAsync("sleep 30", options), nullptr);
  runner.reset();  // must neither hang for 30 s nor leak the handle
}

}  // namespace
}  // namespace corvane::process
