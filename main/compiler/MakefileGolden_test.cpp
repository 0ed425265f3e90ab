// The Makefile written for small projects under testdata/, each a folder
// with "project.qpx", the files it names (and an old "Makefile" where one
// matters) and "expected.mk": the text must match exactly, with the date
// masked and the project directory written as $DIR ($ADIR in AmigaDOS
// form). Set
// VENDRAL_UPDATE_GOLDEN=1 to rewrite the expected files after a deliberate
// change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "corvane/host/project_file.h"
#include "corvane/paths/host_path.h"
#include "testsupport/plugin_fixture.h"

namespace {

namespace fs = std::filesystem;

const fs::path kCases = fs::path(VENDRAL_SOURCE_DIR) / "main/compiler/testdata";

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string Masked(std::string text, const std::string& dir) {
  text = std::regex_replace(text, std::regex("# Created on: [^\n]*"), "# Created on: DATE");
  text = Replaced(text, corvane::dos::ToAmigaDosPath(dir), "$ADIR");
  return Replaced(text, dir, "$DIR");
}

class MakefileGoldenTest : public testsupport::PluginFixture,
                           public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    PluginFixture::SetUp();
    StartPlugin();
  }
  void TearDown() override {
    corvane::dos::SetCurrentHostDir("");
    PluginFixture::TearDown();
  }
};

TEST_P(MakefileGoldenTest, WritesTheExpectedText) {
  const fs::path source = kCases / GetParam();
  testsupport::TempDir dir;
  fs::copy(source, dir.path(), fs::copy_options::recursive);
  fs::remove(fs::path(dir.path()) / "expected.mk");

  std::string error;
  std::unique_ptr<corvane::Project> project = corvane::LoadProject(
      host(), corvane::dos::ToAmigaDosPath(dir.path() + "/project.qpx"), error);
  ASSERT_TRUE(project) << error;
  HostProject& p = project->record();
  app()->ha_CurrentProject = &p;
  // The host's current directory while it builds is the project's.
  corvane::dos::SetCurrentHostDir(dir.path());
  main()->WriteMakefile(main(), app(), &p);

  std::string written = Masked(ReadFile(fs::path(dir.path()) / "Makefile"), dir.path());
  if (std::getenv("VENDRAL_UPDATE_GOLDEN")) {
    std::ofstream(source / "expected.mk", std::ios::binary) << written;
  }
  EXPECT_EQ(written, ReadFile(source / "expected.mk"));
  EXPECT_FALSE(p.hp_Flags & PRJF_MAKESTALE);
}

std::vector<std::string> Cases() {
  std::vector<std::string> cases;
  for (const auto& entry : fs::directory_iterator(kCases)) {
    if (fs::exists(entry.path() / "project.qpx")) cases.push_back(entry.path().filename());
  }
  std::sort(cases.begin(), cases.end());
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, MakefileGoldenTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param; });

}  // namespace
