// Scripts run through "execute": fail levels, conditions, why and cd.
#include <gtest/gtest.h>

#include "corvane/process/runner.h"
#include "corvane/process/test_support.h"

namespace corvane::process {
namespace {

using testing::RunMerged;
using testing::ScratchDir;

class ScriptTest : public ::testing::Test {
 protected:
  // Output and errors in one stream, in the order they were written.
  testing::RunResult Execute(const std::string& script) {
    dir_.Write("script", script);
    return RunMerged(runner_, "execute TEST:script");
  }

  ScratchDir dir_;
  Runner runner_;
};

TEST_F(ScriptTest, CustomRuleGoesOnPastAFailure) {
  dir_.Write("sys/C/.keep", "");
  dos::SetAssign("SYS", {dir_ / "sys"});
  const auto result = Execute(
      "failat 21\n"
      "echo Running commands from Custom rule: install\n"
      "echo \"\"\n"
      "\n"
      "echo copy prog SYS:C/\n"
      "copy prog SYS:C/\n"
      "if WARN\n"
      "  why\n"
      "endif\n"
      "\n");
  dos::SetAssign("SYS", {});
  EXPECT_EQ(result.out,
            "Running commands from Custom rule: install\n"
            "\n"
            "copy prog SYS:C/\n"
            "prog: object not found\n"
            "Last command failed because object not found\n");
  EXPECT_EQ(result.rc, 0);  // why was the last command, and it succeeded
}

TEST_F(ScriptTest, StopsAtTheFailLevel) {
  auto result = Execute("echo first\nnosuchcommand-xyz\necho never\n");
  EXPECT_EQ(result.rc, 10);
  EXPECT_EQ(result.out,
            "first\nnosuchcommand-xyz: Unknown command\nnosuchcommand-xyz failed returncode 10\n");

  result = Execute("FAILAT 8\nsh -c \"exit 7\"\necho seven\nsh -c \"exit 8\"\necho never\n");
  EXPECT_EQ(result.rc, 8);
  EXPECT_EQ(result.out, "seven\nsh failed returncode 8\n");
}

TEST_F(ScriptTest, EndsWithTheLastReturnCode) {
  EXPECT_EQ(Execute("; comment\n  ; indented comment\nsh -c \"exit 5\"\n").rc, 5);
  EXPECT_EQ(Execute("sh -c \"exit 5\"\nif warn\nendif\n").rc, 5);
  EXPECT_EQ(Execute("echo a\r\nquit 7\r\necho never\r\n").rc, 7);
  EXPECT_EQ(Execute("").rc, 0);
}

TEST_F(ScriptTest, Conditions) {
  dir_.Write("present", "");
  const auto result = Execute(
      "sh -c \"exit 5\"\n"
      "if WARN\n"
      "  echo warn\n"
      "  if ERROR\n"
      "    echo error\n"
      "  else\n"
      "    echo not error\n"
      "    quit 3\n"
      "  endif\n"
      "else\n"
      "  echo no warn\n"
      "endif\n");
  EXPECT_EQ(result.out, "warn\nnot error\n");
  EXPECT_EQ(result.rc, 3);

  const auto more = Execute(
      "if NOT FAIL\n echo not fail\nendif\n"
      "if EXISTS present\n echo exists\nendif\n"
      "if not exists missing\n echo missing\nendif\n"
      "if ERROR\n if WARN\n  echo nested in false\n endif\n quit 9\nelse\n echo else\nendif\n"
      "if a EQ A\n echo equal\nendif\n");
  EXPECT_EQ(more.out, "not fail\nexists\nmissing\nelse\nequal\n");
  EXPECT_EQ(more.rc, 0);
}

TEST_F(ScriptTest, RedirectionInsideAScript) {
  const auto result = Execute("echo to file >TEST:f\necho to script\n");
  EXPECT_EQ(result.out, "to script\n");
  EXPECT_EQ(dir_.Read("f"), "to file\n");
}

TEST_F(ScriptTest, CdLastsUntilTheScriptEnds) {
  dir_.Write("sub/.keep", "");
  const auto result = Execute("cd sub\nsh -c pwd\n");
  EXPECT_EQ(result.out, dir_ / "sub" + "\n");
  EXPECT_EQ(dos::CurrentHostDir(), dir_.Path());
}

TEST_F(ScriptTest, MissingScript) {
  const auto result = RunMerged(runner_, "execute TEST:none");
  EXPECT_EQ(result.rc, 20);
  EXPECT_EQ(result.out, "TEST:none: object not found\n");
}

TEST_F(ScriptTest, AScriptExecutingItselfFails) {
  const auto result = Execute("execute TEST:script\n");
  EXPECT_EQ(result.rc, 20);
  EXPECT_NE(result.out.find("script: too many levels\n"), std::string::npos);
}

TEST_F(ScriptTest, NestedScriptFailureStopsTheOuterOne) {
  dir_.Write("inner", "sh -c \"exit 12\"\n");
  const auto result = Execute("execute inner\necho never\n");
  EXPECT_EQ(result.rc, 12);
  EXPECT_EQ(result.out, "sh failed returncode 12\nexecute failed returncode 12\n");
}

}  // namespace
}  // namespace corvane::process
