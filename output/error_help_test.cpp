#include "output/error_help.h"

#include <gtest/gtest.h>

#include "frame/library.h"
#include "output/output_fixture.h"

namespace {

using outputtest::OutputFixture;

ErrorHelp Entry(int32_t compiler, const char* text, std::initializer_list<ErrorPattern> patterns) {
  ErrorHelp entry;
  entry.eh_CompilerType = compiler;
  entry.eh_Text = text;
  entry.eh_Patterns = patterns;
  return entry;
}

ErrorPattern Pattern(int32_t kind, const char* text, bool caseSensitive = false) {
  return ErrorPattern{text, kind, caseSensitive ? 1 : 0};
}

class ErrorHelpTest : public OutputFixture {
 protected:
  std::string Help(const char* line) {
    const char* help = main()->FindErrorHelp(main(), line, &project_, &list_);
    return help ? help : "(none)";
  }

  ErrorHelpList list_;
};

TEST_F(ErrorHelpTest, PatternKindsAndCase) {
  list_ = {
      Entry(0, "whole", {Pattern(EPK_LINE, "make: *** [all] Error 1")}),
      Entry(0, "whole exact", {Pattern(EPK_LINE, "Exact Line", true)}),
      Entry(0, "substring", {Pattern(EPK_SUBSTRING, "implicit declaration")}),
      Entry(0, "substring exact", {Pattern(EPK_SUBSTRING, "Unused", true)}),
      Entry(0, "wildcard", {Pattern(EPK_WILDCARD, "expected #?;#? before#?")}),
      Entry(0, "wildcard exact", {Pattern(EPK_WILDCARD, "#?ERROR#?", true)}),
  };
  const std::pair<const char*, const char*> cases[] = {
      {"make: *** [all] Error 1", "whole"},
      {"MAKE: *** [ALL] ERROR 1", "whole"},
      {"make: *** [all] Error 1 ", "(none)"},
      {"Exact Line", "whole exact"},
      {"exact line", "(none)"},
      {"x.c:3:1: warning: IMPLICIT Declaration of function 'f'", "substring"},
      {"an Unused thing", "substring exact"},
      {"an unused thing", "(none)"},
      {"x.c:9:1: error: EXPECTED ';' before '}' token", "wildcard"},
      {"x.c:9:1: Error: nothing else", "(none)"},
      {"x.c:9:1: ERROR: nothing else", "wildcard exact"},
  };
  for (const auto& [line, help] : cases) EXPECT_EQ(Help(line), help) << line;
}

// A wildcard is tried on the endings of the line, the shortest first.
TEST_F(ErrorHelpTest, WildcardsMatchAnEndingOfTheLine) {
  list_ = {Entry(0, "any", {Pattern(EPK_WILDCARD, "#?")})};
  EXPECT_EQ(Help(""), "any");
  EXPECT_EQ(Help("whatever"), "any");
  list_ = {Entry(0, "front", {Pattern(EPK_WILDCARD, "make:#?")})};
  EXPECT_EQ(Help("make: *** Error"), "front");
  EXPECT_EQ(Help("gmake: *** Error"), "front");
  EXPECT_EQ(Help("x make"), "(none)");
}

TEST_F(ErrorHelpTest, FirstMatchingEntryOfTheProjectsCompilerWins) {
  list_ = {
      Entry(1, "vbcc", {Pattern(EPK_SUBSTRING, "never used")}),
      Entry(0, "broken first", {Pattern(EPK_WILDCARD, "(unbalanced"), Pattern(7, "never used")}),
      Entry(0, "gcc", {Pattern(EPK_SUBSTRING, "nothing"), Pattern(EPK_SUBSTRING, "never used")}),
      Entry(0, "later", {Pattern(EPK_SUBSTRING, "never used")}),
  };
  EXPECT_EQ(Help("var <x> was never used"), "gcc");
  UseCompiler(CT_VBCC);
  EXPECT_EQ(Help("var <x> was never used"), "vbcc");
  UseCompiler(CT_CUSTOM);
  EXPECT_EQ(Help("var <x> was never used"), "(none)");
}

TEST_F(ErrorHelpTest, NothingWithoutALineOrPluginData) {
  list_ = {Entry(0, "any", {Pattern(EPK_WILDCARD, "#?")})};
  EXPECT_EQ(main()->FindErrorHelp(main(), nullptr, &project_, &list_), nullptr);
  EXPECT_EQ(main()->FindErrorHelp(main(), "x", nullptr, &list_), nullptr);
  EXPECT_EQ(main()->FindErrorHelp(main(), "x", &project_, nullptr), nullptr);
  project_.hp_PluginData = nullptr;
  EXPECT_EQ(main()->FindErrorHelp(main(), "x", &project_, &list_), nullptr);
}

class ResultHint : public OutputFixture {
 protected:
  void SetUp() override {
    OutputFixture::SetUp();
    base()->lb_ErrorHelp->push_back(
        Entry(0, "Declare it first.", {Pattern(EPK_SUBSTRING, "implicit declaration")}));
    data_.pd_ReportErrors = 1;
  }

  std::string Hint(const ListNode* row) {
    const char* hint = main()->GetResultHint(main(), app(), row);
    return hint ? hint : "(none)";
  }
  ListNode Row(const char* text, int32_t pen) {
    ListNode row;
    row.ln_Columns = {text};
    row.ln_Pen = pen;
    return row;
  }

  const std::string kBuilding = "The project is currently building.";
  const std::string kLastBuild = "Showing results from the last build.";
  const std::string kNothingSelected = "The results of the last build process will be shown here.";
  const std::string kNoHelp =
      "No specific information is available for this error or warning. As a general rule, "
      "fixing the first item in the list may fix further errors.";
  const std::string kDoubleClick = "Double-click this line to jump to the error.";
};

TEST_F(ResultHint, WithHelpSwitchedOn) {
  AddRow("gcc -c main.c", normal());
  const ListNode helped =
      Row("main.c:3:1: warning: implicit declaration of function 'f'", warning());
  const ListNode unknown = Row("main.c:4:1: error: something new", error());
  const ListNode plain = Row("gcc -c main.c", normal());
  const ListNode empty = Row("", error());
  EXPECT_EQ(Hint(&helped), "Declare it first.");
  EXPECT_EQ(Hint(&unknown), kNoHelp);
  EXPECT_EQ(Hint(&plain), kLastBuild);
  EXPECT_EQ(Hint(&empty), kLastBuild);
  EXPECT_EQ(Hint(nullptr), kNothingSelected);
  project_.hp_Output.clear();
  EXPECT_EQ(Hint(&plain), kNoHelp);
}

TEST_F(ResultHint, WithHelpSwitchedOff) {
  data_.pd_ReportErrors = 0;
  const ListNode helped =
      Row("main.c:3:1: warning: implicit declaration of function 'f'", warning());
  const ListNode plain = Row("gcc -c main.c", normal());
  EXPECT_EQ(Hint(&helped), kDoubleClick);
  EXPECT_EQ(Hint(&plain), "(none)");
  EXPECT_EQ(Hint(nullptr), kNothingSelected);
  project_.hp_PluginData = nullptr;
  EXPECT_EQ(Hint(&helped), kDoubleClick);
}

TEST_F(ResultHint, WhileBuildingAndWithoutAProject) {
  const ListNode row = Row("main.c:3:1: warning: implicit declaration", warning());
  project_.hp_BuildProcess = reinterpret_cast<BuildProcess*>(&project_);
  EXPECT_EQ(Hint(&row), kBuilding);
  EXPECT_EQ(Hint(nullptr), kBuilding);
  project_.hp_BuildProcess = nullptr;
  app()->ha_CurrentProject = nullptr;
  EXPECT_EQ(Hint(&row), "(none)");
  EXPECT_EQ(Hint(nullptr), kNothingSelected);
}

}  // namespace
