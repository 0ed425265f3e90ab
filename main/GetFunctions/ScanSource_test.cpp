// When a document is scanned, what the scan reads of the records around it,
// and when the visible list follows.
#include "main/GetFunctions/ScanSource.h"

#include <gtest/gtest.h>

#include "main/GetFunctions/QuickLinkFixture.h"

namespace quicklink_test {
namespace {

constexpr const char* kSource =
    "//// mark\n"
    "struct S { int a; };\n"
    "int f(void) {\n"
    "  return 0;\n"
    "}\n";

class ScanSourceTest : public QuickLinkFixture {};

TEST_F(ScanSourceTest, FileFlagsDecideWhatIsScanned) {
  struct Case {
    uint32_t fileFlags;
    uint64_t projectFlags;
    const char* expected;
  };
  const Case cases[] = {
      {HFF_SCANNABLE, 0,
       "functions:\n  3-5 \"f\" text=\"int f(void)\"\nbookmarks:\n  1-1 \" mark\"\n"
       "structures:\n  2-2 \"S\"\n    field \"int a\"\n"},
      {HFF_SCANNABLE | HFF_NOFUNCTIONS, 0,
       "bookmarks:\n  1-1 \" mark\"\nstructures:\n  2-2 \"S\"\n    field \"int a\"\n"},
      {HFF_SCANNABLE | HFF_NOCHANGESCAN, 0, ""},
      {HFF_SCANNABLE | HFF_NOLOADSCAN, PRJF_LOADING, ""},
      {HFF_SCANNABLE | HFF_NOLOADSCAN, 0,
       "functions:\n  3-5 \"f\" text=\"int f(void)\"\nbookmarks:\n  1-1 \" mark\"\n"
       "structures:\n  2-2 \"S\"\n    field \"int a\"\n"},
  };
  for (const Case& c : cases) {
    HostFile* file = ScanText(kSource);  // entries that a skipped scan must remove
    file->hf_Flags = c.fileFlags;
    project_.hp_Flags = c.projectFlags;
    Scan(file);
    EXPECT_EQ(Dump(file), c.expected) << std::hex << c.fileFlags;
  }
}

TEST_F(ScanSourceTest, LeavesTheListsAloneWithoutSomethingToScan) {
  HostFile* file = ScanText(kSource);
  std::string before = Dump(file);

  file->hf_Flags = 0;  // not scannable
  Scan(file);
  EXPECT_EQ(Dump(file), before);

  file->hf_Flags = HFF_SCANNABLE;
  file->hf_Text = std::string("\0int g(void) {}", 15);  // empty up to its NUL
  Scan(file);
  EXPECT_EQ(Dump(file), before);

  PluginFileData* data = file->hf_FileData;
  file->hf_FileData = nullptr;
  file->hf_Text = kSource;
  file->hf_Functions.front()->func_Name = "kept";
  Scan(file);
  EXPECT_EQ(file->hf_Functions.front()->func_Name, "kept");
  file->hf_FileData = data;
}

TEST_F(ScanSourceTest, WithoutSettingsTheListsAreOnlyEmptied) {
  HostFile* file = ScanText(kSource);
  project_.hp_PluginData = nullptr;
  Scan(file);
  EXPECT_EQ(Dump(file), "");

  file->hf_PluginData = &settings_;  // the document's own settings serve as well
  Scan(file);
  EXPECT_NE(Dump(file), "");
}

TEST_F(ScanSourceTest, OtherDocumentsHaveOnlyBookmarks) {
  HostFile* file = ScanText("//// plain text\nint f(void) {\n}\n\"//// quoted\"\n", HFT_OTHER);
  EXPECT_EQ(Dump(file), "bookmarks:\n  1-1 \" plain text\"\n  4-4 \" quoted\\\"\"\n");

  // Unless this plug-in owns them.
  file->hf_Owner = main();
  Scan(file);
  EXPECT_EQ(Dump(file),
            "functions:\n  2-3 \"f\" text=\"int f(void)\"\nbookmarks:\n  1-1 \" plain text\"\n");
}

// A stand-in for another plug-in: it only counts the scans it is asked for.
int otherScans = 0;
void OtherScanSource(PluginInterface*, HostApp*, HostProject*, HostFile*, uint16_t) {
  ++otherScans;
}

TEST_F(ScanSourceTest, DocumentsOfAnotherPlugInAreItsToScan) {
  PluginInterface other{};
  other.ScanSource = OtherScanSource;
  HostFile* file = Document(kSource);
  file->hf_Owner = &other;
  otherScans = 0;
  Scan(file);
  EXPECT_EQ(otherScans, 1);
  EXPECT_EQ(Dump(file), "");
}

TEST_F(ScanSourceTest, TheLastTwoCharactersAreNotLookedAt) {
  EXPECT_EQ(Dump(ScanText("f(){ }")), "functions:\n  1-1 \"f\" text=\"f()\"\n");
  EXPECT_EQ(Dump(ScanText("f(){}")), "");
  EXPECT_EQ(Dump(ScanText("x ////ab")), "bookmarks:\n  1-1 \"ab\"\n");
  EXPECT_EQ(Dump(ScanText("x ////")), "");
}

TEST_F(ScanSourceTest, AStopRequestEndsTheScanAndIsCleared) {
  HostFile* file = Document(kSource);
  ShowPanel(file);
  project_.hp_AbortScan = 1;
  Scan(file, 0);
  EXPECT_EQ(project_.hp_AbortScan, 0);
  EXPECT_EQ(Dump(file), "");
  EXPECT_TRUE(app()->ha_QuickLink.ql_Nodes.empty());  // no refresh

  Scan(file, 0);
  EXPECT_EQ(Dump(file).substr(0, 10), "functions:");
  EXPECT_FALSE(app()->ha_QuickLink.ql_Nodes.empty());
}

TEST_F(ScanSourceTest, AStopRequestDuringTheScanKeepsWhatWasFound) {
  HostFile* file = Document(
      "int f(void) {\n}\n"
      "/* :ts=4 */\n"  // the host is told of the tab size here, mid-scan
      "int g(void) {\n}\n"
      "struct S { int a; };\n");
  ShowPanel(file);
  PluginFixture::host().host().onEditorTabSize = [this](int32_t) { project_.hp_AbortScan = 1; };
  Scan(file, 0);
  EXPECT_EQ(project_.hp_AbortScan, 0);
  EXPECT_EQ(Dump(file), "functions:\n  1-2 \"f\" text=\"int f(void)\"\n");
  EXPECT_TRUE(app()->ha_QuickLink.ql_Nodes.empty());  // no refresh

  PluginFixture::host().host().onEditorTabSize = nullptr;
  Scan(file, 0);
  EXPECT_EQ(Dump(file),
            "functions:\n  1-2 \"f\" text=\"int f(void)\"\n  4-5 \"g\" text=\"int g(void)\"\n"
            "structures:\n  6-6 \"S\"\n    field \"int a\"\n");
  EXPECT_FALSE(app()->ha_QuickLink.ql_Nodes.empty());
}

TEST_F(ScanSourceTest, TheVisibleListFollowsTheDocumentInFront) {
  HostFile* file = Document(kSource);
  ShowPanel(file);
  auto nodes = [this] { return app()->ha_QuickLink.ql_Nodes.size(); };

  Scan(file, 1);
  EXPECT_EQ(nodes(), 0u);  // asked not to refresh
  Scan(file, 0);
  EXPECT_EQ(nodes(), 6u);  // three headings, three entries

  file->hf_Displayed = 0;
  file->hf_Text = "int x;\n";
  Scan(file, 0);
  EXPECT_EQ(nodes(), 6u);  // not shown: the panel keeps what it had

  file->hf_Displayed = 1;
  app()->ha_CurrentProject = nullptr;  // another project in front
  Scan(file, 0);
  EXPECT_EQ(nodes(), 6u);
  app()->ha_CurrentProject = &project_;

  // A skipped scan shows its emptied lists, refresh or not.
  file->hf_Flags |= HFF_NOCHANGESCAN;
  Scan(file, 1);
  EXPECT_EQ(nodes(), 0u);
}

TEST_F(ScanSourceTest, PageAndNodeDocumentsAreScannedByTheHost) {
  HostFile* guide = Document(
      "@database test.guide\n@node Main \"Contents\"\ntext\n@endnode\n"
      "@node Other\nmore\n@endnode\n",
      HFT_OTHER);
  Scan(guide);
  EXPECT_EQ(Dump(guide), "functions:\n  2-4 \"Main\"\n  5-7 \"Other\"\n");

  HostFile* doc = Document(
      "TABLE OF CONTENTS\n\ndos.library/Open\n\fdos.library/Open\n\n"
      "   NAME\n\fdos.library/Close\n   NAME\n",
      HFT_OTHER);
  doc->hf_Path = "SDK:Documentation/Autodocs/dos.doc";
  Scan(doc);
  EXPECT_EQ(Dump(doc), "functions:\n  4-6 \"dos.library/Open\"\n  7-8 \"dos.library/Close\"\n");
}

TEST_F(ScanSourceTest, TabSizeMarksInCommentsReachTheDocumentAndTheEditor) {
  HostFile* file = ScanText("int x; /* :ts=4 */\nint y;\n");
  EXPECT_EQ(file->hf_TabSize, 4);
  EXPECT_EQ(static_cast<corvane::HostLibrary*>(host())->editorTabSize(), 4);
  file = ScanText("int x; /* :ts=99 */\nint y;\n");
  EXPECT_EQ(file->hf_TabSize, 8);
}

TEST_F(ScanSourceTest, BookmarkTabsFollowTheProjectInFront) {
  project_.hp_TabWidth = 2;
  EXPECT_EQ(Dump(ScanText("//// a\tb\n")), "bookmarks:\n  1-1 \" a  b\"\n");
  std::string long_label = "//// " + std::string(600, 'x') + "\n";
  HostFile* file = ScanText(long_label);
  EXPECT_EQ(file->hf_Bookmarks.front()->func_Name.size(), 511u);
}

TEST_F(ScanSourceTest, TheFunctionAtTheCursorIsMarkedCurrent) {
  const std::string text =
      "int one(void)\n"   // 1
      "{\n"               // 2
      "}\n"               // 3
      "int two(int a,\n"  // 4
      "        int b)\n"  // 5
      "{\n"               // 6
      "}\n";              // 7
  for (int32_t cursor : {0, 1, 3, 4, 5, 7, 8}) {
    HostFile* file = Document(text);
    file->hf_CursorLine = cursor;
    Scan(file);
    std::string current;
    for (const Function* record : file->hf_Functions) {
      if (record->func_Flags & FNF_CURRENT) current += record->func_Name;
    }
    const char* expected = cursor >= 1 && cursor <= 3   ? "one"
                           : cursor >= 4 && cursor <= 7 ? "two"
                                                        : "";
    EXPECT_EQ(current, expected) << "cursor on line " << cursor;
  }
}

}  // namespace
}  // namespace quicklink_test
