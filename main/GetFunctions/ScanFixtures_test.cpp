// Each folder of testdata/ holds a source (input.c) and the lists a scan of
// it gives (expected.txt, as Dump writes them). VENDRAL_UPDATE_EXPECTED=1
// writes the expected lists instead of comparing them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "main/GetFunctions/QuickLinkFixture.h"

namespace quicklink_test {
namespace {

namespace fs = std::filesystem;

fs::path TestData() {
  return fs::path(VENDRAL_SOURCE_DIR) / "main" / "GetFunctions" / "testdata";
}

std::vector<std::string> Cases() {
  std::vector<std::string> cases;
  for (const auto& entry : fs::directory_iterator(TestData())) {
    if (entry.is_directory()) cases.push_back(entry.path().filename().string());
  }
  std::sort(cases.begin(), cases.end());
  return cases;
}

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class ScanFixtures : public QuickLinkFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(ScanFixtures, GiveTheExpectedLists) {
  fs::path dir = TestData() / GetParam();
  std::string actual = Dump(ScanText(Read(dir / "input.c")));
  if (std::getenv("VENDRAL_UPDATE_EXPECTED")) {
    std::ofstream(dir / "expected.txt", std::ios::binary) << actual;
    return;
  }
  EXPECT_EQ(Read(dir / "expected.txt"), actual);
}

INSTANTIATE_TEST_SUITE_P(Sources, ScanFixtures, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace quicklink_test
