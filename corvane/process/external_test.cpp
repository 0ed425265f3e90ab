// Programs started by the runner: return codes, arguments, streams and
// the directory they start in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "corvane/process/runner.h"
#include "corvane/process/test_support.h"

namespace corvane::process {
namespace {

using testing::RunCaptured;
using testing::RunMerged;
using testing::ScratchDir;

class ExternalTest : public ::testing::Test {
 protected:
  ScratchDir dir_;
  Runner runner_;
};

TEST_F(ExternalTest, ExitStatusIsTheReturnCode) {
  EXPECT_EQ(RunCaptured(runner_, "sh -c \"exit 7\"").rc, 7);
  // The small failure codes of Unix programs are errors in AmigaDOS terms.
  EXPECT_EQ(RunCaptured(runner_, "sh -c \"exit 1\"").rc, 10);
  EXPECT_EQ(RunCaptured(runner_, "sh -c \"exit 4\"").rc, 10);
  EXPECT_EQ(RunCaptured(runner_, "sh -c \"exit 0\"").rc, 0);
  EXPECT_EQ(RunCaptured(runner_, "sh -c \"kill -TERM $$\"").rc, 20);
}

TEST_F(ExternalTest, ArgumentsArriveUnchanged) {
  dir_.Write("args.sh", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done\n", 0755);
  const auto result = RunCaptured(
      runner_,
      "TEST:args.sh \"a  b\" \"*\"q*\"\" \";\" x;y \"$(touch made1)\" \"`touch made2`\" "
      "$(touch made3) 'single' $HOME \"\" \"back\\slash\" \"&& exit 3\" |");
  EXPECT_EQ(result.rc, 0);
  EXPECT_THAT(result.out, ::testing::StrEq("a  b\n\"q\"\n;\nx;y\n$(touch made1)\n`touch made2`\n"
                                           "$(touch\nmade3)\n'single'\n$HOME\n\nback\\slash\n"
                                           "&& exit 3\n|\n"));
  EXPECT_FALSE(dir_.Exists("made1"));
  EXPECT_FALSE(dir_.Exists("made2"));
  EXPECT_FALSE(dir_.Exists("made3)"));
}

TEST_F(ExternalTest, ProgramLookup) {
  // No SDK: assign holds a real make, so the file part is found on $PATH.
  EXPECT_EQ(RunCaptured(runner_, "SDK:c/sh -c \"exit 6\"").rc, 6);

  dir_.Write("c/mytool", "#!/bin/sh\nexit 7\n", 0755);
  dos::SetAssign("C", {dir_ / "c"});
  EXPECT_EQ(RunCaptured(runner_, "mytool").rc, 7);
  dos::SetAssign("C", {});
  EXPECT_EQ(RunCaptured(runner_, "mytool").rc, 10);

  // Present but not executable, and nothing of that name on $PATH.
  dir_.Write("notrunnable-xyz", "#!/bin/sh\nexit 0\n", 0644);
  const auto result = RunCaptured(runner_, "TEST:notrunnable-xyz");
  EXPECT_EQ(result.rc, 10);
  EXPECT_EQ(result.err, "TEST:notrunnable-xyz: Unknown command\n");
}

TEST_F(ExternalTest, ErrorsGoWithOutputUnlessSeparate) {
  const char* line = "sh -c \"echo out; echo err >&2\"";
  EXPECT_EQ(RunMerged(runner_, line).out, "out\nerr\n");
  const auto separate = RunCaptured(runner_, line);
  EXPECT_EQ(separate.out, "out\n");
  EXPECT_EQ(separate.err, "err\n");
}

TEST_F(ExternalTest, BufferedOutputComesFirst) {
  testing::CapturedStream out;
  out.File()->df_WriteBuffer = "before\n";
  RunOptions options;
  options.ro_Output = out.File();
  EXPECT_EQ(runner_.Run("sh -c \"echo after\"", options), 0);
  EXPECT_EQ(out.Text(), "before\nafter\n");
}

// Each thread has its own current directory; programs start in it.
TEST_F(ExternalTest, ProgramsStartInTheThreadsDirectory) {
  dir_.Write("one/.keep", "");
  dir_.Write("two/.keep", "");
  std::string seen[2];
  auto work = [&](int index, const char* sub) {
    dos::SetCurrentHostDir(dir_ / sub);
    seen[index] = RunCaptured(runner_, "sh -c pwd").out;
  };
  std::thread first(work, 0, "one");
  std::thread second(work, 1, "two");
  first.join();
  second.join();
  EXPECT_EQ(seen[0], dir_ / "one" + "\n");
  EXPECT_EQ(seen[1], dir_ / "two" + "\n");
  EXPECT_EQ(RunCaptured(runner_, "sh -c pwd").out, dir_.Path() + "\n");
}

}  // namespace
}  // namespace corvane::process
