#include "import/ImportProject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "corvane/host/project.h"
#include "corvane/paths/host_path.h"
#include "frame/attr_tags.h"
#include "testsupport/plugin_fixture.h"

namespace {

namespace fs = std::filesystem;
using corvane::dos::ToAmigaDosPath;

const char kHeader[] = "Storm Shell Project (003.0)\n";

class ImportTest : public testsupport::PluginFixture {
 protected:
  void SetUp() override {
    PluginFixture::SetUp();
    StartPlugin();
    project_ = std::make_unique<corvane::Project>(host());
    p().hp_Name = "Untitled";
    p().hp_Tab->ln_Columns = {"Untitled", "Untitled"};
    for (const char* name : {"main.c", "util.c", "defs.h", "notes.txt", "startup.o"}) {
      stormDir_.Write(std::string("Demo/") + name, "x\n");
    }
  }
  void TearDown() override {
    corvane::dos::SetCurrentHostDir("");
    project_.reset();
    PluginFixture::TearDown();
  }

  HostProject& p() { return project_->record(); }
  std::string Dir() const { return stormDir_.path() + "/Demo"; }
  // Writes a StormC file into the project's drawer; its AmigaDOS path.
  std::string Storm(const std::string& text, const std::string& name = "Demo.\xB6") {
    return ToAmigaDosPath(stormDir_.Write("Demo/" + name, text));
  }
  uint32_t Import(const std::string& path, uintptr_t kind = kImportEntryUser) {
    return main()->ImportProject(main(), app(), &p(), path.c_str(), kind);
  }
  std::vector<std::string> Files() {
    std::vector<std::string> names;
    for (HostFile* file : project_->Files()) names.push_back(fs::path(file->hf_Path).filename());
    return names;
  }
  std::vector<corvane::RequesterShown> Requesters() { return host().host().requesters().Shown(); }

  testsupport::TempDir stormDir_;
  std::unique_ptr<corvane::Project> project_;
};

TEST_F(ImportTest, AddsKindsOneAndTwoAndNamesTheProjectAfterTheFile) {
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

  EXPECT_EQ(app()->ha_QuickLink.ql_HintHook.h_Entry, main()->QuickLinkHint);
  EXPECT_EQ(app()->ha_QuickLink.ql_HintHook.h_Data, main());
  const ProjectTabs& tabs = app()->ha_ProjectTabs;
  EXPECT_EQ(p().hp_Tab->ln_Columns, (std::vector<std::string>{"Demo", "Demo"}));
  EXPECT_EQ(tabs.pt_Attached, 1);
  EXPECT_EQ(tabs.pt_Current, p().hp_Tab);
}

TEST_F(ImportTest, OnlyTheImportEntrysKindActs) {
  const std::string path = Storm(std::string(kHeader) + "file\n1 \"main.c\"\n");
  EXPECT_EQ(Import(path, 1), 0u);
  EXPECT_EQ(Import(path, 0xFFFE), 0u);
  EXPECT_TRUE(Files().empty());
  EXPECT_EQ(p().hp_Name, "Untitled");
  EXPECT_TRUE(p().hp_Directory.empty());
}

TEST_F(ImportTest, AFileThatIsNoStormProjectChangesNothingAndSaysNothing) {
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
  EXPECT_FALSE(corvane::dos::CurrentHostDirIsSet());
  const std::vector<corvane::FileOffered>& offered = host().host().filesOffered();
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0].refused, "no such file");
}

TEST_F(ImportTest, FilesTheHostRefusesAreSkipped) {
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
  EXPECT_EQ(refusals, (std::vector<std::string>{"gone.c: no such file",
                                                "main.c: ", "main.c: already in the project",
                                                "src: a directory", "open.c\n: no such file",
                                                "/other/shared.c: ", absolute + ": "}));
}

TEST_F(ImportTest, AStormFileNamedInUtf8IsOpenedThroughItsLatinOneName) {
  stormDir_.Write("Demo/Game.\xC2\xB6", std::string(kHeader) + "file\n1 \"main.c\"\n");
  ASSERT_EQ(Import(ToAmigaDosPath(Dir() + "/Game.\xB6")), 1u);
  EXPECT_EQ(p().hp_Name, "Game");
  EXPECT_EQ(p().hp_FileName, "Game.qpx");
}

TEST_F(ImportTest, NamesListedInLatinOneFindFilesStoredInUtf8) {
  // "\334bung.c" is "Übung.c" in Latin-1, "\303\234bung.c" in UTF-8.
  stormDir_.Write("Demo/\303\234bung.c", "x\n");
  ASSERT_EQ(Import(Storm(std::string(kHeader) + "file\n1 \"\334bung.c\"\n")), 1u);
  // The project keeps the name as the disk spells it, as make will need it.
  EXPECT_NE(project_->FindFile(ToAmigaDosPath(Dir() + "/\303\234bung.c")), nullptr);
}

}  // namespace
