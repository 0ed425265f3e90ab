// Every command that takes a project says the same about one it cannot
// read, and exits 2: the job could not start.
#include <gtest/gtest.h>

#include "testsupport/corvane_process.h"
#include "testsupport/plugin_fixture.h"

namespace {

TEST(UnreadableProject, EveryCommandSaysWhyAndExits2) {
  testsupport::TempDir tmp;
  tmp.Write("main.c", "int main(void) { return 0; }\n");
  tmp.Write("broken.qpx",
            "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<project name=\"b\" >\n"
            "\t<files>\n</project>\n");
  struct Project {
    const char* file;
    std::string said;
  };
  const Project projects[] = {
      {"missing.qpx", "missing.qpx: no such file\n"},
      {"broken.qpx",
       "broken.qpx: not a readable project file: XML error 16 at line 4: The close tag does not "
       "match the open tag\n"},
  };
  const std::vector<std::vector<std::string>> commands = {
      {"show"},
      {"set", "", "switches=-O2"},
      {"attrs"},
      {"makefile"},
      {"build"},
      {"options", "", "--text", "-k"},
      {"quicklink", "main.c", "--project"},
  };
  for (const Project& project : projects) {
    for (std::vector<std::string> args : commands) {
      if (args.size() > 1 && args[1].empty()) {
        args[1] = project.file;
      } else {
        args.push_back(project.file);
      }
      testsupport::CorvaneRun run =
          testsupport::RunCorvane(args, tmp.path(), tmp.path() + "/config");
      EXPECT_EQ(run.status, 2) << args[0] << " " << project.file << "\n" << run.err;
      EXPECT_EQ(run.err, "corvane " + args[0] + ": " + project.said) << args[0];
    }
  }
}

}  // namespace
