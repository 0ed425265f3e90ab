// The build-options prompt: the Makefile's rules offered, the options kept.
#include <gtest/gtest.h>

#include "corvane/paths/host_path.h"
#include "main/GetBuildOptions/GetBuildOptions.h"
#include "testsupport/plugin_fixture.h"

namespace {

using corvane::PromptAnswer;
using corvane::PromptShown;

class GetBuildOptionsTest : public testsupport::PluginFixture {
 protected:
  void SetUp() override {
    PluginFixture::SetUp();
    StartPlugin();
    corvane::dos::SetCurrentHostDir(dir_.path());
    project_.hp_Title = "Project:  demo";
    project_.hp_MakefileName = "Makefile";
    project_.hp_BuildOptions = "old";
    dir_.Write("Makefile", "PROG = demo\nall: $(PROG)\n$(PROG): main.o\nclean:\n.PHONY: all\n");
  }
  void TearDown() override {
    corvane::dos::SetCurrentHostDir("");
    PluginFixture::TearDown();
  }
  int32_t Prompt() { return main()->GetBuildOptions(main(), app(), &project_); }

  testsupport::TempDir dir_;
  HostProject project_;
};

TEST_F(GetBuildOptionsTest, OffersTheRulesAndKeepsTheChoice) {
  host().host().QueuePromptAnswer(PromptAnswer{1, std::string("clean"), std::nullopt});
  EXPECT_EQ(Prompt(), 1);
  EXPECT_EQ(project_.hp_BuildOptions, "clean");
  const corvane::MakefileUI& ui = host().host().makefileUI();
  ASSERT_EQ(ui.prompts.size(), 1u);
  const PromptShown& shown = ui.prompts[0];
  EXPECT_EQ(shown.projectTitle, "Project:  demo");
  EXPECT_EQ(shown.title, "Corvane");
  EXPECT_EQ(shown.body,
            "\nEnter the options to pass to the build process\nor choose a makefile rule from "
            "the pull-down menu.\n");
  EXPECT_EQ(shown.buttons, "_OK|_Cancel");
  EXPECT_EQ(shown.screen, "Corvane");
  EXPECT_EQ(shown.choices, (std::vector<std::string>{"all", "demo", "clean"}));
  EXPECT_EQ(shown.text, "old");
  EXPECT_EQ(ui.guiLocks, 0);
}

TEST_F(GetBuildOptionsTest, TypedOptionsAndCancel) {
  host().host().QueuePromptAnswer(PromptAnswer{1, std::nullopt, std::string("CFLAGS=-O0 all")});
  EXPECT_EQ(Prompt(), 1);
  EXPECT_EQ(project_.hp_BuildOptions, "CFLAGS=-O0 all");
  host().host().QueuePromptAnswer(PromptAnswer{0, std::nullopt, std::string("ignored")});
  EXPECT_EQ(Prompt(), 0);
  EXPECT_EQ(project_.hp_BuildOptions, "CFLAGS=-O0 all");
}

TEST_F(GetBuildOptionsTest, WithoutAMakefileThePromptHasNoChoices) {
  project_.hp_MakefileName = "Missing";
  host().host().QueuePromptAnswer(PromptAnswer{1, std::nullopt, std::nullopt});
  EXPECT_EQ(Prompt(), 1);
  EXPECT_TRUE(host().host().makefileUI().prompts.back().choices.empty());
  EXPECT_EQ(project_.hp_BuildOptions, "old");
}

}  // namespace
