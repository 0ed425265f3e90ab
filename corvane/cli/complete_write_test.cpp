// corvane complete --choose --write: the chosen entry is saved into the file
// in one step, the file keeping its mode, whatever its name holds.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "testsupport/plugin_fixture.h"

namespace {

std::string Quote(const std::string& word) {
  std::string out = "'";
  for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

TEST(CompleteWrite, SavesTheChoiceKeepingTheMode) {
  testsupport::TempDir dir;
  testsupport::TempDir config;
  // The name carries a command substitution, backquotes, a semicolon and both kinds of quote. If a
  // shell ever expanded it, touch would leave a file called x in the working directory, which is
  // why the command changes to dir first.
  std::string file = dir.Write("a $(touch x) `id`; \"q\" 's.c",
                               "static int OpenMine(int a, int b)\n"
                               "{\n"
                               "  return a + b;\n"
                               "}\n"
                               "int y = OpenM\n");
  // 0640 is unlike the 0644 a new file commonly gets, so a replacement made with default
  // permissions would show.
  ASSERT_EQ(chmod(file.c_str(), 0640), 0);
  // "int y = OpenM" is 13 characters long, so column 14 puts the cursor right after the M. Choice
  // 2 is the second node, counted from 1.
  std::string command = "cd " + Quote(dir.path()) + " && NO_COLOR=1 " +
                        Quote(std::string(VENDRAL_PROGDIR) + "/corvane") + " --config " +
                        Quote(config.path()) + " complete " + Quote(file) +
                        " --line 5 --column 14 --choose 2 --write >/dev/null 2>&1";
  int status = std::system(command.c_str());
  // The exit status means something only if the shell ended normally, so this is checked first.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(testsupport::ReadFile(file),
            "static int OpenMine(int a, int b)\n"
            "{\n"
            "  return a + b;\n"
            "}\n"
            "int y = OpenMine(int a, int b)\n");
  struct stat info {};
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_NE(access((dir.path() + "/x").c_str(), F_OK), 0) << "the name ran as a command";
}

}  // namespace
