// Builds in processes of their own at the same time: of different projects
// they keep apart, of the same project the second is refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>

#include "corvane/host/build_lock.h"
#include "corvane/paths/host_path.h"
#include "testsupport/corvane_process.h"
#include "testsupport/plugin_fixture.h"

namespace {

class BuildsTest : public ::testing::Test {
 protected:
  // A project whose program carries a version string of its own name.
  void MakeProject(const std::string& name) {
    tmp_.Write(name + "/main.c", "static const char version[] = \"$VER: " + name +
                                     " 1.0 (01.02.2024)\";\n"
                                     "int main(void) { return version[0] == 0; }\n");
    ASSERT_EQ(
        Run({"new", name + "/" + name + ".qpx", "--dir", tmp_.path() + "/" + name, "--name", name})
            .status,
        0);
  }
  testsupport::CorvaneRun Run(const std::vector<std::string>& args) {
    return testsupport::RunCorvane(args, tmp_.path(), tmp_.path() + "/config");
  }
  std::unique_ptr<testsupport::CorvaneProcess> Start(const std::string& name) {
    return std::make_unique<testsupport::CorvaneProcess>(
        std::vector<std::string>{"build", name + "/" + name + ".qpx"}, tmp_.path(),
        tmp_.path() + "/config");
  }

  testsupport::TempDir tmp_;
};

TEST_F(BuildsTest, BuildsOfTwoProjectsAtOnceEachShowTheirOwnVersionLine) {
  MakeProject("alpha");
  MakeProject("beta");
  for (const char* name : {"alpha", "beta"}) {
    testsupport::CorvaneRun first = Run({"build", std::string(name) + "/" + name + ".qpx"});
    ASSERT_EQ(first.status, 0) << first.out << first.err;
  }
  for (int round = 0; round < 10; ++round) {
    auto alpha = Start("alpha");
    auto beta = Start("beta");
    testsupport::CorvaneRun a = alpha->Finish();
    testsupport::CorvaneRun b = beta->Finish();
    EXPECT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(b.status, 0) << b.err;
    EXPECT_NE(a.out.find("alpha 1.0 (01.02.2024)"), std::string::npos) << a.out;
    EXPECT_EQ(a.out.find("beta 1.0"), std::string::npos) << a.out;
    EXPECT_NE(b.out.find("beta 1.0 (01.02.2024)"), std::string::npos) << b.out;
    EXPECT_EQ(b.out.find("alpha 1.0"), std::string::npos) << b.out;
  }
}

TEST_F(BuildsTest, ASecondBuildOfTheSameProjectIsRefusedWhileTheFirstRuns) {
  MakeProject("alpha");
  const std::string project = corvane::dos::ToAmigaDosPath(tmp_.path() + "/alpha/alpha.qpx");
  {
    // This process holds the lock as a running build's would.
    corvane::BuildLock running;
    std::string refusal;
    ASSERT_TRUE(running.Take(project, refusal)) << refusal;
    testsupport::CorvaneRun second = Run({"build", "alpha/alpha.qpx"});
    EXPECT_EQ(second.status, 2);
    EXPECT_EQ(second.err,
              "corvane build: alpha/alpha.qpx: a build of this project is already "
              "running (process " +
                  std::to_string(getpid()) + "); try again when it has finished\n");
    EXPECT_EQ(second.out, "");
    corvane::BuildLock again;
    EXPECT_FALSE(again.Take(project, refusal));
  }
  testsupport::CorvaneRun after = Run({"build", "alpha/alpha.qpx"});
  EXPECT_EQ(after.status, 0) << after.out << after.err;
}

}  // namespace
