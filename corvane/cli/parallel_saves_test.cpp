// Saves of one project by several corvane processes at once, and saves of
// a project file the user keeps with its own mode or behind a link.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "testsupport/corvane_process.h"
#include "testsupport/plugin_fixture.h"

namespace {

namespace fs = std::filesystem;

using testsupport::ReadFile;

class SavesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tmp_.Write("src/main.c", "int main(void) { return 0; }\n");
    ASSERT_EQ(Run({"new", "p.qpx", "--dir", tmp_.path() + "/src"}).status, 0);
  }
  testsupport::CorvaneRun Run(const std::vector<std::string>& args) {
    return testsupport::RunCorvane(args, tmp_.path(), tmp_.path() + "/config");
  }
  std::string Project() { return ReadFile(tmp_.path() + "/p.qpx"); }
  // What is in the directory besides the project and its sources.
  std::set<std::string> Extra() {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(tmp_.path())) {
      std::string name = entry.path().filename().string();
      if (name != "p.qpx" && name != "src" && name != "config" && name != "real")
        names.insert(name);
    }
    return names;
  }

  testsupport::TempDir tmp_;
};

TEST_F(SavesTest, SavesSideBySideEachLeaveOneWritersWholeFile) {
  constexpr int kWriters = 4;
  constexpr int kRounds = 12;
  // What each writer's save looks like when it runs alone.
  std::vector<std::string> whole;
  for (int writer = 0; writer < kWriters; ++writer) {
    ASSERT_EQ(Run({"set", "p.qpx", "switches=-DWRITER=" + std::to_string(writer)}).status, 0);
    whole.push_back(Project());
  }
  std::atomic<int> failures{0};
  std::vector<std::thread> writers;
  for (int writer = 0; writer < kWriters; ++writer) {
    writers.emplace_back([&, writer] {
      for (int round = 0; round < kRounds; ++round) {
        testsupport::CorvaneRun run =
            Run({"set", "p.qpx", "switches=-DWRITER=" + std::to_string(writer)});
        if (run.status != 0) {
          ++failures;
          ADD_FAILURE() << run.err;
        }
      }
    });
  }
  std::atomic<bool> done{false};
  std::set<std::string> seen;
  std::thread reader([&] {
    while (!done) seen.insert(Project());
  });
  for (std::thread& writer : writers) writer.join();
  done = true;
  reader.join();

  EXPECT_EQ(failures, 0);
  for (const std::string& text : seen) {
    EXPECT_NE(std::find(whole.begin(), whole.end(), text), whole.end())
        << "a reader saw a file no writer wrote:\n"
        << text;
  }
  EXPECT_NE(std::find(whole.begin(), whole.end(), Project()), whole.end());
  EXPECT_EQ(Run({"show", "p.qpx", "--json"}).status, 0);
  EXPECT_EQ(Extra(), std::set<std::string>{});
}

// Each reads the project, changes it and saves it: none may drop another's
// change while it reports its own.
TEST_F(SavesTest, ChangesSideBySideAreAllKept) {
  constexpr int kChangers = 6;
  for (int i = 0; i < kChangers; ++i) tmp_.Write("src/part " + std::to_string(i) + ".c", "\n");
  std::vector<std::thread> changers;
  std::atomic<int> failures{0};
  for (int i = 0; i < kChangers; ++i) {
    changers.emplace_back([&, i] {
      testsupport::CorvaneRun run = Run({"add", "p.qpx", "part " + std::to_string(i) + ".c"});
      if (run.status != 0) {
        ++failures;
        ADD_FAILURE() << run.err;
      }
    });
  }
  for (std::thread& changer : changers) changer.join();
  EXPECT_EQ(failures, 0);
  const std::string project = Project();
  for (int i = 0; i < kChangers; ++i) {
    EXPECT_NE(project.find("part " + std::to_string(i) + ".c"), std::string::npos) << i;
  }
  EXPECT_EQ(Extra(), std::set<std::string>{});
}

// A build saves the project when it ends; a change made while it ran is
// newer than what the build read, and stays.
TEST_F(SavesTest, ABuildKeepsAChangeMadeWhileItRan) {
  ASSERT_EQ(
      Run({"rule", "add", "p.qpx", "wait", "--when", "before", "--phony", "--command", "sleep 3"})
          .status,
      0);
  testsupport::CorvaneProcess build({"build", "p.qpx"}, tmp_.path(), tmp_.path() + "/config");
  ASSERT_TRUE(build.started());
  // The build has read the project once it holds its build lock.
  const std::string buildLock = tmp_.path() + "/.p.qpx.build";
  for (int i = 0; i < 3000 && !fs::exists(buildLock); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(fs::exists(buildLock));
  ASSERT_EQ(Run({"set", "p.qpx", "switches=-DCHANGED"}).status, 0);
  const testsupport::CorvaneRun built = build.Finish();
  EXPECT_EQ(built.status, 0) << built.out << built.err;
  EXPECT_NE(built.err.find("another command changed p.qpx while this one ran"), std::string::npos)
      << built.err;
  EXPECT_NE(Project().find("compilerswitches=\"-DCHANGED\""), std::string::npos);
}

TEST_F(SavesTest, ASaveKeepsTheModeAndWritesThroughALink) {
  const std::string project = tmp_.path() + "/p.qpx";
  ASSERT_EQ(chmod(project.c_str(), 0600), 0);
  ASSERT_EQ(Run({"set", "p.qpx", "switches=-O2"}).status, 0);
  struct stat st {};
  ASSERT_EQ(lstat(project.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_NE(Project().find("compilerswitches=\"-O2\""), std::string::npos);

  fs::create_directories(tmp_.path() + "/real");
  fs::rename(project, tmp_.path() + "/real/p.qpx");
  fs::create_symlink("real/p.qpx", project);
  ASSERT_EQ(Run({"set", "p.qpx", "switches=-O3"}).status, 0);
  ASSERT_EQ(lstat(project.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_NE(ReadFile(tmp_.path() + "/real/p.qpx").find("compilerswitches=\"-O3\""),
            std::string::npos);
  ASSERT_EQ(lstat((tmp_.path() + "/real/p.qpx").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(Extra(), std::set<std::string>{});
}

}  // namespace
