// Custom rules run on their own: the script and how it runs.
#include <gtest/gtest.h>

#include <filesystem>

#include "corvane/paths/host_path.h"
#include "frame/node_lists.h"
#include "main/compiler/CustomRule.h"
#include "testsupport/plugin_fixture.h"

namespace {

CustomRule Rule(const std::string& name, std::vector<std::string> commands) {
  CustomRule rule;
  rule.cr_Name = name;
  for (const std::string& command : commands) vendral::AppendText(rule.cr_Commands, command);
  return rule;
}

TEST(CustomRuleScript, EchoesEachCommandAndExplainsFailures) {
  EXPECT_EQ(
      vendral::CustomRuleScript(Rule("install", {"copy prog SYS:C/", "protect SYS:C/prog +e"})),
      "failat 21\n"
      "echo Running commands from Custom rule: install\n"
      "echo \"\"\n"
      "\n"
      "echo copy prog SYS:C/\n"
      "copy prog SYS:C/\n"
      "if WARN\n"
      "  why\n"
      "endif\n"
      "\n"
      "echo protect SYS:C/prog +e\n"
      "protect SYS:C/prog +e\n"
      "if WARN\n"
      "  why\n"
      "endif\n"
      "\n");
}

TEST(CustomRuleScript, CommandsWithoutTextAreLeftOut) {
  EXPECT_EQ(vendral::CustomRuleScript(Rule("none", {})), "");
  EXPECT_EQ(vendral::CustomRuleScript(Rule("gap", {"", "echo x"})),
            "failat 21\necho Running commands from Custom rule: gap\necho \"\"\n\n"
            "echo echo x\necho x\nif WARN\n  why\nendif\n\n");
}

class RunCustomRuleTest : public testsupport::PluginFixture {
 protected:
  void SetUp() override {
    PluginFixture::SetUp();
    StartPlugin();
    project_.hp_Directory = corvane::dos::ToAmigaDosPath(dir_.path());
    app()->ha_CurrentProject = &project_;
  }
  // The scripts' directory (T:) holds nothing once a rule has run.
  bool ScriptsLeft() {
    const std::string t = corvane::dos::ToHostPath("T:");
    return std::filesystem::exists(t) && !std::filesystem::is_empty(t);
  }

  testsupport::TempDir dir_;
  HostProject project_;
};

TEST_F(RunCustomRuleTest, RunsInTheProjectDirectoryAndGoesOnAfterFailures) {
  dir_.Write("in.txt", "data");
  CustomRule rule = Rule("deploy", {"copy missing.txt gone.txt", "copy in.txt out.txt"});
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  vendral::RunCustomRule(main(), app(), &rule);
  std::string errors = testing::internal::GetCapturedStderr();
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out,
            "Running commands from Custom rule: deploy\n"
            "\n"
            "copy missing.txt gone.txt\n"
            "Last command failed because object not found\n"
            "copy in.txt out.txt\n");
  EXPECT_EQ(errors, "missing.txt: object not found\n");
  EXPECT_TRUE(std::filesystem::exists(dir_.path() + "/out.txt"));
  EXPECT_FALSE(ScriptsLeft());
  EXPECT_TRUE(host().host().guiEnabled());
}

TEST_F(RunCustomRuleTest, ARuleWithoutCommandsRunsAnEmptyScript) {
  CustomRule rule = Rule("nothing", {});
  testing::internal::CaptureStdout();
  vendral::RunCustomRule(main(), app(), &rule);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_FALSE(ScriptsLeft());
  vendral::RunCustomRule(main(), app(), nullptr);
}

}  // namespace
