// Runs corvane on the cases under testdata/: each folder holds "command"
// (one invocation per line; the lines before the last set the stage and must
// succeed, or fail when they begin with "! "), the expected "stdout" of the last line and, when not
// 0, its expected "status". In commands and expected output, $TMP stands for a fresh directory per
// case and $SRC for the source tree; $ATMP and $ASRC are the same in AmigaDOS form; $JOBS is the
// number of jobs a new project's make runs here.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "corvane/host/project_new.h"
#include "corvane/paths/host_path.h"
#include "testsupport/plugin_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string Quote(const std::string& word) {
  return "'" + Replace(word, "'", "'\\''") + "'";
}

// Splits a command line at blanks; "..." keeps blanks inside a word, \"
// is a quote.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, any = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == '\\' && i + 1 < line.size()) {
      word += line[++i];
      any = true;
    } else if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (c == ' ' && !quoted) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  if (any) words.push_back(word);
  return words;
}

struct Outcome {
  int status;
  std::string out;
};

Outcome Corvane(const std::string& args, const std::string& tmp) {
  std::string command =
      "cd " + Quote(tmp) + " && NO_COLOR=1 CORVANE_CONFIG=" + Quote(tmp + "/config") + " " +
      Quote(VENDRAL_PROGDIR "/corvane") + " " + args + " 2>" + Quote(tmp + "/stderr");
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

class CliFixture : public ::testing::TestWithParam<std::string> {};

TEST_P(CliFixture, MatchesItsExpectedOutput) {
  fs::path dir = fs::path(VENDRAL_SOURCE_DIR) / "corvane/cli/testdata" / GetParam();
  testsupport::TempDir tmp;
  auto expand = [&](std::string text) {
    text = Replace(text, "$JOBS", std::to_string(corvane::MachineJobs()));
    text = Replace(text, "$ATMP", corvane::dos::ToAmigaDosPath(tmp.path()));
    text = Replace(text, "$ASRC", corvane::dos::ToAmigaDosPath(VENDRAL_SOURCE_DIR));
    return Replace(Replace(text, "$TMP", tmp.path()), "$SRC", VENDRAL_SOURCE_DIR);
  };
  std::vector<std::string> lines;
  std::istringstream commands(ReadFile(dir / "command"));
  for (std::string line; std::getline(commands, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  ASSERT_FALSE(lines.empty());
  for (size_t i = 0; i < lines.size(); ++i) {
    bool mustFail = lines[i].rfind("! ", 0) == 0;
    std::string args;
    for (const std::string& word : Words(expand(lines[i].substr(mustFail ? 2 : 0)))) {
      args += Quote(word) + " ";
    }
    Outcome run = Corvane(args, tmp.path());
    if (i + 1 < lines.size()) {
      if (mustFail) {
        EXPECT_NE(run.status, 0) << lines[i];
      } else {
        ASSERT_EQ(run.status, 0) << lines[i] << "\n" << ReadFile(tmp.path() + "/stderr");
      }
      continue;
    }
    int expected = fs::exists(dir / "status") ? std::stoi(ReadFile(dir / "status")) : 0;
    EXPECT_EQ(run.status, expected) << ReadFile(tmp.path() + "/stderr");
    EXPECT_EQ(run.out, expand(ReadFile(dir / "stdout")));
    if (fs::exists(dir / "stderr")) {
      EXPECT_EQ(ReadFile(tmp.path() + "/stderr"), expand(ReadFile(dir / "stderr")));
    }
  }
}

std::vector<std::string> Cases() {
  std::vector<std::string> cases;
  for (const auto& entry :
       fs::directory_iterator(fs::path(VENDRAL_SOURCE_DIR) / "corvane/cli/testdata")) {
    if (entry.is_directory()) cases.push_back(entry.path().filename().string());
  }
  std::sort(cases.begin(), cases.end());
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, CliFixture, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param; });

}  // namespace
