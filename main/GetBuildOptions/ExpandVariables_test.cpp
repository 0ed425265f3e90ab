// $(NAME) references expanded with Makefile variables and the environment.
#include <gtest/gtest.h>

#include <cstdlib>

#include "main/GetBuildOptions/Variable.h"
#include "testsupport/plugin_fixture.h"

namespace {

class ExpandVariablesTest : public testsupport::PluginFixture {
 protected:
  void SetUp() override {
    PluginFixture::SetUp();
    StartPlugin();
  }
  std::optional<std::string> Expand(const std::string& text) {
    return vendral::ExpandVariables(main(), app(), &variables_, text);
  }
  VariableList variables_;
};

TEST_F(ExpandVariablesTest, ReferencesAndTheirDefinitions) {
  variables_ = {{"A", "1"},     {"B", "$(A)2"},       {"VOL", "Work:$(SUB)"},
                {"SUB", "bin"}, {"SELF", "$(SELF)x"}, {"TWICE", "$(TWICE)$(TWICE)"},
                {"a", "lower"}};
  struct Case {
    const char* text;
    std::optional<std::string> expanded;
  };
  const Case cases[] = {
      {"$(A)", "1"},
      {"x$(A)y", "x1y"},
      {"$(A)$(A)", "11"},
      {"$(B)", "12"},                    // a definition holding a reference
      {"$(A):$(NOPE)", "1"},             // only the part before the first ':'
      {"$(VOL)/prog", "Work:bin/prog"},  // later passes keep the volume
      {"$(a)", "lower"},                 // case counts
      {"$()", "()"},                     // only the '$' goes
      {"$(A", "1"},                      // the name runs to the end
      {"$A", "$A"},
      {"$(NOPE)", std::nullopt},
      {"$(A) $(NOPE)", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Expand(c.text), c.expanded) << c.text;
}

TEST_F(ExpandVariablesTest, SelfReferencesEnd) {
  variables_ = {{"SELF", "$(SELF)x"}, {"TWICE", "$(TWICE)$(TWICE)"}};
  std::optional<std::string> self = Expand("$(SELF)");
  ASSERT_TRUE(self);
  EXPECT_EQ(self->rfind("$(SELF)", 0), 0u);
  std::optional<std::string> twice = Expand("$(TWICE)");
  ASSERT_TRUE(twice);
  EXPECT_LE(twice->size(), 2u << 20);
}

TEST_F(ExpandVariablesTest, EnvironmentVariablesJoinTheList) {
  setenv("VENDRAL_TEST_HOME", "/home/tester", 1);
  setenv("VENDRAL_TEST_EMPTY", "", 1);
  EXPECT_EQ(Expand("$(VENDRAL_TEST_HOME)/x"), "/home/tester/x");
  ASSERT_EQ(variables_.size(), 1u);
  EXPECT_EQ(variables_.front().var_Name, "VENDRAL_TEST_HOME");
  EXPECT_EQ(variables_.front().var_Definition, "/home/tester");
  // A variable found in the list is not read again.
  EXPECT_EQ(Expand("$(VENDRAL_TEST_HOME)"), "/home/tester");
  EXPECT_EQ(variables_.size(), 1u);
  // An empty one counts as unset.
  EXPECT_EQ(Expand("$(VENDRAL_TEST_EMPTY)"), std::nullopt);
  // Names after a missing one are still looked up.
  variables_.clear();
  EXPECT_EQ(Expand("$(VENDRAL_NO_SUCH) $(VENDRAL_TEST_HOME)"), std::nullopt);
  EXPECT_EQ(variables_.size(), 1u);
  vendral::FreeVariables(app(), &variables_);
  EXPECT_TRUE(variables_.empty());
}

}  // namespace
