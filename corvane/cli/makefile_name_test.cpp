// Two projects made in one directory must not share a Makefile: each
// would build with the other's.
#include <gtest/gtest.h>

#include "testsupport/corvane_process.h"
#include "testsupport/plugin_fixture.h"

namespace {

class MakefileNameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both files are needed to link the program, and twice(0) makes it exit with 0.
    tmp_.Write("lib.c", "int twice(int x) { return 2 * x; }\n");
    tmp_.Write("main.c", "int twice(int);\nint main(void) { return twice(0); }\n");
  }
  testsupport::CorvaneRun Run(const std::vector<std::string>& args) {
    return testsupport::RunCorvane(args, tmp_.path(), tmp_.path() + "/config");
  }
  testsupport::TempDir tmp_;
};

TEST_F(MakefileNameTest, ASecondProjectBesideTheFirstGetsItsOwn) {
  ASSERT_EQ(Run({"new", "one.qpx", "--dir", ".", "--name", "one", "lib.c", "main.c"}).status, 0);
  // The Makefile must be on disk before the second project is made: its header, naming "one", is
  // what ChooseMakefileName finds and steps aside for.
  ASSERT_EQ(Run({"makefile", "one.qpx"}).status, 0);
  const testsupport::CorvaneRun two =
      Run({"new", "two.qpx", "--dir", ".", "--name", "two", "main.c", "lib.c"});
  ASSERT_EQ(two.status, 0) << two.err;
  EXPECT_EQ(two.out,
            "Makefile is the Makefile of the project \"one\", left as it is; this project's is "
            "Makefile.corvane\n"
            "Created two.qpx: project \"two\" with 2 files and 1 target(s)\n");
  ASSERT_EQ(Run({"makefile", "two.qpx"}).status, 0);
  // The first Makefile must still name its own project after the second was written.
  EXPECT_NE(testsupport::ReadFile(tmp_.path() + "/Makefile").find("# Project: one\n"),
            std::string::npos);
  EXPECT_NE(testsupport::ReadFile(tmp_.path() + "/Makefile.corvane").find("# Project: two\n"),
            std::string::npos);

  // The same project made again keeps its Makefile.
  const testsupport::CorvaneRun again =
      Run({"new", "one.qpx", "--dir", ".", "--name", "one", "--force", "lib.c", "main.c"});
  ASSERT_EQ(again.status, 0) << again.err;
  // The header names "one" itself, so the name Makefile is kept. Comparing the whole output shows
  // that no notice about another Makefile was printed; --force is there only because one.qpx
  // exists.
  EXPECT_EQ(again.out, "Created one.qpx: project \"one\" with 2 files and 1 target(s)\n");
}

// Made to share one anyway, the project whose Makefile the other rewrote
// is not built with it.
TEST_F(MakefileNameTest, ABuildRefusesAnotherProjectsMakefile) {
  ASSERT_EQ(Run({"new", "one.qpx", "--dir", ".", "--name", "one", "lib.c", "main.c"}).status, 0);
  ASSERT_EQ(Run({"makefile", "one.qpx"}).status, 0);
  ASSERT_EQ(Run({"new", "two.qpx", "--dir", ".", "--name", "two", "lib.c", "main.c"}).status, 0);
  // The project was given Makefile.corvane when it was made; this puts it back on the shared name,
  // and the next command overwrites the header with "two".
  ASSERT_EQ(Run({"set", "two.qpx", "makefile=Makefile"}).status, 0);
  ASSERT_EQ(Run({"makefile", "two.qpx"}).status, 0);

  const testsupport::CorvaneRun one = Run({"build", "one.qpx"});
  EXPECT_EQ(one.status, 2);
  // The second "Makefile" in the message is the file's name.
  EXPECT_EQ(one.err,
            "corvane build: one.qpx: its Makefile Makefile was written for the project \"two\"; "
            "give this project one of its own (corvane set PROJECT makefile=NAME)\n");
  // The same file is right for the project its header names, so the refusal is not for both.
  EXPECT_EQ(Run({"build", "two.qpx"}).status, 0);
}

}  // namespace
