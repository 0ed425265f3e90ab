// echo, version, why, cd, redirections and unknown commands.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "testsupport/case_name.h"

#include "corvane/dos/dos_error.h"
#include "corvane/process/runner.h"
#include "corvane/process/test_support.h"

namespace corvane::process {
namespace {

using testing::RunCaptured;
using testing::ScratchDir;

class BuiltinsTest : public ::testing::Test {
 protected:
  ScratchDir dir_;
  Runner runner_;
};

struct EchoCase {
  const char* line;
  const char* printed;
};

class EchoTable : public BuiltinsTest, public ::testing::WithParamInterface<EchoCase> {};

std::string LineName(const ::testing::TestParamInfo<EchoCase>& info) {
  return testsupport::CaseName(info.param.line, info.index);
}

TEST_P(EchoTable, Prints) {
  const auto result = RunCaptured(runner_, GetParam().line);
  EXPECT_EQ(result.rc, 0);
  EXPECT_EQ(result.out, GetParam().printed);
  EXPECT_EQ(result.err, "");
}

INSTANTIATE_TEST_SUITE_P(Echo, EchoTable,
                         ::testing::Values(EchoCase{"echo hello   world", "hello world\n"},
                                           EchoCase{"ECHO \"a  b\" c", "a  b c\n"},
                                           EchoCase{"echo \"\"", "\n"}, EchoCase{"echo", "\n"},
                                           EchoCase{"echo no NOLINE newline", "no newline"},
                                           EchoCase{"echo \"NOLINE\"", "NOLINE\n"}),
                         LineName);

TEST_F(BuiltinsTest, VersionPrintsTheEmbeddedString) {
  const char content[] =
      "\x7f"
      "ELF\0junk\0$VER: name 1.2 (1.1.2020)\0tail";
  dir_.Write("prog", std::string(content, sizeof content - 1));
  for (const char* line :
       {"version TEST:prog", "Version prog FULL", "version \"prog\" file full"}) {
    const auto result = RunCaptured(runner_, line);
    EXPECT_EQ(result.rc, 0) << line;
    EXPECT_EQ(result.out, "name 1.2 (1.1.2020)\n") << line;
  }
}

TEST_F(BuiltinsTest, VersionFindsAStringAcrossReadChunks) {
  std::string content(65536 - 3, 'x');
  content += "$VER: late 2.0\r\nmore";
  dir_.Write("big", content);
  EXPECT_EQ(RunCaptured(runner_, "version big").out, "late 2.0\n");
}

TEST_F(BuiltinsTest, VersionFailsWithoutAString) {
  dir_.Write("plain", "no version here");
  auto result = RunCaptured(runner_, "version plain");
  EXPECT_EQ(result.rc, 20);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err, "");

  result = RunCaptured(runner_, "version missing");
  EXPECT_EQ(result.rc, 20);
  EXPECT_EQ(result.err, "missing: object not found\n");
  EXPECT_EQ(Runner::LastResult().error, ERROR_OBJECT_NOT_FOUND);

  result = RunCaptured(runner_, "version");
  EXPECT_EQ(result.rc, 0);
  EXPECT_NE(result.out, "");
}

TEST_F(BuiltinsTest, WhyExplainsTheLastFailure) {
  RunCaptured(runner_, "copy nothere elsewhere");
  EXPECT_EQ(RunCaptured(runner_, "why").out, "Last command failed because object not found\n");
  // why itself succeeded, so there is nothing left to explain.
  EXPECT_EQ(RunCaptured(runner_, "why").out, "The last command did not set a return code\n");
}

TEST_F(BuiltinsTest, WhyUsesTheGivenTexts) {
  Runner runner([](int32_t code) { return "code " + std::to_string(code); });
  RunCaptured(runner, "delete nothere");
  EXPECT_EQ(RunCaptured(runner, "why").out, "Last command failed because code 205\n");
}

TEST_F(BuiltinsTest, UnknownCommand) {
  const auto result = RunCaptured(runner_, "no-such-command-here arg");
  EXPECT_EQ(result.rc, 10);
  EXPECT_EQ(result.err, "no-such-command-here: Unknown command\n");
  EXPECT_EQ(Runner::LastResult().error, ERROR_OBJECT_NOT_FOUND);
  EXPECT_EQ(dos::IoErr(), ERROR_OBJECT_NOT_FOUND);
}

TEST_F(BuiltinsTest, ScriptOnlyCommandsAreRefusedOutsideScripts) {
  for (const char* line : {"failat 20", "if WARN", "endif", "quit 5"}) {
    EXPECT_EQ(RunCaptured(runner_, line).rc, 10) << line;
  }
}

TEST_F(BuiltinsTest, NothingToRunCannotStart) {
  for (const char* line : {"", "   ", "; just a comment"}) {
    EXPECT_EQ(RunCaptured(runner_, line).rc, -1) << line;
  }
}

TEST_F(BuiltinsTest, AReaderThatWentAwayDoesNotEndTheHost) {
  int fds[2];
  ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
  close(fds[0]);
  DosFile writeEnd;
  writeEnd.df_Fd = fds[1];
  RunOptions options;
  options.ro_Output = &writeEnd;
  EXPECT_EQ(runner_.Run("echo nobody reads this", options), 0);
  close(fds[1]);
}

TEST_F(BuiltinsTest, CdChangesTheCallingThreadsDirectory) {
  dir_.Write("sub/file", "x");
  EXPECT_EQ(RunCaptured(runner_, "cd Sub").rc, 0);  // names ignore case
  EXPECT_EQ(dos::CurrentHostDir(), dir_ / "sub");
  EXPECT_EQ(RunCaptured(runner_, "cd").out, dos::ToAmigaDosPath(dir_ / "sub") + "\n");
  EXPECT_EQ(RunCaptured(runner_, "cd /").rc, 0);
  EXPECT_EQ(dos::CurrentHostDir(), dir_.Path());

  const auto result = RunCaptured(runner_, "cd nowhere");
  EXPECT_EQ(result.rc, 20);
  EXPECT_EQ(result.err, "nowhere: object not found\n");
  EXPECT_EQ(RunCaptured(runner_, "cd sub/file").rc, 20);
  EXPECT_EQ(dos::CurrentHostDir(), dir_.Path());
}

TEST_F(BuiltinsTest, Redirections) {
  EXPECT_EQ(RunCaptured(runner_, "echo one >TEST:out").out, "");
  EXPECT_EQ(RunCaptured(runner_, ">>out echo two").rc, 0);
  EXPECT_EQ(dir_.Read("out"), "one\ntwo\n");
  EXPECT_EQ(RunCaptured(runner_, "echo gone >NIL:").out, "");

  dir_.Write("in", "from a file\n");
  EXPECT_EQ(RunCaptured(runner_, "cat <in").out, "from a file\n");

  const auto result = RunCaptured(runner_, "cat <missing");
  EXPECT_EQ(result.rc, 20);
  EXPECT_EQ(result.err, "missing: object not found\n");
  EXPECT_EQ(RunCaptured(runner_, "echo >").rc, 10);
}

}  // namespace
}  // namespace corvane::process
