// corvane tool and corvane menu as a user runs them: files replaced in one
// step keeping their mode, a file name that must never reach a shell, the
// project saved after a file item, and the git plug-in committing a file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "testsupport/corvane_process.h"
#include "testsupport/plugin_fixture.h"

namespace {

namespace fs = std::filesystem;

class EditorTools : public ::testing::Test {
 protected:
  void SetUp() override {
    tmp_.Write("main.c",
               "#include \"util.h\"\nstatic void tidy(void)\n{\n}\nint main(void)\n{\n}\n");
    tmp_.Write("util.h", "int util(void);\n");
    ASSERT_EQ(Run({"new", "demo.qpx", "--dir", "."}).status, 0);
  }
  testsupport::CorvaneRun Run(const std::vector<std::string>& args) {
    return testsupport::RunCorvane(args, tmp_.path(), tmp_.path() + "/config");
  }
  std::string Read(const std::string& name) {
    return testsupport::ReadFile(tmp_.path() + "/" + name);
  }
  testsupport::TempDir tmp_;
};

TEST_F(EditorTools, GuardsReplaceTheFileKeepingItsMode) {
  chmod((tmp_.path() + "/util.h").c_str(), 0640);
  testsupport::CorvaneRun run = Run({"tool", "guards", "util.h"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Read("util.h"),
            "#ifndef UTIL_H\n#define UTIL_H\n\nint util(void);\n\n\n#endif /* UTIL_H */\n");
  EXPECT_EQ(fs::status(tmp_.path() + "/util.h").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_NE(run.out.find("wrote "), std::string::npos);

  run = Run({"tool", "guards", "util.h", "--print"});
  EXPECT_EQ(run.out.substr(0, 15), "#ifndef UTIL_H\n");
}

TEST_F(EditorTools, PrototypeHeaderKeepsTheOldOneOnNo) {
  tmp_.Write("main_protos.h", "mine\n");
  // "_No", then the file requester has no answer and is cancelled.
  testsupport::CorvaneRun run = Run({"tool", "protos", "main.c", "--answer", "1"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(Read("main_protos.h"), "mine\n");
  run = Run({"tool", "protos", "main.c", "--project", "demo.qpx", "--answer", "0"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(Read("main_protos.h").find("\nint main(void);\n"), std::string::npos);
}

TEST_F(EditorTools, PreprocessorNeverRunsAFileName) {
  if (!testsupport::HaveProgram("gcc")) GTEST_SKIP() << "gcc is needed";
  const std::string canary = "a b\"c;$(touch PWNED1)`touch PWNED2`'d.c";
  tmp_.Write(canary, "#define X 42\nint x = X;\n");
  testsupport::CorvaneRun run = Run({"tool", "preprocess", canary, "--project", "demo.qpx"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(Read("a b\"c;$(touch PWNED1)`touch PWNED2`'d.i").find("int x = 42;"),
            std::string::npos);
  EXPECT_FALSE(fs::exists(tmp_.path() + "/PWNED1"));
  EXPECT_FALSE(fs::exists(tmp_.path() + "/PWNED2"));
}

TEST_F(EditorTools, IncludeAndFileMenu) {
  testsupport::CorvaneRun run = Run({"tool", "include", "main.c", "--line", "1"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("util.h:1"), std::string::npos);
  EXPECT_EQ(Run({"tool", "include", "main.c", "--line", "2"}).status, 1);

  run = Run({"menu", "file", "demo.qpx", "main.c", "--do", "100"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("hint: This file is ignored in the \"makefile\"."), std::string::npos);
  EXPECT_NE(Read("demo.qpx").find("makefile=\"no\""), std::string::npos);
  EXPECT_EQ(Run({"menu", "file", "demo.qpx", "util.h", "--do", "99"}).status, 2);  // not offered
}

TEST_F(EditorTools, GitPluginCommitsTheFile) {
  if (!testsupport::HaveProgram("git")) GTEST_SKIP() << "git is needed";
  ASSERT_EQ(Run({"set", "demo.qpx", "vcsplugin=Git.VCSPlugin", "PRJF_REPOSITORY=on"}).status, 0);
  const std::string git = "git -C '" + tmp_.path() + "' -c user.email=t@t -c user.name=t ";
  ASSERT_EQ(
      std::system((git + "init -q && " + git + "add main.c && " + git + "commit -qm one").c_str()),
      0);
  tmp_.Write("main.c", "int main(void) { return 1; }\n");
  setenv("GIT_AUTHOR_NAME", "t", 1);
  setenv("GIT_AUTHOR_EMAIL", "t@t", 1);
  setenv("GIT_COMMITTER_NAME", "t", 1);
  setenv("GIT_COMMITTER_EMAIL", "t@t", 1);
  testsupport::CorvaneRun run = Run({"menu", "editor", "main.c", "--line", "1", "--project",
                                     "demo.qpx", "--do", "111", "--text", "Second"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("Second"), std::string::npos) << run.err;
  FILE* log = popen((git + "log --format=%s -1").c_str(), "r");
  char subject[64] = "";
  ASSERT_NE(fgets(subject, sizeof subject, log), nullptr);
  pclose(log);
  EXPECT_STREQ(subject, "Second\n");
}

}  // namespace
