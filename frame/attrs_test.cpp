#include "frame/attrs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <variant>

#include "corvane/paths/host_path.h"
#include "frame/attr_tags.h"
#include "main/PluginData/PluginData.h"
#include "targets/BuildTarget.h"
#include "testsupport/plugin_fixture.h"

namespace {

constexpr uintptr_t kUntouched = std::numeric_limits<uintptr_t>::max();

class Attrs : public testsupport::PluginFixture {
 protected:
  void SetUp() override {
    PluginFixture::SetUp();
    StartPlugin();
  }

  // Asks one tag; the cell as left and the count.
  std::pair<uintptr_t, uint32_t> Ask(uint32_t tag, PluginData* data = nullptr) {
    uintptr_t cell = kUntouched;
    TagItem tags[] = {{tag, reinterpret_cast<uintptr_t>(&cell)}, {TAG_DONE, 0}};
    uint32_t count = main()->GetPluginAttrs(main(), app(), data, tags);
    return {cell, count};
  }

  // A text answer, freed the way the host frees it.
  std::string AskText(uint32_t tag, PluginData* data = nullptr) {
    auto [cell, count] = Ask(tag, data);
    EXPECT_EQ(count, 1u) << "tag " << tag;
    if (cell == kUntouched || cell == 0) return "<none>";
    std::string text = reinterpret_cast<const char*>(cell);
    host().system().FreeVec(reinterpret_cast<void*>(cell));
    return text;
  }

  HostProject* Project() {
    project_.hp_Directory = corvane::dos::ToAmigaDosPath(projectDir_.path());
    project_.hp_MakefileName = "Makefile";
    app()->ha_CurrentProject = &project_;
    return &project_;
  }

  std::vector<corvane::RequesterShown> Requesters() { return host().host().requesters().Shown(); }

  testsupport::TempDir projectDir_;
  HostProject project_;
};

TEST_F(Attrs, AnswersEveryTagOfTheTable) {
  using Expected = std::variant<const char*, uintptr_t>;
  const std::pair<uint32_t, Expected> table[] = {
      {1, "Vendral"},
      {2, "Vendral C/C++ environment"},
      {3, "#?.(h|hh|H|hpp|hxx|rev)"},
      {4, "Header files"},
      {5, "#?.(c|C|cp|cpp|cc|cxx|c++|CPP|s|i|ii)"},
      {6, "Source files"},
      {7, "#?.(o|lib|a)"},
      {8, "Linker objects"},
      {9,
       "~(#?.h|#?.hh|#?.H|#?.hpp|#?.hxx|#?.rev|#?.c|#?.C|#?.cp|#?.cpp|#?.cc|#?.cxx|#?.cxx|"
       "#?.c++|#?.CPP|#?.s|#?.i|#?.ii|#?.o|#?.lib|#?.a)"},
      {10, "Other files"},
      {11, "gcc:bin/gcc"},
      {12, "SDK:c/gdb"},
      {13, "SDK:c/make -f"},
      {14, "Makefile"},
      {15, ""},
      {16, uintptr_t{1}},
      {18, uintptr_t{0x10000}},
      {19, uintptr_t{0x100000}},
      {20, uintptr_t{0x20000}},
      {21, "/*\n"},
      {22, "\n*/"},
      {23, uintptr_t{1}},
      {24, uintptr_t{0}},
      {25, "Vendral.lex"},
      {26, uintptr_t{1}},
      {27, uintptr_t{1}},
      {28, uintptr_t{1}},
      {29, uintptr_t{1}},
      {30, uintptr_t{3}},
      {31, "//"},
      {32, uintptr_t{1}},
      {33, "-Wall -Werror -Wwrite-strings"},
      {34, "-lauto"},
      {35, "Compile the current project"},
      {36, "Run the compiled program"},
      {37, "Debug the compiled executable"},
      {39, "Vendral.CCPlugin 6.25 (16.10.2017)\r\n"},
      {43, "dummy.c"},
      {44, uintptr_t{1}},
      {45, uintptr_t{1}},
      {46, "gcc:bin/gcc"},
      {48, "-O2 -Wextra"},
      {49, uintptr_t{1}},
      {52, uintptr_t{1}},
      {53, uintptr_t{0}},
      {54, uintptr_t{0}},
      {55, "a C/C++ file"},
      {56, ".doc"},
      {57, "Compiler output window"},
      {0xFFFE, uintptr_t{20}},
      {0xFFFF, uintptr_t{1}},
  };
  for (const auto& [tag, expected] : table) {
    if (const auto* text = std::get_if<const char*>(&expected)) {
      EXPECT_EQ(AskText(tag), *text) << "tag " << tag;
    } else {
      auto [cell, count] = Ask(tag);
      EXPECT_EQ(count, 1u) << "tag " << tag;
      EXPECT_EQ(cell, std::get<uintptr_t>(expected)) << "tag " << tag;
    }
  }
}

TEST_F(Attrs, Tag47IsTheConstantBlockNotACopy) {
  auto [cell, count] = Ask(PLA_Tag47);
  EXPECT_EQ(count, 1u);
  ASSERT_EQ(cell, reinterpret_cast<uintptr_t>(vendral::kTag47Words));
  const uint16_t expected[24] = {0xBFFE, 0x9FF2, 0x9FF6, 0x9FF8, 0x9FFE, 0xBFF0, 0xAFFC, 0xCFFB,
                                 0xAFFC, 0xBFFB, 0xBFF4, 0xDFFF, 0xBFF9, 0x8FFD, 0x9FFA, 0x9FFA,
                                 0xDFFF, 0xBFF3, 0x9FF6, 0x9FFC, 0x9FFA, 0x9FF1, 0x8FFC, 0x9FFA};
  for (int i = 0; i < 24; ++i) EXPECT_EQ(vendral::kTag47Words[i], expected[i]) << i;
}

TEST_F(Attrs, UnknownTagsAndEmptyCellsAreSkipped) {
  uintptr_t cells[3] = {kUntouched, kUntouched, kUntouched};
  TagItem tags[] = {{58, reinterpret_cast<uintptr_t>(&cells[0])},
                    {0x8000, reinterpret_cast<uintptr_t>(&cells[1])},
                    {1, 0},
                    {16, 0},
                    {0x12345, reinterpret_cast<uintptr_t>(&cells[2])},
                    {TAG_DONE, 0}};
  EXPECT_EQ(main()->GetPluginAttrs(main(), app(), nullptr, tags), 0u);
  for (uintptr_t cell : cells) EXPECT_EQ(cell, kUntouched);
}

TEST_F(Attrs, ImportEntryEndsTheQueryAtOnce) {
  uintptr_t before = kUntouched, after = kUntouched;
  NodeList imports;
  TagItem tags[] = {{PLA_Tag16, reinterpret_cast<uintptr_t>(&before)},
                    {PLA_ImportEntries, reinterpret_cast<uintptr_t>(&imports)},
                    {PLA_Tag49, reinterpret_cast<uintptr_t>(&after)},
                    {TAG_DONE, 0}};
  EXPECT_EQ(main()->GetPluginAttrs(main(), app(), nullptr, tags), 1u);
  EXPECT_EQ(before, 1u);
  EXPECT_EQ(after, kUntouched);
  ASSERT_EQ(imports.size(), 1u);
  const ListNode& entry = imports.front();
  EXPECT_EQ(entry.ln_Columns,
            (std::vector<std::string>{"StormC", "Create a new project from a StormC C/C++ project",
                                      "#?.\xB6", "PROGDIR:plugins/Vendral.CCPlugin"}));
  EXPECT_EQ(entry.ln_UserData, 0xFFFFu);
}

TEST_F(Attrs, ProjectTextsNeedPluginData) {
  for (uint32_t tag : {PLA_BookmarkId, PLA_StartFold, PLA_EndFold}) {
    auto [cell, count] = Ask(tag);
    EXPECT_EQ(count, 0u) << tag;
    EXPECT_EQ(cell, kUntouched) << tag;
  }
  PluginData data;
  data.pd_BookmarkId = "////";
  data.pd_StartFold = "{";
  data.pd_EndFold = "}";
  EXPECT_EQ(AskText(PLA_BookmarkId, &data), "////");
  EXPECT_EQ(AskText(PLA_StartFold, &data), "{");
  EXPECT_EQ(AskText(PLA_EndFold, &data), "}");

  // Unset fold labels leave the cell alone yet count.
  data.pd_StartFold.clear();
  data.pd_EndFold.clear();
  for (uint32_t tag : {PLA_StartFold, PLA_EndFold}) {
    auto [cell, count] = Ask(tag, &data);
    EXPECT_EQ(count, 1u) << tag;
    EXPECT_EQ(cell, kUntouched) << tag;
  }
}

TEST_F(Attrs, TextThatCannotBeCopiedIsNotCounted) {
  uintptr_t cells[3] = {kUntouched, kUntouched, kUntouched};
  TagItem tags[] = {{PLA_Name, reinterpret_cast<uintptr_t>(&cells[0])},
                    {PLA_Description, reinterpret_cast<uintptr_t>(&cells[1])},
                    {PLA_Tag16, reinterpret_cast<uintptr_t>(&cells[2])},
                    {TAG_DONE, 0}};
  host().system().FailAllocationsAfter(1);
  EXPECT_EQ(main()->GetPluginAttrs(main(), app(), nullptr, tags), 2u);
  host().system().FailAllocationsAfter(-1);
  EXPECT_STREQ(reinterpret_cast<const char*>(cells[0]), "Vendral");
  EXPECT_EQ(cells[1], 0u);
  EXPECT_EQ(cells[2], 1u);
  host().system().FreeVec(reinterpret_cast<void*>(cells[0]));
}

TEST_F(Attrs, SetPluginAttrsChangesOnlyTheBookmark) {
  PluginData data;
  data.pd_BookmarkId = "////";
  const char* marker = "//!";
  TagItem none[] = {{PLA_BookmarkId, 0}, {TAG_DONE, 0}};
  TagItem other[] = {{PLA_Name, reinterpret_cast<uintptr_t>(marker)}, {TAG_DONE, 0}};
  TagItem set[] = {{PLA_BookmarkId, reinterpret_cast<uintptr_t>(marker)}, {TAG_DONE, 0}};
  EXPECT_EQ(main()->SetPluginAttrs(main(), app(), nullptr, set), 0u);
  EXPECT_EQ(main()->SetPluginAttrs(main(), app(), &data, none), 0u);
  EXPECT_EQ(main()->SetPluginAttrs(main(), app(), &data, other), 0u);
  EXPECT_EQ(data.pd_BookmarkId, "////");
  EXPECT_EQ(main()->SetPluginAttrs(main(), app(), &data, set), 1u);
  EXPECT_EQ(data.pd_BookmarkId, "//!");
}

TEST_F(Attrs, NothingIsPossibleWithoutAProjectOrDuringABuild) {
  for (uint32_t tag : {PLA_CompileDisabled, PLA_RunDisabled, PLA_DebugDisabled}) {
    EXPECT_EQ(Ask(tag).first, 1u) << tag;
  }
  HostProject* project = Project();
  projectDir_.Write("Makefile", "all:\n");
  project->hp_BuildProcess = reinterpret_cast<BuildProcess*>(0x1);
  for (uint32_t tag : {PLA_CompileDisabled, PLA_RunDisabled, PLA_DebugDisabled}) {
    EXPECT_EQ(Ask(tag).first, 1u) << tag;
  }
}

TEST_F(Attrs, CompileIsPossibleWhenTheMakefileExists) {
  Project();
  projectDir_.Write("Makefile", "all:\n");
  EXPECT_EQ(Ask(PLA_CompileDisabled).first, 0u);
  EXPECT_TRUE(Requesters().empty());
}

TEST_F(Attrs, MissingMakefileAsksEveryTimeUnlessLoadingOrAutomatic) {
  HostProject* project = Project();
  EXPECT_EQ(Ask(PLA_CompileDisabled).first, 1u);
  EXPECT_EQ(Ask(PLA_CompileDisabled).first, 1u);
  std::vector<corvane::RequesterShown> shown = Requesters();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].title, "Request");
  EXPECT_EQ(shown[0].body,
            "The specified makefile could not be located.\nPlease select a makefile in the "
            "project settings.");
  EXPECT_EQ(shown[0].buttons, "O_K");
  EXPECT_EQ(shown[0].kind, REQ_INFO);

  project->hp_Flags |= PRJF_LOADING;
  EXPECT_EQ(Ask(PLA_CompileDisabled).first, 1u);
  EXPECT_EQ(Requesters().size(), 2u);

  project->hp_Flags = PRJF_AUTOMAKE;
  EXPECT_EQ(Ask(PLA_CompileDisabled).first, 0u);
  EXPECT_EQ(Requesters().size(), 2u);
}

TEST_F(Attrs, NoMakefileCanBeMadeInAMissingDirectory) {
  HostProject* project = Project();
  project->hp_Directory += "/gone";
  project->hp_Flags = PRJF_AUTOMAKE;
  EXPECT_EQ(Ask(PLA_CompileDisabled).first, 1u);
  EXPECT_TRUE(Requesters().empty());
}

TEST_F(Attrs, RunNeedsATargetThatExists) {
  HostProject* project = Project();
  BuildTarget missing, present;
  missing.bt_Name = "missing";
  present.bt_Name = "prog";
  project->hp_Targets = {&missing};
  EXPECT_EQ(Ask(PLA_RunDisabled).first, 1u);
  project->hp_Targets = {&missing, &present};
  EXPECT_EQ(Ask(PLA_RunDisabled).first, 1u);
  projectDir_.Write("prog", "binary");
  EXPECT_EQ(Ask(PLA_RunDisabled).first, 0u);
  project->hp_Targets.clear();
}

TEST_F(Attrs, DebugNeedsADebuggerOrACandidateFile) {
  HostProject* project = Project();
  EXPECT_EQ(Ask(PLA_DebugDisabled).first, 1u);

  project->hp_Debugger = corvane::dos::ToAmigaDosPath(projectDir_.Write("gdb", "#!"));
  EXPECT_EQ(Ask(PLA_DebugDisabled).first, 0u);

  project->hp_Debugger = "SDK:c/no-such-debugger";
  HostFile candidate;
  candidate.hf_Type = HFT_OTHER;
  candidate.hf_Path = corvane::dos::ToAmigaDosPath(projectDir_.path() + "/prog");
  ListNode node;
  node.ln_UserData = reinterpret_cast<uintptr_t>(&candidate);
  project->hp_Files.push_back(node);
  EXPECT_EQ(Ask(PLA_DebugDisabled).first, 1u);
  projectDir_.Write("prog", "binary");
  EXPECT_EQ(Ask(PLA_DebugDisabled).first, 0u);
}

}  // namespace
