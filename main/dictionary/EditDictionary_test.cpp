// The dictionary editor driven by scripts: new entries of either kind,
// the fields it stores, the member list and cancelling.
#include "main/dictionary/EditDictionary.h"

#include <gtest/gtest.h>

#include "testsupport/dictionary_fixture.h"
#include "testsupport/scripted_windows.h"

namespace {

using testsupport::DictionaryFixture;

// Each test hands an entry and a script to the plugin interface's EditDictionary, then checks the
// result, the entry's fields and the text windows_ recorded. An entry that outlives its edit has
// to be registered with Keep, which makes the fixture its owner.
class EditDictionaryTest : public DictionaryFixture {
 protected:
  // Entries are freed before the base fixture is taken down, because FreeLexNode is reached
  // through main() and app(), which the base provides.
  void TearDown() override {
    for (LexNode* entry : made_) main()->FreeLexNode(main(), app(), entry);
    DictionaryFixture::TearDown();
  }

  // The entry is taken by reference so that the editor can set it when it starts as none. The edit
  // runs without a project. A script that fails is reported here with the recorded windows, so
  // callers only judge the returned 1 or 0.
  uint32_t Edit(LexNode*& entry, const std::string& script) {
    const uint32_t result = windows_(
        host(), script, [&] { return main()->EditDictionary(main(), app(), nullptr, &entry); });
    EXPECT_FALSE(windows_.failed()) << windows_.output();
    return result;
  }
  // Call this once for an entry: made_ is freed element by element, so an entry registered twice
  // would be freed twice.
  LexNode* Keep(LexNode* entry) {
    made_.push_back(entry);
    return entry;
  }
  // Gives rows 1 ln_Succ, 2 the union u with its one member, 3 ln_Type. The tests select rows by
  // these numbers, which start at 1, so a change in the order here changes what their scripts act
  // on.
  LexNode* Structure() {
    LexNode* entry = Keep(NewEntry(LXT_STRUCTURE, "Node"));
    entry->lx_File = "SDK:include/include_h/exec/nodes.h";
    entry->lx_Line = 12;
    entry->lx_Fields.push_back(NewField(FDK_FIELD, "struct Node * ln_Succ"));
    Field* nested = NewField(FDK_UNION, "u");
    nested->fd_Fields.push_back(NewField(FDK_FIELD, "LONG a"));
    entry->lx_Fields.push_back(nested);
    entry->lx_Fields.push_back(NewField(FDK_FIELD, "UBYTE ln_Type"));
    return entry;
  }
  static std::vector<std::string> Lines(const LexNode* entry) {
    std::vector<std::string> lines;
    for (const Field* field : entry->lx_Fields) lines.push_back(vendral::MemberLine(*field));
    return lines;
  }

  testsupport::ScriptedWindows windows_;
  std::vector<LexNode*> made_;
};

TEST_F(EditDictionaryTest, ANewFunctionTakesItsFields) {
  LexNode* entry = nullptr;
  // The kind is chosen by its label here and by its number in the other tests. The doubled
  // backslashes leave \n as two characters in the script; the stored Help Text is expected to hold
  // real line breaks.
  ASSERT_EQ(Edit(entry,
                 "answer _OK \"A system _function\"\n"
                 "show\n"
                 "type Name FreeVec\n"
                 "type Prototype \"FreeVec( APTR memory )\"\n"
                 "type \"Help Text\" \"exec.library/FreeVec\\n\\nFrees memory.\"\n"
                 "type Interface IExec\n"
                 "type Result VOID\n"
                 "press _Save\n"),
            1u);
  // The kind was asked first.
  EXPECT_TRUE(windows_.Shows("Choose below which type of entry you")) << windows_.output();
  ASSERT_TRUE(entry);
  // The entry was none before the edit, so after a save it belongs to the test.
  Keep(entry);
  EXPECT_EQ(entry->lx_Type, LXT_FUNCTION);
  EXPECT_EQ(entry->lx_Target, "FreeVec");
  EXPECT_EQ(entry->lx_Extended, "FreeVec( APTR memory )");
  EXPECT_EQ(entry->lx_Description, "exec.library/FreeVec\n\nFrees memory.");
  EXPECT_EQ(entry->lx_Interface, "IExec");
  EXPECT_EQ(entry->lx_Result, "VOID");
}

TEST_F(EditDictionaryTest, ANewEntryNeedsItsKindAndIsGoneWhenCancelled) {
  // The first script stops at the kind question, before there is an editor; the other two leave
  // the editor itself, by its button and by closing the window. The three ways must give the same
  // result.
  struct Case {
    const char* name;
    const char* script;
  } cases[] = {
      {"kind question cancelled", "cancel\n"},
      {"editor cancelled", "answer _OK 2\ntype Name List\npress _Cancel\n"},
      {"editor closed", "answer _OK 1\nclose\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LexNode* entry = nullptr;
    EXPECT_EQ(Edit(entry, c.script), 0u);
    // A pointer that is none again leaves nothing to free, which is why no case calls Keep.
    EXPECT_EQ(entry, nullptr);
  }
}

TEST_F(EditDictionaryTest, ANewFunctionWithAnEmptyPrototypeHasNone) {
  LexNode* entry = nullptr;
  ASSERT_EQ(Edit(entry, "answer _OK 1\ntype Name Wait\npress _Save\n"), 1u);
  Keep(entry);
  // The script never types a prototype, so the empty text must be stored as it is, with no member
  // made from it.
  EXPECT_TRUE(entry->lx_Extended.empty());
  EXPECT_TRUE(entry->lx_Fields.empty());
}

TEST_F(EditDictionaryTest, CancelLeavesAnEntryAsItWas) {
  LexNode* entry = Keep(NewEntry(LXT_FUNCTION, "Open"));
  entry->lx_Extended = "Open( STRPTR name )";
  // A second pointer goes to the editor so that a replaced entry would show up as a difference
  // from the first.
  LexNode* edited = entry;
  EXPECT_EQ(Edit(edited, "type Name Close\ntype Prototype \"Close( BPTR file )\"\npress _Cancel\n"),
            0u);
  EXPECT_EQ(edited, entry);
  EXPECT_EQ(entry->lx_Target, "Open");
  EXPECT_EQ(entry->lx_Extended, "Open( STRPTR name )");
}

TEST_F(EditDictionaryTest, AStructureShowsItsRowsOnly) {
  LexNode* entry = Structure();
  ASSERT_EQ(Edit(entry, "show\npress _Cancel\n"), 0u);
  EXPECT_TRUE(windows_.Shows("window \"Dictionary Editor\"")) << windows_.output();
  EXPECT_TRUE(windows_.Shows("should be the structure name."));
  EXPECT_TRUE(windows_.Shows("\"SDK:include/include_h/exec/nodes.h\""));
  EXPECT_TRUE(windows_.Shows("2. \"union { ... } u\""));
  EXPECT_FALSE(windows_.Shows("Prototype"));
  // The script selects no row, and without a selected row there is nothing to delete.
  EXPECT_TRUE(windows_.Shows("button \"_Delete\" (disabled)"));
}

TEST_F(EditDictionaryTest, TheMemberListEditsMovesAndDeletes) {
  LexNode* entry = Structure();
  // Moving row 1 down gives union, ln_Succ, ln_Type. Row 3 is then retyped as ln_Pri and _New adds
  // ln_Name behind it, so row 1, which the confirmed delete takes, is the union.
  ASSERT_EQ(Edit(entry,
                 "select \"Structure Fields\" 1\n"
                 "show\n"
                 "press _Delete\n"
                 "answer _Cancel\n"
                 "press Down\n"
                 "select \"Structure Fields\" 3\n"
                 "show\n"
                 "type \"Selected field\" \"UBYTE ln_Pri\"\n"
                 "press _New\n"
                 "type \"Selected field\" \"char * ln_Name\"\n"
                 "select \"Structure Fields\" 1\n"
                 "press _Delete\n"
                 "answer _Delete\n"
                 "type \"Include File\" \"SDK:include/exec/nodes.h\"\n"
                 "type Line 30\n"
                 "press _Save\n"),
            1u);
  const std::string& out = windows_.output();
  EXPECT_NE(out.find("Are you sure you want to"), std::string::npos) << out;
  // The two show commands stand at row 1 and, after the move, at row 3, so each disabled button
  // comes from one end of the list.
  EXPECT_NE(out.find("button \"Up\" (disabled)"), std::string::npos) << "the first line";
  EXPECT_NE(out.find("button \"Down\" (disabled)"), std::string::npos) << "the last line";
  // The first delete was cancelled; the second took the union.
  EXPECT_EQ(Lines(entry),
            (std::vector<std::string>{"struct Node * ln_Succ", "UBYTE ln_Pri", "char * ln_Name"}));
  EXPECT_EQ(entry->lx_File, "SDK:include/exec/nodes.h");
  EXPECT_EQ(entry->lx_Line, 30);
}

TEST_F(EditDictionaryTest, UntouchedNestedMembersKeepTheirMembers) {
  LexNode* entry = Structure();
  ASSERT_EQ(
      Edit(entry, "select \"Structure Fields\" 2\npress Up\ntype Name MinNode\npress _Save\n"), 1u);
  EXPECT_EQ(entry->lx_Target, "MinNode");
  ASSERT_EQ(entry->lx_Fields.size(), 3u);
  // Up has moved the union from row 2 to the front. A row shows only "union { ... } u", so the
  // inner member cannot be rebuilt from the row's text and has to survive the save by itself.
  const Field* nested = entry->lx_Fields.front();
  EXPECT_EQ(nested->fd_Kind, FDK_UNION);
  ASSERT_EQ(nested->fd_Fields.size(), 1u);
  EXPECT_EQ(nested->fd_Fields.front()->fd_Def, "LONG a");
}

}  // namespace
