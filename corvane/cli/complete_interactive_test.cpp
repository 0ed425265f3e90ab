// corvane complete --interactive driven through tmux as a person would:
// keys sent, the screen read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "testsupport/plugin_fixture.h"

namespace {

// Inside single quotes the shell expands nothing, so only the quote itself needs care: it closes
// the string, adds an escaped quote and opens a new one, turning it's into 'it'\''s'.
std::string Quote(const std::string& word) {
  std::string out = "'";
  for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Collects the command's standard output until end of file. The exit status is dropped, so a
// command that could not start and one that printed nothing both give an empty string.
std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  pclose(pipe);
  return out;
}

// A tmux server of the test's own with one window running a command.
class Tmux {
 public:
  // The process id in the socket name keeps test processes running at once on separate servers,
  // and -f /dev/null keeps a person's own tmux settings out. The command is quoted once more
  // because it is a single argument here, which tmux hands to a shell of its own.
  explicit Tmux(const std::string& command) : socket_("vendral-test-" + std::to_string(getpid())) {
    std::system((Base() + " new-session -d -s main -x 100 -y 30 " + Quote(command)).c_str());
  }
  ~Tmux() { std::system((Base() + " kill-server 2>/dev/null").c_str()); }

  // The keys go into the shell line as they are, so a caller quotes literal text itself: 'x =
  // OpenM' arrives as one argument and is typed, while Enter or C-s is taken as a key name.
  void Keys(const std::string& keys) {
    std::system((Base() + " send-keys -t main " + keys).c_str());
  }
  std::string Screen() { return Output(Base() + " capture-pane -p -t main 2>/dev/null"); }
  // Waits until the screen shows text; the last screen for the message.
  bool WaitFor(const std::string& text, std::string& screen) {
    // At most 200 looks with 50 ms between them, so about ten seconds before the wait fails.
    for (int i = 0; i < 200; ++i) {
      screen = Screen();
      if (screen.find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

 private:
  std::string Base() const { return "tmux -L " + socket_ + " -f /dev/null"; }
  std::string socket_;
};

TEST(CompleteInteractive, TypePickSaveAndQuit) {
  if (!testsupport::HaveProgram("tmux")) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempDir dir;
  testsupport::TempDir config;
  // The empty first line is where the typed text goes, which leaves the function below it
  // untouched.
  std::string file = dir.Write("a.c",
                               "\n"
                               "static int OpenMine(int a, int b)\n"
                               "{\n"
                               "  return a + b;\n"
                               "}\n");
  Tmux tmux("env NO_COLOR=1 TERM=xterm " + Quote(std::string(VENDRAL_PROGDIR) + "/corvane") +
            " --config " + Quote(config.path()) + " complete --interactive " + Quote(file));
  std::string screen;
  ASSERT_TRUE(tmux.WaitFor("Ctrl-S save", screen)) << screen;

  tmux.Keys("'x = OpenM'");
  ASSERT_TRUE(tmux.WaitFor("User Functions", screen)) << screen;
  EXPECT_NE(screen.find("static int OpenMine(int a, int b) ["), std::string::npos) << screen;

  tmux.Keys("Enter");
  ASSERT_TRUE(tmux.WaitFor("x = OpenMine(int a, int b)", screen)) << screen;
  // This looks at the very capture in which the inserted text was found, so the list must be gone
  // by then.
  EXPECT_EQ(screen.find("User Functions"), std::string::npos) << "the list closes after a choice";

  tmux.Keys("'; y = OpenMine(1, '");
  ASSERT_TRUE(tmux.WaitFor("User Functions", screen)) << "the argument help\n" << screen;

  tmux.Keys("Escape");
  tmux.Keys("C-s");
  ASSERT_TRUE(tmux.WaitFor("saved", screen)) << screen;
  tmux.Keys("C-q");
  // Gives the editor about five seconds to leave the screen. Running out of time is no failure in
  // itself; the file is compared either way.
  for (int i = 0; i < 100 && tmux.Screen().find("Ctrl-S") != std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(testsupport::ReadFile(file),
            "x = OpenMine(int a, int b); y = OpenMine(1, \n"
            "static int OpenMine(int a, int b)\n"
            "{\n"
            "  return a + b;\n"
            "}\n");
}

}  // namespace
