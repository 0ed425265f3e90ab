// Reading Makefiles for their variables and rules, following include lines.
#include <gtest/gtest.h>

#include <cstdlib>

#include "corvane/paths/host_path.h"
#include "main/GetBuildOptions/MakefileReader.h"
#include "testsupport/plugin_fixture.h"

namespace {

using Definitions = std::vector<std::pair<std::string, std::string>>;

// Makefiles in a directory that is the current one while the test runs.
class MakefileReaderTest : public testsupport::PluginFixture {
 protected:
  void SetUp() override {
    PluginFixture::SetUp();
    StartPlugin();
    corvane::dos::SetCurrentHostDir(dir_.path());
  }
  void TearDown() override {
    corvane::dos::SetCurrentHostDir("");
    PluginFixture::TearDown();
  }

  Definitions Variables(const std::string& makefile, int32_t* count = nullptr) {
    dir_.Write("Makefile", makefile);
    variables_.clear();
    int32_t added =
        vendral::ReadMakefileVariables(main(), app(), &project_, "Makefile", &variables_);
    if (count) *count = added;
    Definitions found;
    for (const Variable& variable : variables_) {
      found.emplace_back(variable.var_Name, variable.var_Definition);
    }
    return found;
  }

  // As the build-options prompt reads them: the variables first.
  std::vector<std::string> Rules(const std::string& makefile) {
    Variables(makefile);
    NodeList rules;
    vendral::ReadMakefileRules(main(), app(), &project_, "Makefile", &rules, &variables_);
    std::vector<std::string> names;
    for (const ListNode& rule : rules) names.push_back(rule.Text());
    return names;
  }

  testsupport::TempDir dir_;
  HostProject project_;
  VariableList variables_;
};

TEST_F(MakefileReaderTest, DefinitionsNeedABlankOrAnOperatorBeforeTheSign) {
  int32_t count = 0;
  Definitions found = Variables(
      "A := 1\n"
      "B ?= 2\n"
      "C += 3\n"
      "D = 4\n"
      "E\t= 5\n"
      "F=6\n"
      "# G = 7\n"
      "  H = 8  \n"
      "I = # only a comment\n"
      "J =\n"
      "K = \n"
      "-x_y.z = 9\n"
      "= 10\n"
      "L = a # stays\n"
      "\tM = tab\n",
      &count);
  EXPECT_EQ(found, (Definitions{{"A", "1"},
                                {"B", "2"},
                                {"C", "3"},
                                {"D", "4"},
                                {"E", "5"},
                                {"H", "8"},
                                {"J", ""},
                                {"-x_y", "9"},
                                {"L", "a # stays"},
                                {"M", "tab"}}));
  EXPECT_EQ(count, 10);
}

TEST_F(MakefileReaderTest, TheFirstDefinitionCounts) {
  Definitions found = Variables("OBJ := main.o\nOBJ += extra.o\n");
  EXPECT_EQ(found, (Definitions{{"OBJ", "main.o"}, {"OBJ", "extra.o"}}));
  EXPECT_EQ(vendral::ExpandVariables(main(), app(), &variables_, "$(OBJ)"), "main.o");
}

TEST_F(MakefileReaderTest, IncludedFilesAreReadWhereTheIncludeStands) {
  dir_.Write("sub/defs.mk", "B = 2\n");
  dir_.Write("abs.mk", "C = 3\n");
  const std::string absolute = dir_.path() + "/abs.mk";
  int32_t count = 0;
  Definitions found = Variables(
      "DIR = sub\ninclude $(DIR)/defs.mk\nINCLUDE " + absolute + "\ninclude missing.mk\nA = 1\n",
      &count);
  EXPECT_EQ(found, (Definitions{{"DIR", "sub"}, {"B", "2"}, {"C", "3"}, {"A", "1"}}));
  EXPECT_EQ(count, 4);
}

TEST_F(MakefileReaderTest, IncludeCyclesEnd) {
  dir_.Write("a.mk", "include b.mk\nA = 1\n");
  dir_.Write("b.mk", "include a.mk\nB = 2\n");
  EXPECT_EQ(Variables("include Makefile\ninclude a.mk\nM = 0\n"),
            (Definitions{{"B", "2"}, {"A", "1"}, {"M", "0"}}));
  EXPECT_EQ(Rules("include Makefile\nall: x\n"), std::vector<std::string>{"all"});
}

TEST_F(MakefileReaderTest, IncludesNestOnlySoDeep) {
  // A different name at every level: only the depth stops it.
  for (int level = 0; level < 40; ++level) {
    std::string name = "n";
    name += std::to_string(level);
    std::string text = "include n";
    text += std::to_string(level + 1);
    text += ".mk\nV";
    text += std::to_string(level);
    dir_.Write(name + ".mk", text + " = x\n");
  }
  Definitions found = Variables("include n0.mk\n");
  EXPECT_GT(found.size(), 5u);
  EXPECT_LT(found.size(), 40u);
}

TEST_F(MakefileReaderTest, RulesWithOneTarget) {
  struct Case {
    const char* makefile;
    std::vector<std::string> rules;
  };
  const Case cases[] = {
      {"all: all-before prog all-after\nclean: clean-custom\n.PHONY: all clean\n",
       {"all", "clean"}},
      {"TARGET = prog\n$(TARGET): $(OBJ)\n", {"prog"}},
      {"a b: c\n\tcp x:y z\n", {}},
      {"%.o: %.c\n", {"%.o"}},
      {"X := 1\n#c: d\nx#y: z\n  indented: z\n", {"x"}},
      {"$(MISSING): x\n", {}},
      {"SELF = $(SELF)x\n$(SELF): y\nok: z\n", {"ok"}},
      {"realclean:\n.phony: a\n.SUFFIXES: .c\n", {"realclean", ".SUFFIXES"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Rules(c.makefile), c.rules) << c.makefile;
}

TEST_F(MakefileReaderTest, RulesOfIncludedFiles) {
  dir_.Write("rules.mk", "install: prog\n");
  EXPECT_EQ(Rules("NAME = rules\ninclude $(NAME).mk\nall: prog\n"),
            (std::vector<std::string>{"install", "all"}));
}

TEST_F(MakefileReaderTest, AMissingMakefileGivesNothing) {
  variables_.clear();
  EXPECT_EQ(vendral::ReadMakefileVariables(main(), app(), &project_, "NoSuch", &variables_), 0);
  NodeList rules;
  EXPECT_EQ(vendral::ReadMakefileRules(main(), app(), &project_, "NoSuch", &rules, &variables_), 0);
  EXPECT_TRUE(rules.empty());
}

}  // namespace
