/*
 * Drives ImportProject through the plug-in's interface against a host working on real files in a
 * temporary directory. Tests put a StormC file beside a few sources, import it, then look at what
 * the project holds, what the host was offered and refused, which requesters appeared and which
 * directory is current. The current directory outlives a successful import, so teardown clears it.
 * A parameterized suite goes through the dictionary step that follows the files, with its answers
 * queued beforehand because the import asks while it runs.
 */
#include "import/ImportProject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "corvane/host/project.h"
#include "corvane/paths/host_path.h"
#include "frame/attr_tags.h"
#include "main/dictionary/LoadDictionary.h"
#include "testsupport/dictionary_fixture.h"

namespace {

namespace fs = std::filesystem;
using corvane::dos::ToAmigaDosPath;

// The line end is part of the header: without it the first "file" would run on in the same line
// and its entry would be skipped.
const char kHeader[] = "Storm Shell Project (003.0)\n";

// Version 6 counts as current, where version 5 brings the question about an old one. The single
// entry targets X, so a Node found later can only come from a build.
const char kCurrentDictionary[] =
    "<Corvane_Dictionary name=\"Vendral.lex\" version=\"6\">\n"
    "  <entry type=\"11\" target=\"X\" result=\"1\"/>\n"
    "</Corvane_Dictionary>\n";

// Each test gets its own project and drawer, so an entry that is to be found must name a file
// SetUp writes or one the test adds.
class ImportTest : public testsupport::DictionaryFixture {
 protected:
  // The base goes first because the project is built on its host. Name and tab columns start as
  // Untitled, which lets a test tell a renamed project from one left alone.
  void SetUp() override {
    DictionaryFixture::SetUp();
    project_ = std::make_unique<corvane::Project>(host());
    p().hp_Name = "Untitled";
    p().hp_Tab->ln_Columns = {"Untitled", "Untitled"};
    for (const char* name : {"main.c", "util.c", "defs.h", "notes.txt", "startup.o"}) {
      stormDir_.Write(std::string("Demo/") + name, "x\n");
    }
  }
  // The project goes before the base fixture tears down. The current directory is cleared because
  // a successful import leaves it set, and other tests check that it is not.
  void TearDown() override {
    corvane::dos::SetCurrentHostDir("");
    project_.reset();
    DictionaryFixture::TearDown();
  }

  HostProject& p() { return project_->record(); }
  // A path of the file system beneath, not an AmigaDOS one; convert it with ToAmigaDosPath before
  // comparing it with what the project stores.
  std::string Dir() const { return stormDir_.path() + "/Demo"; }
  // Writes a StormC file into the project's drawer; its AmigaDOS path.
  std::string Storm(const std::string& text, const std::string& name = "Demo.\xB6") {
    // The import drops the last two bytes of the name, dot and pilcrow, so the default name gives
    // a project called Demo.
    return ToAmigaDosPath(stormDir_.Write("Demo/" + name, text));
  }
  uint32_t Import(const std::string& path, uintptr_t kind = kImportEntryUser) {
    return main()->ImportProject(main(), app(), &p(), path.c_str(), kind);
  }
  // Keeps just the last component of each path, so a file from another drawer looks like a local
  // one here; FindFile tells them apart. The lists expected below are in name order, not in the
  // order of the entries.
  std::vector<std::string> Files() {
    std::vector<std::string> names;
    for (HostFile* file : project_->Files()) names.push_back(fs::path(file->hf_Path).filename());
    return names;
  }
  std::vector<corvane::RequesterShown> Requesters() { return host().host().requesters().Shown(); }

  testsupport::TempDir stormDir_;
  // Reset in TearDown, since a member left to the destructor would outlive the base's teardown.
  std::unique_ptr<corvane::Project> project_;
};

// Five entries of kinds 1, 5, 1, 10 and 2 go in, and the three of kinds 1 and 2 are added. "File"
// and "FILE" open an entry just as "file" does.
TEST_F(ImportTest, AddsKindsOneAndTwoAndNamesTheProjectAfterTheFile) {
  WriteDictionaryFile(kCurrentDictionary);
  const std::string path = Storm(std::string(kHeader) +
                                 "file\n1 \"main.c\"\n"
                                 "file\n5 \"notes.txt\"\n"
                                 "File\n1 \"util.c\"\n"
                                 "file\n10 \"startup.o\"\n"
                                 "FILE\n2 \"defs.h\"\n");
  ASSERT_EQ(Import(path), 1u);
  EXPECT_EQ(Files(), (std::vector<std::string>{"defs.h", "main.c", "util.c"}));
  for (HostFile* file : project_->Files()) {
    EXPECT_TRUE(file->hf_Flags & HFF_NEW) << file->hf_Path;
    EXPECT_NE(file->hf_FileData, nullptr) << file->hf_Path;
  }
  // Kinds 5 and 10 never reach the host.
  EXPECT_EQ(host().host().filesOffered().size(), 3u);
  EXPECT_TRUE(Requesters().empty());
  // The dictionary on disk is loaded, and the project holds a use of it.
  const std::vector<corvane::DictionaryLoad>& loads = host().host().dictionaryLoads();
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].name, "Vendral.lex");
  EXPECT_EQ(loads[0].answer, vendral::LOAD_OK);
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(Current()->ld_UseCount, 1u);

  EXPECT_EQ(p().hp_Name, "Demo");
  EXPECT_EQ(p().hp_FileName, "Demo.qpx");
  EXPECT_EQ(p().hp_Title, "Project:  Demo");
  EXPECT_EQ(p().hp_PluginPath, "PROGDIR:plugins/Vendral.CCPlugin");
  EXPECT_EQ(p().hp_Directory, ToAmigaDosPath(Dir()));
  ASSERT_NE(p().hp_DirLock, nullptr);
  std::string locked;
  ASSERT_TRUE(host().dos().NameFromLock(p().hp_DirLock, locked));
  EXPECT_EQ(locked, ToAmigaDosPath(Dir()));
  // The project directory stays current.
  EXPECT_EQ(corvane::dos::CurrentHostDir(), Dir());

  // The hook carries the project's hp_Plugin as its data, which must be the interface the import
  // was called through.
  EXPECT_EQ(app()->ha_QuickLink.ql_HintHook.h_Entry, main()->QuickLinkHint);
  EXPECT_EQ(app()->ha_QuickLink.ql_HintHook.h_Data, main());
  const ProjectTabs& tabs = app()->ha_ProjectTabs;
  // RelabelTab detaches the tabs, rewrites both columns and attaches them again with this
  // project's tab as the current one.
  EXPECT_EQ(p().hp_Tab->ln_Columns, (std::vector<std::string>{"Demo", "Demo"}));
  EXPECT_EQ(tabs.pt_Attached, 1);
  EXPECT_EQ(tabs.pt_Current, p().hp_Tab);
}

TEST_F(ImportTest, OnlyTheImportEntrysKindActs) {
  // The StormC file is a good one, so the kind alone accounts for the refusal. 0xFFFE lies just
  // below the accepted 0xFFFF.
  const std::string path = Storm(std::string(kHeader) + "file\n1 \"main.c\"\n");
  EXPECT_EQ(Import(path, 1), 0u);
  EXPECT_EQ(Import(path, 0xFFFE), 0u);
  EXPECT_TRUE(Files().empty());
  EXPECT_EQ(p().hp_Name, "Untitled");
  // The directory is set at the first entry read, so an empty one shows that the call returned
  // before that.
  EXPECT_TRUE(p().hp_Directory.empty());
}

TEST_F(ImportTest, AFileThatIsNoStormProjectChangesNothingAndSaysNothing) {
  // The directory is entered from the entry callback, which none of these inputs reaches. All
  // cases run against one project, so anything a case left behind would also show in the next.
  struct Case {
    const char* label;
    std::string path;
  } cases[] = {
      {"signature on the second line",
       Storm("A project\n" + std::string(kHeader) + "file\n1 \"main.c\"\n", "Late.\xB6")},
      {"empty file", Storm("", "Empty.\xB6")},
      {"missing file", ToAmigaDosPath(Dir() + "/Missing.\xB6")},
      {"a directory", ToAmigaDosPath(Dir())},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Import(c.path), 0u) << c.label;
    EXPECT_TRUE(Files().empty()) << c.label;
    EXPECT_TRUE(p().hp_Directory.empty()) << c.label;
    EXPECT_EQ(p().hp_DirLock, nullptr) << c.label;
    EXPECT_FALSE(corvane::dos::CurrentHostDirIsSet()) << c.label;
    EXPECT_TRUE(Requesters().empty()) << c.label;
  }
}

// Kind 5 is not offered, yet as the first entry it already switches the directory, because
// EnterProjectDirectory runs before the kind is checked. The one offer, gone.c, is refused, so
// AbandonImport has a switch to undo.
TEST_F(ImportTest, NothingAddedShowsTheRequesterAndGivesTheDirectoryBack) {
  const std::string path = Storm(std::string(kHeader) +
                                 "file\n5 \"notes.txt\"\n"
                                 "file\n1 \"gone.c\"\n");
  EXPECT_EQ(Import(path), 0u);
  const std::vector<corvane::RequesterShown> shown = Requesters();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Request");
  EXPECT_EQ(shown[0].body, "No suitable files found in project:\n\nImport of project aborted.");
  EXPECT_EQ(shown[0].buttons, "O_K");
  EXPECT_EQ(shown[0].kind, 3);
  EXPECT_TRUE(Files().empty());
  EXPECT_EQ(p().hp_Name, "Untitled");
  EXPECT_EQ(p().hp_Tab->ln_Columns[0], "Untitled");
  // No directory was current before the import, so giving back the previous one leaves none set.
  EXPECT_FALSE(corvane::dos::CurrentHostDirIsSet());
  const std::vector<corvane::FileOffered>& offered = host().host().filesOffered();
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0].refused, "no such file");
}

// Seven entries are offered and three are taken; one taken file is enough for the import to answer
// 1.
TEST_F(ImportTest, FilesTheHostRefusesAreSkipped) {
  // The directory has to exist, or the entry "src" would be refused as a missing file instead.
  fs::create_directories(Dir() + "/src");
  stormDir_.Write("other/shared.c", "x\n");
  const std::string absolute = ToAmigaDosPath(Dir() + "/util.c");
  const std::string path = Storm(std::string(kHeader) +
                                 "file\n1 \"gone.c\"\n"
                                 "file\n1 \"main.c\"\n"
                                 "file\n1 \"main.c\"\n"           // listed twice
                                 "file\n1 \"src\"\n"              // a directory
                                 "file\n1 \"open.c\n"             // no closing quote: "open.c\n"
                                 "file\n1 \"/other/shared.c\"\n"  // the parent drawer
                                 "file\n2 \"" +
                                 absolute + "\"\n");
  ASSERT_EQ(Import(path), 1u);
  EXPECT_EQ(Files(), (std::vector<std::string>{"main.c", "shared.c", "util.c"}));
  // Outside the drawer a file is taken where it is named, no further.
  EXPECT_NE(project_->FindFile(ToAmigaDosPath(stormDir_.path() + "/other/shared.c")), nullptr);
  EXPECT_EQ(p().hp_Directory, ToAmigaDosPath(Dir()));
  std::vector<std::string> refusals;
  for (const corvane::FileOffered& offer : host().host().filesOffered()) {
    refusals.push_back(offer.name + ": " + offer.refused);
  }
  // In the order of the entries, with an empty reason for a file that was taken.
  EXPECT_EQ(refusals, (std::vector<std::string>{"gone.c: no such file",
                                                "main.c: ", "main.c: already in the project",
                                                "src: a directory", "open.c\n: no such file",
                                                "/other/shared.c: ", absolute + ": "}));
}

// The disk spells the pilcrow as the two bytes C2 B6, the caller as the single byte B6. The
// project is named from the caller's path, where cutting two bytes leaves "Game"; cut from the
// longer spelling, the dot would have stayed.
TEST_F(ImportTest, AStormFileNamedInUtf8IsOpenedThroughItsLatinOneName) {
  stormDir_.Write("Demo/Game.\xC2\xB6", std::string(kHeader) + "file\n1 \"main.c\"\n");
  ASSERT_EQ(Import(ToAmigaDosPath(Dir() + "/Game.\xB6")), 1u);
  EXPECT_EQ(p().hp_Name, "Game");
  EXPECT_EQ(p().hp_FileName, "Game.qpx");
}

TEST_F(ImportTest, NamesListedInLatinOneFindFilesStoredInUtf8) {
  // "\334bung.c" is "Übung.c" in Latin-1, "\303\234bung.c" in UTF-8.
  stormDir_.Write("Demo/\303\234bung.c", "x\n");
  // An octal escape ends after three digits, so the b stays a letter; a hex escape would take it
  // as one more digit.
  ASSERT_EQ(Import(Storm(std::string(kHeader) + "file\n1 \"\334bung.c\"\n")), 1u);
  // The project keeps the name as the disk spells it, as make will need it.
  EXPECT_NE(project_->FindFile(ToAmigaDosPath(Dir() + "/\303\234bung.c")), nullptr);
}

// After the files, the import makes the SDK dictionary available: the one in
// memory, else the file, else the user is asked whether to build it.
struct DictionaryCase {
  // Becomes part of the test's name, so it is limited to letters, digits and underscores.
  const char* name;
  std::string file;  // the dictionary on disk; empty: none
  bool inMemory;     // a dictionary is current before the import
  int32_t answer;    // to the question, when one is asked
  // Null when no question may appear.
  const char* question;
  // True just where a question is asked and answered with 1.
  bool built;
};

class ImportDictionaryTest : public ImportTest,
                             public ::testing::WithParamInterface<DictionaryCase> {};

TEST_P(ImportDictionaryTest, LoadsTheDictionaryOrOffersToBuildIt) {
  const DictionaryCase& c = GetParam();
  // None of the dictionary files written here names Node, so finding it afterwards proves that a
  // build ran and read this header.
  WriteSdk("include/include_h/exec/types.h", "struct Node\n{\n  struct Node *ln_Succ;\n};\n");
  if (!c.file.empty()) WriteDictionaryFile(c.file);
  // Loads a current dictionary, then overwrites the file with the case's own text, which is empty
  // there. A dictionary still current after the import was therefore not read from disk.
  if (c.inMemory) {
    WriteDictionaryFile(kCurrentDictionary);
    ASSERT_EQ(Load(), vendral::LOAD_OK);
    WriteDictionaryFile(c.file);
  }
  // Queued for every case, needed or not: a question asked by mistake still gets an answer and
  // then shows in the list of requesters.
  host().host().requesters().QueueAnswer(c.answer);
  host().host().dialogs().QueueCheckBoxesAnswer({1, std::vector<bool>{false, true, false, false}});

  ASSERT_EQ(Import(Storm(std::string(kHeader) + "file\n1 \"main.c\"\n")), 1u);

  const std::vector<corvane::RequesterShown> shown = Requesters();
  if (c.question) {
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Corvane");
    EXPECT_EQ(shown[0].body, c.question);
    EXPECT_EQ(shown[0].buttons, "_OK|_Cancel");
  } else {
    EXPECT_TRUE(shown.empty());
  }
  // An old or missing file counts as a load too, since the host reports either in its answer to
  // the load. Only a dictionary already in memory ends the step earlier, and the fixture's own
  // Load() is not in this list.
  EXPECT_EQ(host().host().dictionaryLoads().size(), c.inMemory ? 0u : 1u);
  // Only a yes builds, from the SDK, and the build is saved.
  EXPECT_EQ(host().host().dialogs().checkBoxesShown().size(), c.built ? 1u : 0u);
  EXPECT_EQ(Named("Node").size(), c.built ? 1u : 0u);
  if (c.built) {
    EXPECT_NE(ReadDictionaryFile().find("target=\"Node\""), std::string::npos);
  }
  // Without a question the dictionary was there; after one, only a build makes one.
  EXPECT_EQ(Current() != nullptr, !c.question || c.built);
  // The import succeeded whatever the answer, with the project directory current.
  EXPECT_EQ(p().hp_Name, "Demo");
  EXPECT_EQ(corvane::dos::CurrentHostDir(), Dir());
}

// Written out here, not taken from ImportTexts.h, so a changed text there fails the test.
const char kOldQuestion[] =
    "\nThe dictionary found on disk is an\nold version and needs to be updated\n\nCreate a new "
    "dictionary now?\n";
const char kMissingQuestion[] =
    "\nThe dictionary was not found on disk\n\nDo you want to create it now?\n";
// One version below the current 6 is enough to bring the question.
const std::string kOldDictionary =
    "<Corvane_Dictionary name=\"Vendral.lex\" version=\"5\">\n</Corvane_Dictionary>\n";

// Old and missing files each run with both answers. The rows without a question still have a yes
// waiting, which must build nothing.
INSTANTIATE_TEST_SUITE_P(
    Dictionary, ImportDictionaryTest,
    ::testing::Values(
        DictionaryCase{"current_file_loaded", kCurrentDictionary, false, 1, nullptr, false},
        DictionaryCase{"already_in_memory", "", true, 1, nullptr, false},
        DictionaryCase{"old_file_yes_builds", kOldDictionary, false, 1, kOldQuestion, true},
        DictionaryCase{"old_file_cancel", kOldDictionary, false, 0, kOldQuestion, false},
        DictionaryCase{"no_file_yes_builds", "", false, 1, kMissingQuestion, true},
        DictionaryCase{"no_file_cancel", "", false, 0, kMissingQuestion, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The import asks about a build only for an old or a missing dictionary. The single requester here
// comes from the load itself, and the import still answers 1.
TEST_F(ImportTest, ADamagedDictionaryIsReportedByTheLoadAndNotRebuilt) {
  WriteDictionaryFile("just text\n");
  ASSERT_EQ(Import(Storm(std::string(kHeader) + "file\n1 \"main.c\"\n")), 1u);
  const std::vector<corvane::RequesterShown> shown = Requesters();
  ASSERT_EQ(shown.size(), 1u);
  // A search backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(shown[0].body.rfind("The dictionary for this project appears\nto be corrupted", 0), 0u);
  EXPECT_TRUE(host().host().dialogs().checkBoxesShown().empty());
}

}  // namespace
