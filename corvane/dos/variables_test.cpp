#include "corvane/dos/variables.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include "corvane/dos/dos_error.h"
#include "corvane/dos/temp_dir_for_test.h"
#include "corvane/paths/host_path.h"

namespace corvane::dos {
namespace {

// ENV: points at a fresh directory for the test.
class VariablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedEnv_ = GetAssign("ENV");
    SetAssign("ENV", {env_.Path()});
  }
  void TearDown() override {
    SetAssign("ENV", savedEnv_);
    unsetenv("CorvaneTestVar");
  }

  TempDir env_;
  std::vector<std::string> savedEnv_;
};

TEST_F(VariablesTest, LocalThenEnvFileThenEnvironment) {
  std::string value;
  EXPECT_EQ(GetVar("CorvaneTestVar", value), -1);
  EXPECT_EQ(IoErr(), ERROR_OBJECT_NOT_FOUND);

  setenv("CorvaneTestVar", "environment", 1);
  EXPECT_EQ(GetVar("CorvaneTestVar", value), 11);
  EXPECT_EQ(value, "environment");

  env_.WriteFile("CorvaneTestVar", "from file\n");
  EXPECT_EQ(GetVar("CorvaneTestVar", value), 9);
  EXPECT_EQ(value, "from file");

  ASSERT_TRUE(SetVar("CorvaneTestVar", "local"));
  EXPECT_EQ(GetVar("corvanetestvar", value), 5);  // local names ignore case
  EXPECT_EQ(value, "local");

  EXPECT_TRUE(DeleteVar("CORVANETESTVAR"));
  EXPECT_FALSE(DeleteVar("CorvaneTestVar"));
  EXPECT_EQ(GetVar("CorvaneTestVar", value), 9);
}

TEST_F(VariablesTest, EnvFileKeepsInnerNewlinesAndMayBeEmpty) {
  std::string value = "stale";
  env_.WriteFile("Lines", "one\ntwo\n");
  env_.WriteFile("Empty", "");
  ASSERT_EQ(mkdir(env_.Host("Dir").c_str(), 0755), 0);
  EXPECT_EQ(GetVar("Lines", value), 7);
  EXPECT_EQ(value, "one\ntwo");
  EXPECT_EQ(GetVar("Empty", value), 0);
  EXPECT_EQ(value, "");
  EXPECT_EQ(GetVar("Dir", value), -1);
}

}  // namespace
}  // namespace corvane::dos
