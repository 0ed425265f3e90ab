// The editor's context menu: which items are offered where, and what they do.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "corvane/host/menus.h"
#include "host/vcs.h"
#include "tools/ToolsFixture.h"

namespace tools_test {
namespace {

// Checks the editor menu by turning it into a short string and comparing that with the expected
// item numbers. Offered fills fresh menus through both Add calls, and Do runs an item's action on
// the project's current file, which Edit selects beforehand. Settings are passed as null
// throughout, so the menus depend on the fallback to the project's settings. The last test
// registers a fake version-control plug-in that takes its answer from, and leaves its findings in,
// the file's global variables.
class EditorMenu : public ToolsFixture {
 protected:
  // Every item number offered, in order, "|" for a separator; the code
  // menu's items after "code:".
  std::string Offered() {
    Menu context;
    MenuItem title;
    // The title starts hidden, so "code:" in the result proves that AddEditorCodeItems revealed
    // it.
    title.mi_Hidden = 1;
    title.mi_Submenu = std::make_unique<Menu>();
    // The context menu goes to both calls, code items first, so a structure item stands ahead of
    // the file items.
    main()->AddEditorCodeItems(main(), app(), &record(), nullptr, &context, &title,
                               title.mi_Submenu.get());
    main()->AddEditorFileItems(main(), app(), &record(), nullptr, &context);
    std::string text = Numbers(context);
    if (!title.mi_Hidden) text += " code:" + Numbers(*title.mi_Submenu);
    return text;
  }
  static std::string Numbers(const Menu& menu) {
    std::string text;
    for (const auto& item : menu.mn_Items) {
      if (!text.empty()) text += ' ';
      text += item->mi_Separator ? "|" : std::to_string(item->mi_Number);
    }
    return text;
  }
  uint32_t Do(uint32_t number, uintptr_t userData = 0) {
    return main()->DoEditorMenuItem(main(), app(), &record(), nullptr, number, userData);
  }
};

TEST_F(EditorMenu, HeaderSourceAndReadOnlyFiles) {
  HostFile* header = File("a.h", "int a;\n");
  Edit(header, 1);
  // The lone separator comes from AddEditorFileItems, which has nothing more for a header. The
  // four 100s are the constructs in the fixture's settings, and 104 is the include guards item
  // that sources lack.
  EXPECT_EQ(Offered(), "| code:100 100 100 100 104 105 106 107 | 115");
  HostFile* source = File("a.c", "int a;\n");
  Edit(source, 1);
  // Item 113 needs CT_GCC, so this also shows which compiler type the fixture starts with.
  EXPECT_EQ(Offered(), "| 112 113 code:100 100 100 100 105 106 107 | 115");

  settings().pd_CompilerType = CT_VBCC;  // no preprocessor view for vbcc
  EXPECT_EQ(Offered(), "| 112 code:100 100 100 100 105 106 107 | 115");

  // The menu goes by the stored hf_ReadOnly, not by the disk, so UpdateFileNode has to run before
  // the new mode counts.
  chmod(HostPath("a.c").c_str(), 0444);
  main()->UpdateFileNode(main(), app(), &record(), source);
  EXPECT_EQ(source->hf_ReadOnly, 1);
  EXPECT_EQ(Offered(), "| 112");  // the text tools are gone
}

TEST_F(EditorMenu, IncludeLineAndStructurePrefix) {
  File("types.h", "struct WindowData { int d; };\n");
  HostFile* source = File("a.c", "  #include \"types.h\"\nstruct Win *w;\n");
  Edit(source, 1);
  // The include item has its own leading separator, and the second one opens the current file's
  // section.
  EXPECT_EQ(Offered().substr(0, 8), "| 109 | ");
  Edit(source, 2, 9);  // on "Win", the start of WindowData's name
  EXPECT_EQ(Offered().substr(0, 4), "108 ");
  Edit(source, 2, 1);  // "struct" begins no structure's name
  // With no structure found the string starts at the file items' separator, followed by 112.
  EXPECT_EQ(Offered().substr(0, 4), "| 11");
}

TEST_F(EditorMenu, IncludeJumpFindsLocalThenSystemFiles) {
  const std::string sdk = dir_.path() + "/sdk";
  dir_.Write("sdk/Include/include_h/exec/types.h", "typedef int LONG;\n");
  corvane::dos::SetAssign("SDK", {sdk});
  dir_.Write("src/beside.h", "\n");
  // Two files are called beside.h; the cases below expect the one in the including file's own
  // directory to win.
  dir_.Write("beside.h", "\n");
  // This one lies in the project's directory and not beside src/a.c, so finding it takes a second
  // place to look.
  dir_.Write("top.h", "\n");
  HostFile* source = File("src/a.c",
                          "#include <exec/types.h>\n#include \"beside.h\"\n#include \"top.h\"\n"
                          "#include \"missing.h\"\n");
  Edit(source, 1);
  Do(109);
  // Were the source still current, the jump would have failed and the path check below would be
  // pointless.
  ASSERT_NE(record().hp_CurrentFile, source);
  EXPECT_TRUE(host().host().SamePath(record().hp_CurrentFile->hf_Path.c_str(),
                                     "SDK:Include/include_h/exec/types.h"));

  const struct {
    int line;
    std::string found;
  } cases[] = {{2, Path("src/beside.h")}, {3, Path("top.h")}};
  for (const auto& c : cases) {
    Edit(source, c.line);
    Do(109);
    EXPECT_TRUE(host().host().SamePath(record().hp_CurrentFile->hf_Path.c_str(), c.found.c_str()))
        << record().hp_CurrentFile->hf_Path << " for line " << c.line;
  }
  Edit(source, 4);
  // Drops earlier requesters, so the count of one below belongs to the missing file alone.
  host().host().requesters().ClearShown();
  Do(109);
  EXPECT_EQ(record().hp_CurrentFile, source);
  ASSERT_EQ(host().host().requesters().Shown().size(), 1u);
  EXPECT_EQ(host().host().requesters().Shown()[0].body, "The included file could not be located.");
  // The assign is set through a free function and not through the fixture, so it is taken back
  // here to keep it out of later tests.
  corvane::dos::SetAssign("SDK", {});
}

TEST_F(EditorMenu, GuardsBookmarkDateAndConstruct) {
  HostFile* header = File("my_file.h", "int a;");
  Edit(header, 1);
  Do(104);
  // The macro is the file name in capitals with the dot as an underscore. The text had no final
  // newline, and one is supplied ahead of the closing guard.
  EXPECT_EQ(header->hf_Text,
            "#ifndef MY_FILE_H\n#define MY_FILE_H\n\nint a;\n\n#endif /* MY_FILE_H */\n");

  HostFile* source = File("a.c", "  x\n");
  Edit(source, 1, 2);
  // Answer 1 confirms the request. The cursor is at column 2, so the bookmark lands between the
  // two blanks and the x.
  host().host().QueueTextAnswer(1, "Here");
  Do(105);
  EXPECT_EQ(source->hf_Text, "  ////Herex\n");
  // Answer 0 cancels, and the text typed with it must not reach the file.
  host().host().QueueTextAnswer(0, "Ignored");
  Do(105);
  EXPECT_EQ(source->hf_Text, "  ////Herex\n");

  Edit(source, 1, 0);
  // The list node's user data is the construct's address, the same value the menu item carries.
  const uintptr_t forLoop = settings().pd_Constructs.front().ln_UserData;
  EXPECT_EQ(Do(100, forLoop), 1u);
  EXPECT_EQ(source->hf_Text.substr(0, 19), "int a, b;\n  for( a ");
}

TEST_F(EditorMenu, AutodocPageBeforeTheFirstFunctionNamesTheExpandedTarget) {
  dir_.Write("Makefile", "OUT = bin/tool\n");
  BuildTarget* target = main()->CreateDefaultTarget(main(), &record(), "$(OUT)");
  ASSERT_NE(target, nullptr);
  HostFile* source = File("a.c", "\nint main(void)\n{\n  return 0;\n}\n");
  Edit(source, 1);
  Do(106);
  // $(OUT) is expanded through the Makefile to bin/tool, and the page title keeps just the file
  // part: tool/main.
  EXPECT_EQ(source->hf_Text.substr(0, 19), "/****** tool/main *");
  EXPECT_NE(source->hf_Text.find("*  SYNOPSIS\n*    int main(void)\n"), std::string::npos);

  HostFile* after = File("b.c", "int f(void)\n{\n}\n\n");
  Edit(after, 4);
  Do(106);
  EXPECT_NE(after->hf_Text.find("*  NAME\n*    \n*\n*  SYNOPSIS\n*    \n*\n"), std::string::npos);
}

// A version-control plug-in that answers as told.
uint32_t gAnswer = 0;
uintptr_t gOperation = 0;
std::string gRequestedFile;
VcsPlugin gFake{};

// Each tag up to TAG_DONE gets the same answer, so update and commit are offered together or not
// at all.
uint32_t FakeAttrs(VcsPlugin*, const TagItem* tags) {
  for (const TagItem* tag = tags; tag->ti_Tag != TAG_DONE; ++tag) {
    *reinterpret_cast<uint32_t*>(tag->ti_Data) = gAnswer;
  }
  return 2;
}
// Keeps the operation from word 1 and the first file of the list in word 3 for the test to
// inspect.
int32_t FakeRequest(VcsPlugin*, const uintptr_t* words) {
  gOperation = words[1];
  gRequestedFile = reinterpret_cast<NodeList*>(words[3])->front().Text();
  return 1;
}
VcsPlugin* FakeInit(ExecServices*) {
  gFake.vp_GetAttrs = FakeAttrs;
  gFake.vp_Request = FakeRequest;
  return &gFake;
}

TEST_F(EditorMenu, VersionControlItemsNeedTheSwitchAndAnAnswer) {
  host().host().vcsPlugins().Register("Fake.VCSPlugin", FakeInit, nullptr);
  HostFile* header = File("a.h", "int a;\n");
  Edit(header, 1);
  const std::string plain = Offered();
  record().hp_VcsPlugin = "Fake.VCSPlugin";
  gAnswer = 1;
  EXPECT_EQ(Offered(), plain);  // version control is off
  record().hp_Flags |= PRJF_REPOSITORY;
  // The first separator opens the current file's section, which is empty for a header; the second
  // opens the version-control section.
  EXPECT_EQ(Offered().substr(0, 10), "| | 110 11");
  gAnswer = 0;
  // The switch is still on here, so it is the plug-in's answer of 0 that removes the items.
  EXPECT_EQ(Offered(), plain);
  record().hp_VcsPlugin = "../elsewhere/Fake.VCSPlugin";  // only plug-ins by name
  gAnswer = 1;
  EXPECT_EQ(Offered(), plain);

  record().hp_VcsPlugin = "Fake.VCSPlugin";
  // Commit reaches the plug-in as operation 2. No user data is given, yet the request names the
  // current file.
  Do(111);
  EXPECT_EQ(gOperation, 2u);
  EXPECT_EQ(gRequestedFile, header->hf_Path);
}

}  // namespace
}  // namespace tools_test
