// wbstartupctrl and the WBStartup preferences program.
#include <gtest/gtest.h>

#include "corvane/paths/assigns.h"
#include "corvane/process/runner.h"
#include "corvane/process/test_support.h"

namespace corvane::process {
namespace {

using testing::RunCaptured;
using testing::ScratchDir;

TEST(WBStartupTest, AddsOnceListsAndRemoves) {
  ScratchDir dir;
  dos::SetAssign("ENVARC", std::vector<std::string>{dir.Path()});
  Runner runner;
  auto added = RunCaptured(runner, "wbstartupctrl ADD \"my project.qpx\" quiet");
  EXPECT_EQ(added.out, "") << added.err;
  EXPECT_NE(RunCaptured(runner, "wbstartupctrl add \"MY PROJECT.qpx\"").out.find("already listed"),
            std::string::npos);
  std::string listed = RunCaptured(runner, "wbstartupctrl LIST").out;
  EXPECT_NE(listed.find("my project.qpx\n"), std::string::npos) << listed;
  EXPECT_EQ(listed.find('\n'), listed.size() - 1) << "listed once: " << listed;
  EXPECT_NE(RunCaptured(runner, "Sys:Prefs/WBStartup").out.find("my project.qpx"),
            std::string::npos);
  RunCaptured(runner, "wbstartupctrl REMOVE \"my project.qpx\" QUIET");
  EXPECT_EQ(RunCaptured(runner, "wbstartupctrl LIST").out, "");
  EXPECT_NE(RunCaptured(runner, "wbstartupctrl").rc, 0);
  dos::SetAssign("ENVARC", std::vector<std::string>{});
}

}  // namespace
}  // namespace corvane::process
