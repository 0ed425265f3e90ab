// The Makefile content editors driven by scripts: the rules, includes and
// variables windows, the rule editor and the variable editor.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "corvane/gui/scripted_backend.h"
#include "corvane/paths/host_path.h"
#include "frame/node_lists.h"
#include "main/PluginData/PluginData.h"
#include "main/compiler/CustomRule.h"
#include "settings/OpenProjectSettings.h"
#include "testsupport/demo_project.h"
#include "testsupport/plugin_fixture.h"

namespace {

namespace fs = std::filesystem;

// Runs the editors against a demo project in the fixture's config directory. AddRule and data()
// fill or read the project's lists directly, and Run plays a script on a fresh backend and leaves
// what the windows showed in output_ for Shows.
class MakefileEditorsTest : public testsupport::PluginFixture {
 protected:
  void SetUp() override {
    PluginFixture::SetUp();
    StartPlugin();
    dir_ = config().path() + "/demo";
    project_ = testsupport::MakeDemoProject(host(), dir_);
    app()->ha_CurrentProject = &record();
  }

  void TearDown() override {
    // The app points at a record inside project_, so the pointer is cleared before the project is
    // destroyed.
    app()->ha_CurrentProject = nullptr;
    project_.reset();
    PluginFixture::TearDown();
  }

  HostProject& record() { return project_->record(); }
  PluginData& data() { return *record().hp_PluginData; }

  // The project's list holds the new rule as a bare pointer, so a test that empties the list does
  // it through FreeCustomRuleList.
  void AddRule(const std::string& name, std::vector<std::string> commands) {
    CustomRule* rule = vendral::NewCustomRule(app());
    rule->cr_Name = name;
    for (const std::string& command : commands) vendral::AppendText(rule->cr_Commands, command);
    data().pd_CustomRules.push_back(rule);
  }

  std::vector<std::string> RuleNames() {
    std::vector<std::string> names;
    for (const CustomRule* rule : data().pd_CustomRules) names.push_back(rule->cr_Name);
    return names;
  }

  // One editor on a script; its output lands in output_.
  uint16_t Run(int32_t editor, const std::string& script) {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&buffer, &size);
    host().SetGuiBackend(std::make_unique<corvane::gui::ScriptedBackend>(
        corvane::gui::ParseScript(script), out, stderr));
    uint16_t result = main()->OpenProjectSettings(main(), app(), &record(), &data(), editor);
    // The backend writes to out and is therefore removed before the stream is closed. Closing is
    // what makes buffer and size final, so both are read only afterwards, and the buffer from
    // open_memstream has to be freed by hand.
    host().SetGuiBackend(nullptr);
    std::fclose(out);
    output_.assign(buffer, size);
    std::free(buffer);
    return result;
  }

  bool Shows(const std::string& text) const { return output_.find(text) != std::string::npos; }

  std::unique_ptr<corvane::Project> project_;
  std::string dir_, output_;
};

constexpr int32_t kRules = vendral::kContentEditorRules;
constexpr int32_t kIncludes = vendral::kContentEditorIncludes;
constexpr int32_t kVariables = vendral::kContentEditorVariables;

TEST_F(MakefileEditorsTest, UntouchedNewRuleIsNotAdded) {
  // The first O_K closes the rule editor, which reports no change, so newRow frees the rule. The
  // second accepts the list window with changed still false, hence 0.
  EXPECT_EQ(Run(kRules, "press _New\nshow\npress O_K\nshow\npress O_K\n"), 0);
  EXPECT_TRUE(Shows("Edit custom rule"));
  EXPECT_TRUE(Shows("[Vendral_Custom_Rules] unchanged"));
  EXPECT_TRUE(data().pd_CustomRules.empty());
  EXPECT_FALSE(record().hp_Flags & PRJF_MAKESTALE);
}

TEST_F(MakefileEditorsTest, NewRuleTakesEveryField) {
  // The typed dependency comes first and the two requested files follow in order. Of the two
  // returns at the end, the first accepts the rule and the second the list.
  EXPECT_EQ(Run(kRules,
                "press _New\n"
                "type \"Rule Name\" install\n"
                "tick _Phony\n"
                "press New\nanswer _OK \"prog\"\n"
                "press \"Add...\"\nfile \"Work:src\" a.c b.c\n"
                "press \"New command\"\nanswer _OK \"copy prog SYS:C/\"\n"
                "choose \"Execute this rule\" \"After building any targets\"\n"
                "show\nkey return\nkey return\n"),
            1);
  ASSERT_EQ(data().pd_CustomRules.size(), 1u);
  const CustomRule& rule = *data().pd_CustomRules.front();
  EXPECT_EQ(rule.cr_Name, "install");
  EXPECT_EQ(rule.cr_Phony, 1);
  EXPECT_EQ(rule.cr_When, CRW_AFTER);
  std::vector<std::string> dependencies;
  for (const ListNode& node : rule.cr_Dependencies) dependencies.push_back(node.Text());
  EXPECT_EQ(dependencies, (std::vector<std::string>{"prog", "Work:src/a.c", "Work:src/b.c"}));
  ASSERT_EQ(rule.cr_Commands.size(), 1u);
  EXPECT_EQ(rule.cr_Commands.front().Text(), "copy prog SYS:C/");
  // Phony: the file button is off.
  EXPECT_TRUE(Shows("(disabled)"));
  EXPECT_TRUE(record().hp_Flags & PRJF_MAKESTALE);
}

// Each case changes one thing of an existing rule; the editor reports it.
TEST_F(MakefileEditorsTest, RuleEditorReportsEachKindOfChange) {
  struct Case {
    const char* steps;
    uint16_t result;
  };
  // Giving a field the value it already has counts as no change: "clean" over "clean" and "delete
  // #?.o" over itself both give 0, while "tidy" or a moved command gives 1.
  const Case cases[] = {
      {"type \"Rule Name\" clean\n", 0},  // the same name
      {"type \"Rule Name\" tidy\n", 1},
      {"tick _Phony\n", 1},
      {"choose \"Execute this rule\" 1\n", 1},
      {"select \"Command list\" 1\npress \"Edit command\"\nanswer _OK \"delete #?.o\"\n", 0},
      {"select \"Command list\" 1\npress \"Edit command\"\nanswer _Cancel\n", 0},
      {"select \"Command list\" 1\npress \"Edit command\"\nanswer _OK \"delete x\"\n", 1},
      {"select \"Command list\" 2\npress \"Commands up\"\n", 1},
  };
  for (const Case& c : cases) {
    // Each round accepts the list window and may alter the rule, so it is built anew to keep the
    // cases apart.
    vendral::FreeCustomRuleList(&data().pd_CustomRules);
    AddRule("clean", {"delete #?.o", "delete prog"});
    EXPECT_EQ(Run(kRules, std::string("select List 1\npress _Edit\n") + c.steps +
                              "press O_K\nkey return\n"),
              c.result)
        << c.steps;
    ASSERT_EQ(data().pd_CustomRules.size(), 1u);
  }
  // Left by the last case, in which the second command moved above the first.
  EXPECT_EQ(data().pd_CustomRules.front()->cr_Commands.front().Text(), "delete prog");
}

TEST_F(MakefileEditorsTest, RemoveAndMoveKeepTheListOrder) {
  AddRule("a", {});
  AddRule("b", {});
  AddRule("c", {});
  AddRule("d", {});
  // From a, b, c, d the delete leaves a, c, d; two moves up bring d to the front, giving d, a, c;
  // one move down puts a last, giving d, c, a.
  EXPECT_EQ(Run(kRules,
                "select List b\npress _Delete\nshow\n"
                "select List d\npress Up\npress Up\n"
                "select List a\npress Down\npress Down\nshow\npress O_K\n"),
            1);
  // After the delete no row is chosen, so the button is off.
  EXPECT_TRUE(Shows("button \"_Edit\" (disabled)"));
  // The second "Down" found the row last already.
  EXPECT_TRUE(Shows("! Down is disabled"));
  EXPECT_EQ(RuleNames(), (std::vector<std::string>{"d", "c", "a"}));
}

TEST_F(MakefileEditorsTest, DiscardQuestionAfterADelete) {
  AddRule("a", {});
  AddRule("b", {});
  // Copies the pointers, not the rules, so the later comparison shows that the project still holds
  // the very same rule objects.
  const std::list<CustomRule*> before = data().pd_CustomRules;
  // Both ways out ask first: Escape is answered with "_Cancel" and the window stays, the close is
  // answered with "_OK" and the result is 0.
  EXPECT_EQ(Run(kRules,
                "select List a\npress _Delete\nkey escape\nanswer _Cancel\nshow\n"
                "close\nanswer _OK\n"),
            0);
  EXPECT_TRUE(Shows("You have made changes to the makefile\\nrules"));
  // "_Cancel" went back to the window, with the rule gone.
  EXPECT_TRUE(Shows(". \"b\"\n"));
  EXPECT_FALSE(Shows("\"a\"\n"));
  EXPECT_EQ(data().pd_CustomRules, before);
  EXPECT_EQ(RuleNames(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(MakefileEditorsTest, RunTakesTheEditedRuleThatIsNeverSaved) {
  std::ofstream(dir_ + "/in.txt") << "data";
  AddRule("deploy", {"copy in.txt old.txt"});
  // Captured and thrown away, so that what the rule prints does not mix with the test's own
  // output.
  testing::internal::CaptureStdout();
  // The edited command lives only in the working copy when "_Run" is pressed. That edited.txt
  // appears and old.txt does not shows that the copy ran; discarding then leaves the project's
  // command as it was.
  EXPECT_EQ(Run(kRules,
                "select List 1\npress _Edit\nselect \"Command list\" 1\n"
                "press \"Edit command\"\nanswer _OK \"copy in.txt edited.txt\"\npress O_K\n"
                "select List 1\npress _Run\nkey escape\nanswer _OK\n"),
            0);
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(fs::exists(dir_ + "/edited.txt"));
  EXPECT_FALSE(fs::exists(dir_ + "/old.txt"));
  EXPECT_EQ(data().pd_CustomRules.front()->cr_Commands.front().Text(), "copy in.txt old.txt");
}

TEST_F(MakefileEditorsTest, IncludesFromTheFileRequester) {
  vendral::AppendText(data().pd_CustomIncludes, "Work:mk/common.mk");
  // The new include accounts for the 1. The edit picks Work:mk/common.mk again, the path that row
  // already has, and so changes nothing.
  EXPECT_EQ(Run(kIncludes,
                "press _New\nfile \"Work:mk\" extra.mk\n"
                "select List 1\npress _Edit\nfile \"Work:mk\" common.mk\n"
                "show hints\npress O_K\n"),
            1);
  // "_Edit" starts the requester at the row's path.
  EXPECT_TRUE(Shows("Select file to include:"));
  EXPECT_TRUE(Shows("common.mk"));
  EXPECT_TRUE(Shows("This list contains the files you want included in the makefile."));
  std::vector<std::string> includes;
  for (const ListNode& node : data().pd_CustomIncludes) includes.push_back(node.Text());
  EXPECT_EQ(includes, (std::vector<std::string>{"Work:mk/common.mk", "Work:mk/extra.mk"}));
}

TEST_F(MakefileEditorsTest, VariableEditorCases) {
  struct Case {
    const char* name;
    const char* steps;
    uint16_t result;
    size_t rows;
    const char* first;  // name=contents:enabled of the first row
  };
  // The loop adds one more return to each script, which accepts the list window after the variable
  // editor has closed. Closing that editor drops the typed -O3 and leaves CFLAGS=-O2:1, whereas
  // unticking and pressing Enter gives CFLAGS=-O2:0.
  const Case cases[] = {
      {"new, then Esc", "press _New\nkey escape\n", 0, 1, "CFLAGS=-O2:1"},
      {"new, untouched, O_K", "press _New\npress O_K\n", 0, 1, "CFLAGS=-O2:1"},
      {"new, named", "press _New\ntype _Name: LIBS\ntype _Contents: -lm\nkey return\n", 1, 2,
       "CFLAGS=-O2:1"},
      {"edited, then closed", "select List 1\npress _Edit\ntype _Contents: -O3\nclose\n", 0, 1,
       "CFLAGS=-O2:1"},
      {"disabled", "select List 1\npress _Edit\nuntick _Enabled\nkey enter\n", 1, 1,
       "CFLAGS=-O2:0"},
      {"same text again", "select List 1\npress _Edit\ntype _Contents: -O2\nkey return\n", 0, 1,
       "CFLAGS=-O2:1"},
  };
  for (const Case& c : cases) {
    data().pd_CustomVariables.clear();
    ListNode row;
    row.ln_Columns = {"CFLAGS", "-O2"};
    row.ln_UserData = 1;
    data().pd_CustomVariables.push_back(row);
    EXPECT_EQ(Run(kVariables, std::string(c.steps) + "key return\n"), c.result) << c.name;
    ASSERT_EQ(data().pd_CustomVariables.size(), c.rows) << c.name;
    const ListNode& first = data().pd_CustomVariables.front();
    EXPECT_EQ(first.Text(0) + "=" + first.Text(1) + ":" + std::to_string(first.ln_UserData),
              c.first)
        << c.name;
  }
}

TEST_F(MakefileEditorsTest, NewVariableStartsNamedAndActive) {
  // The first Escape leaves the variable editor and the second the list, with no discard question
  // to answer because no row was added.
  Run(kVariables, "press _New\nshow\nkey escape\nkey escape\n");
  EXPECT_TRUE(Shows("Edit Custom Variable"));
  EXPECT_TRUE(Shows("\"Unamed_new_variable\""));
  EXPECT_TRUE(data().pd_CustomVariables.empty());
}

TEST_F(MakefileEditorsTest, HelpAnchors) {
  // The Help key adds no page in the rules window, as only VariablesKind sets helpKey; the rules
  // page comes from the menu.
  Run(kRules, "menu Help...\nkey help\nclose\n");
  Run(kVariables, "key help\nclose\n");
  EXPECT_EQ(host().host().windowUI().helpPages,
            (std::vector<std::string>{"projectinfo.html#makefile_rules",
                                      "projectinfo.html#makefile_variables"}));
}

}  // namespace
