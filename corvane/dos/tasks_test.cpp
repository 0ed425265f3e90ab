#include "corvane/dos/tasks.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "corvane/dos/temp_dir_for_test.h"
#include "corvane/paths/host_path.h"
#include "host/dos.h"

namespace corvane::dos {
namespace {

constexpr uint32_t kReady = 1u << 20;
constexpr uint32_t kOther = 1u << 21;

TEST(Tasks, SignalsBetweenThreads) {
  DosTask* parent = FindTask("");
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(FindTask(""), parent);
  CheckSignal(kReady | kOther | SIGBREAKF_CTRL_C, true);

  DosTask* worker = CreateNewProc("corvane test worker", 0, 0, [parent] {
    SignalTask(parent, kReady);
    return WaitSignal(SIGBREAKF_CTRL_C) == SIGBREAKF_CTRL_C ? 7 : 1;
  });
  ASSERT_NE(worker, nullptr);
  EXPECT_EQ(WaitSignal(kReady), kReady);
  EXPECT_EQ(FindTask("corvane test worker"), worker);  // waiting for the break
  SignalTask(worker, SIGBREAKF_CTRL_C);
  EXPECT_EQ(WaitTask(worker), 7);
  EXPECT_EQ(FindTask("corvane test worker"), nullptr);
}

TEST(Tasks, CheckSignalReadsAndClearsWithinTheMask) {
  DosTask* self = FindTask("");
  CheckSignal(~0u, true);
  SignalTask(self, kReady | kOther);
  EXPECT_EQ(CheckSignal(kReady, false), kReady);
  EXPECT_EQ(CheckSignal(kReady, true), kReady);
  EXPECT_EQ(CheckSignal(kReady | kOther, false), kOther);
  EXPECT_EQ(CheckSignal(~0u, true), kOther);
  EXPECT_EQ(CheckSignal(~0u, false), 0u);
}

TEST(Tasks, StartInTheCreatorsDirectory) {
  TempDir dir;
  const std::string saved = CurrentHostDir();
  SetCurrentHostDir(dir.Path());
  std::string seen;
  DosTask* task = CreateNewProc("corvane test dir", 4096, 0, [&] {
    seen = CurrentHostDir();
    return 0;
  });
  SetCurrentHostDir(saved);
  ASSERT_NE(task, nullptr);
  EXPECT_EQ(WaitTask(task), 0);
  EXPECT_EQ(seen, dir.Path());
}

TEST(Tasks, AnEntryThatThrowsFails) {
  DosTask* task = CreateNewProc("corvane test throw", 0, 0,
                                []() -> int32_t { throw std::runtime_error("no"); });
  ASSERT_NE(task, nullptr);
  EXPECT_EQ(WaitTask(task), RETURN_FAIL);
}

TEST(Tasks, WaitTaskOnlyForMadeTasks) {
  EXPECT_EQ(WaitTask(FindTask("")), -1);
  EXPECT_EQ(WaitTask(nullptr), -1);
}

}  // namespace
}  // namespace corvane::dos
