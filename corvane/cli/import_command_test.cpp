// corvane import as a user runs it: a StormC project of its own becomes a
// project that builds with the machine's gcc.
#include <gtest/gtest.h>

#include <filesystem>

#include "testsupport/corvane_process.h"
#include "testsupport/plugin_fixture.h"

namespace {

namespace fs = std::filesystem;

// Google Test builds a new fixture for each test, so tests never see one another's files. Runs
// within one test do share tmp_ and the config directory in it, so what one run leaves there is
// met by the next.
class ImportCommandTest : public ::testing::Test {
 protected:
  // The sample StormC project copied into its own drawer, its file named
  // as given (the pilcrow in UTF-8 or in Latin-1).
  void CopySample(const std::string& drawer, const std::string& stormName) {
    const fs::path from = fs::path(VENDRAL_SOURCE_DIR) / "import/testdata/demo";
    fs::create_directories(fs::path(tmp_.path()) / drawer);
    // The copy is flat: copy_file throws on a subdirectory and on a target that is already there.
    // The sample must therefore hold plain files only, and a test can fill a given drawer just
    // once.
    for (const auto& entry : fs::directory_iterator(from)) {
      const std::string name = entry.path().filename().string();
      const std::string to = name == "Demo.\xC2\xB6" ? stormName : name;
      fs::copy_file(entry.path(), fs::path(tmp_.path()) / drawer / to);
    }
  }
  testsupport::CorvaneRun Run(const std::vector<std::string>& args) {
    return testsupport::RunCorvane(args, tmp_.path(), tmp_.path() + "/config");
  }
  std::string At(const std::string& relative) const { return tmp_.path() + "/" + relative; }

  testsupport::TempDir tmp_;
};

TEST_F(ImportCommandTest, AnImportedProjectBuildsWithGcc) {
  if (!testsupport::HaveProgram("make") || !testsupport::HaveProgram("gcc")) {
    GTEST_SKIP() << "needs make and gcc";
  }
  CopySample("demo", "Demo.\xC2\xB6");
  testsupport::CorvaneRun import = Run({"import", "demo/Demo.\xC2\xB6"});
  ASSERT_EQ(import.status, 0) << import.err;
  // The message repeats the argument as typed but gives the project file as an absolute path,
  // hence At() for the second only.
  EXPECT_EQ(import.out, "Imported demo/Demo.\xC2\xB6: project \"Demo\" with 3 files -> " +
                            At("demo/Demo.qpx") + "\n");
  // No dictionary and no SDK here: asked, not interactive, and said so.
  EXPECT_NE(import.err.find("The dictionary was not found on disk"), std::string::npos)
      << import.err;
  EXPECT_NE(import.err.find("corvane import: the project has no dictionary, and there is no SDK: "
                            "assign to build one from (see corvane sdk init)\n"),
            std::string::npos)
      << import.err;

  testsupport::CorvaneRun show = Run({"show", "demo/Demo.qpx", "--json"});
  ASSERT_EQ(show.status, 0) << show.err;
  // The closing quote in each text pins the end of a JSON string, so that a longer name such as
  // main.cpp would not pass for main.c.
  for (const char* text : {"/demo/main.c\"", "/demo/greet.c\"", "/demo/greet.h\""}) {
    EXPECT_NE(show.out.find(text), std::string::npos) << text << "\n" << show.out;
  }
  testsupport::CorvaneRun build = Run({"build", "demo/Demo.qpx"});
  ASSERT_EQ(build.status, 0) << build.out << build.err;
  ASSERT_TRUE(fs::exists(At("demo/Demo")));
  FILE* pipe = popen(At("demo/Demo").c_str(), "r");
  char line[128] = {};
  // fgets keeps the newline, so the comparison below covers the whole first line, its end
  // included.
  ASSERT_NE(fgets(line, sizeof line, pipe), nullptr);
  pclose(pipe);
  EXPECT_STREQ(line, "Hello from StormC\n");
}

TEST_F(ImportCommandTest, ALatinOneNameGivesTheProjectFileInLatinOneToo) {
  CopySample("old", "Old.\xB6");
  testsupport::CorvaneRun import = Run({"import", "old/Old.\xB6"});
  ASSERT_EQ(import.status, 0) << import.err;
  EXPECT_TRUE(fs::exists(At("old/Old.qpx")));
  // Here the stem has a letter outside ASCII, which the .qpx name must carry over byte for byte.
  // The literal works because a hex escape runs on over every hex digit: 'm' ends \xA9, but a
  // letter from a to f in its place would be swallowed.
  CopySample("accent", "D\xC3\xA9mo.\xC2\xB6");
  import = Run({"import", "accent/D\xC3\xA9mo.\xC2\xB6"});
  ASSERT_EQ(import.status, 0) << import.err;
  EXPECT_TRUE(fs::exists(At("accent/D\xC3\xA9mo.qpx")));
}

TEST_F(ImportCommandTest, AnExistingProjectFileIsReplacedOnlyWithForce) {
  CopySample("demo", "Demo.\xC2\xB6");
  // Text no import would write, so that finding it unchanged later shows that the refused runs did
  // not touch the file.
  tmp_.Write("demo/Demo.qpx", "mine\n");
  testsupport::CorvaneRun refused = Run({"import", "demo/Demo.\xC2\xB6"});
  EXPECT_EQ(refused.status, 2);
  // The name is the import's, known once it ran (and asked its questions).
  const std::string exists =
      "corvane import: " + At("demo/Demo.qpx") + " exists; --force replaces it\n";
  // Other messages may come before the refusal, so only the tail of stderr is compared. Without
  // this check a shorter stderr would make the start position wrap round and substr throw.
  ASSERT_GE(refused.err.size(), exists.size()) << refused.err;
  EXPECT_EQ(refused.err.substr(refused.err.size() - exists.size()), exists);
  EXPECT_EQ(testsupport::ReadFile(At("demo/Demo.qpx")), "mine\n");

  // Naming the existing file with -o is not consent to replace it: --force is still needed.
  refused = Run({"import", "demo/Demo.\xC2\xB6", "-o", "demo/Demo.qpx"});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(testsupport::ReadFile(At("demo/Demo.qpx")), "mine\n");

  testsupport::CorvaneRun forced = Run({"import", "demo/Demo.\xC2\xB6", "--force"});
  EXPECT_EQ(forced.status, 0) << forced.err;
  EXPECT_NE(testsupport::ReadFile(At("demo/Demo.qpx")).find("<project"), std::string::npos);
}

// The three runs depend on their order, since they share one config directory: the first must
// leave no dictionary, the second builds it, the third finds it. Each imports from a drawer of its
// own, so no run meets an existing project file and needs --force.
TEST_F(ImportCommandTest, TheDictionaryIsBuiltOnAYesAndLoadedAfterwards) {
  const std::string sdk = "SDK=" + std::string(VENDRAL_SOURCE_DIR) + "/example/sdk";
  CopySample("a", "A.\xC2\xB6");
  CopySample("b", "B.\xC2\xB6");
  CopySample("c", "C.\xC2\xB6");

  // Answer 0 declines the offer. The import still succeeds, as a project can do without a
  // dictionary; the user is only told how to make one later.
  testsupport::CorvaneRun no = Run({"--assign", sdk, "import", "a/A.\xC2\xB6", "--answer", "0"});
  ASSERT_EQ(no.status, 0) << no.err;
  EXPECT_NE(no.err.find("corvane import: the project has no dictionary; corvane dict build makes "
                        "one\n"),
            std::string::npos)
      << no.err;
  EXPECT_FALSE(fs::exists(At("config/Dictionaries/Vendral.lex")));

  testsupport::CorvaneRun yes = Run({"--assign", sdk, "import", "b/B.\xC2\xB6", "--answer", "1"});
  ASSERT_EQ(yes.status, 0) << yes.err;
  EXPECT_NE(yes.out.find("Built the dictionary: "), std::string::npos) << yes.out;
  EXPECT_NE(yes.out.find(" entries -> " + At("config/Dictionaries/Vendral.lex") + "\n"),
            std::string::npos)
      << yes.out;
  EXPECT_TRUE(fs::exists(At("b/B.qpx")));
  ASSERT_TRUE(fs::exists(At("config/Dictionaries/Vendral.lex")));

  // Now there is one: loaded, nothing asked.
  testsupport::CorvaneRun next = Run({"--assign", sdk, "import", "c/C.\xC2\xB6"});
  ASSERT_EQ(next.status, 0) << next.err;
  EXPECT_EQ(next.out.find("Built the dictionary"), std::string::npos) << next.out;
  // No --answer is given to this run, so a question put to the user would show up as "(not
  // interactive)" on stderr.
  EXPECT_EQ(next.err.find("(not interactive)"), std::string::npos) << next.err;
  EXPECT_EQ(next.err.find("has no dictionary"), std::string::npos) << next.err;
}

TEST_F(ImportCommandTest, RefusalsAndFailuresHaveTheirExitStatus) {
  // The text has the header of a StormC project, so the name alone is the reason for the refusal.
  tmp_.Write("x/Plain.txt", "Storm Shell Project (003.0)\nfile\n1 \"a.c\"\n");
  // The reverse: a name the import takes, with text it must turn down.
  tmp_.Write("x/Other.\xC2\xB6", "A project of some other IDE\n");
  // Neither entry can be imported, but only gone.c is reported as skipped; a.c must not be
  // mentioned in the expected errors.
  tmp_.Write("x/Empty.\xC2\xB6",
             "Storm Shell Project (003.0)\nfile\n5 \"a.c\"\nfile\n1 \"gone.c\"\n");
  // Status 2 goes with arguments that cannot be used, status 1 with a file that was found and
  // taken by name but gave no project.
  struct Case {
    const char* label;
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      {"no file",
       {"import", "x/None.\xC2\xB6"},
       2,
       "corvane import: x/None.\xC2\xB6: no such file\n"},
      {"no import takes the name",
       {"import", "x/Plain.txt"},
       2,
       "corvane import: x/Plain.txt: no import takes this name; the imports are:\n"
       "  StormC  #?.\xC2\xB6  (Create a new project from a StormC C/C++ project)\n"},
      {"not a StormC project",
       {"import", "x/Other.\xC2\xB6"},
       1,
       "corvane import: x/Other.\xC2\xB6 is not a StormC project file, or cannot be read\n"},
      {"nothing to import",
       {"import", "x/Empty.\xC2\xB6", "--answer", "0"},
       1,
       "corvane import: skipped \"gone.c\": no such file\n"
       "corvane import: nothing imported from x/Empty.\xC2\xB6\n"},
      {"bad usage",
       {"import"},
       2,
       "usage: corvane import FILE [-o PROJECT.qpx] [--profile linux|amigaos] [--answer N]... "
       "[--force]\n"},
  };
  for (const Case& c : cases) {
    testsupport::CorvaneRun run = Run(c.args);
    EXPECT_EQ(run.status, c.status) << c.label;
    // The whole of stderr is compared, so one additional line fails the case. These are EXPECTs
    // and carry the label, so that the remaining cases still run and a failure tells which one it
    // was.
    EXPECT_EQ(run.err, c.err) << c.label;
    EXPECT_EQ(run.out, "") << c.label;
  }
  // A failed import must not leave a project file behind.
  EXPECT_FALSE(fs::exists(At("x/Empty.qpx")));
}

}  // namespace
