// The project settings window driven by scripts, as a user would work it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "corvane/gui/scripted_backend.h"
#include "corvane/host/project.h"
#include "corvane/paths/host_path.h"
#include "main/PluginData/PluginData.h"
#include "settings/SettingsWindow.h"
#include "targets/targets.h"
#include "testsupport/demo_project.h"
#include "testsupport/plugin_fixture.h"

namespace {

namespace fs = std::filesystem;

// The target editor as a test double: records what it was given.
struct EditorCall {
  // The linker is copied as text at the moment of the call, so later changes to the target, or its
  // being freed, don't alter what was recorded.
  std::string linker;
  uint32_t flags = 0;
  int32_t isNew = 0;
};
// Global because EditTargets is a plain function pointer, and a replacement for it cannot capture
// the fixture. SetUp empties it, so calls don't leak from one test into the next.
std::vector<EditorCall> g_editorCalls;
// What the test double returns: 1 accepts the target, 0 refuses it.
uint32_t g_editorAnswer = 1;

class SettingsTest : public testsupport::PluginFixture {
 protected:
  // The plugin is started before the demo project is made. before_ keeps the target pointers, not
  // their contents, so comparing with it later shows whether the project still has the very same
  // targets.
  void SetUp() override {
    PluginFixture::SetUp();
    StartPlugin();
    dir_ = config().path() + "/demo";
    other_ = config().path() + "/elsewhere";
    fs::create_directories(other_);
    project_ = testsupport::MakeDemoProject(host(), dir_);
    before_ = record().hp_Targets;
    g_editorCalls.clear();
    g_editorAnswer = 1;
  }

  // The project was made with the fixture's host, so it has to go before the base class takes that
  // host down.
  void TearDown() override {
    project_.reset();
    PluginFixture::TearDown();
  }

  // Both helpers return references into the live project, so a test can prepare fields before a
  // run and see the saved values after it.
  HostProject& record() { return project_->record(); }
  PluginData& data() { return *record().hp_PluginData; }

  // Runs the window on a script; the script's output lands in output_.
  uint16_t Run(const std::string& script, int32_t page = 0) {
    // The memory stream allocates this buffer, and it and its size are dependable only after the
    // stream is flushed or closed. That is why output_ is filled after fclose, and why the buffer
    // is released with free.
    char* buffer = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&buffer, &size);
    host().SetGuiBackend(std::make_unique<corvane::gui::ScriptedBackend>(
        corvane::gui::ParseScript(script), out, stderr));
    uint16_t result = main()->OpenProjectSettings(main(), app(), &record(), &data(), page);
    // The backend writes to the stream, so it is removed before the stream is closed. Each run
    // gets a new backend and replaces output_; a test that needs the text of an earlier run must
    // look at it before the next.
    host().SetGuiBackend(nullptr);
    std::fclose(out);
    output_.assign(buffer, size);
    std::free(buffer);
    return result;
  }

  bool Shows(const std::string& text) const { return output_.find(text) != std::string::npos; }

  std::unique_ptr<corvane::Project> project_;
  std::string dir_, other_, output_;
  std::list<BuildTarget*> before_;
};

TEST_F(SettingsTest, UntouchedWindowClosesWithoutQuestion) {
  // Return has no effect here, as O_K is disabled until something changes, so the window is still
  // there for show. The result 0 means nothing was saved, and the lock count of 0 shows that
  // opening and closing balance.
  EXPECT_EQ(Run("key return\nshow\nclose\n"), 0);
  EXPECT_TRUE(Shows("button \"O_K\" (disabled)"));
  EXPECT_TRUE(Shows("[Vendral_Settings] unchanged"));
  EXPECT_FALSE(Shows("requester"));
  EXPECT_EQ(record().hp_Targets, before_);
  EXPECT_EQ(host().host().makefileUI().guiLocks, 0);
}

TEST_F(SettingsTest, OkIsEnabledByTheFirstChange) {
  record().hp_Flags = PRJF_AUTOMAKE;
  EXPECT_EQ(Run("page make\ntick \"Show compiler _commands\"\nshow\nkey return\n"), 1);
  // The line break straight after the name is what proves the button enabled, since a disabled one
  // has "(disabled)" there.
  EXPECT_TRUE(Shows("  button \"O_K\"\n"));
  EXPECT_TRUE(data().pd_Flags & PDF_SHOWCOMMANDS);
  EXPECT_TRUE(record().hp_Flags & PRJF_MAKESTALE);
  EXPECT_TRUE(fs::exists(config().path() + "/Plugins/Vendral.plugindef"));
}

// Fold options take effect when ticked and not on saving, so the flag is still set after the
// changes are discarded.
TEST_F(SettingsTest, FoldOptionStaysWhenDiscarded) {
  EXPECT_EQ(Run("page environment\ntick \"Fold _functions\"\nclose\nanswer \"_Discard changes\"\n"),
            0);
  EXPECT_TRUE(Shows("The project settings have changed"));
  EXPECT_TRUE(data().pd_Flags & PDF_FOLDFUNCTIONS);
}

// Typing another directory switches the host there at once. Discarding must switch back, so the
// host records two switches: first to the other directory, then to the original one.
TEST_F(SettingsTest, DiscardingTakesBackTheDirectorySwitch) {
  std::string other = corvane::dos::ToAmigaDosPath(other_);
  Run("type \"Project Base _Directory:\" \"" + other + "\"\nclose\nanswer 0\n");
  const std::string original = record().hp_Directory;
  EXPECT_EQ(host().host().windowUI().directorySwitches,
            (std::vector<std::string>{other, original}));
}

// "MAKE -F" equals the stored "make -f" apart from case, so the old spelling stays and no Makefile
// is made. "make -k -f" really differs: it is stored, turns on PRJF_AUTOMAKE and creates the
// Makefile. The cases must stay in this order, because the file made by the second would fail the
// first case's check that none exists.
TEST_F(SettingsTest, BuilderComparedIgnoringCase) {
  struct Case {
    const char* typed;
    const char* builder;
    bool automake;
  };
  for (const Case& c :
       {Case{"MAKE -F", "make -f", false}, Case{"make -k -f", "make -k -f", true}}) {
    record().hp_Builder = "make -f";
    record().hp_Flags = 0;
    Run(std::string("page make\ntype \"_Builder name:\" \"") + c.typed + "\"\nkey return\n");
    EXPECT_EQ(record().hp_Builder, c.builder) << c.typed;
    EXPECT_EQ((record().hp_Flags & PRJF_AUTOMAKE) != 0, c.automake) << c.typed;
    EXPECT_EQ(fs::exists(dir_ + "/Makefile"), c.automake) << c.typed;
  }
}

// The old document is opened and displayed before the rename. Afterwards the script file must be
// Other.mk, still displayed, and the open files must number one: the new document replaces the old
// instead of joining it.
TEST_F(SettingsTest, MakefileRenamedWhileItsDocumentIsOpen) {
  std::ofstream(dir_ + "/Makefile") << "all:\n";
  std::ofstream(dir_ + "/Other.mk") << "other:\n";
  HostFile* old = host().host().OpenBuildScript(app(), &record(), 1, 0);
  ASSERT_NE(old, nullptr);
  Run("page make\ntype \"_Makefile name:\" Other.mk\nkey return\n");
  ASSERT_NE(record().hp_ScriptFile, nullptr);
  EXPECT_NE(record().hp_ScriptFile->hf_Path.find("Other.mk"), std::string::npos);
  EXPECT_EQ(record().hp_ScriptFile->hf_Displayed, 1);
  EXPECT_EQ(record().hp_OpenScript, 1);
  EXPECT_EQ(record().hp_OpenFiles.size(), 1u);
}

TEST_F(SettingsTest, CompilerChangeSetsTheLinkers) {
  struct Case {
    const char* steps;
    const char* compiler;
    const char* linker;
  };
  const Case cases[] = {
      {"choose \"_Compiler name:\" \"Native VBCC\"\n", "vbcc:bin/vc", "vbcc:bin/vlink"},
      {"choose \"_Compiler name:\" \"Specify >>\"\ntype \"Compiler command\" gcc:bin/g++\n",
       "gcc:bin/g++", "gcc:bin/gcc"},
  };
  for (const Case& c : cases) {
    // Saving changes the compiler, its type and the linkers, so every pass sets them back. Without
    // this the second case would start from the first one's compiler.
    record().hp_Compiler = "gcc:bin/gcc";
    data().pd_CompilerType = 0;
    record().hp_Flags = PRJF_AUTOMAKE;
    for (BuildTarget* target : record().hp_Targets) target->bt_Linker = "gcc:bin/gcc";
    EXPECT_EQ(Run(std::string("page compiler\n") + c.steps + "key return\n"), 1) << c.steps;
    EXPECT_EQ(record().hp_Compiler, c.compiler);
    for (BuildTarget* target : record().hp_Targets) EXPECT_EQ(target->bt_Linker, c.linker);
    // Only "Native GCC" keeps switches: the others open and save empty ones.
    EXPECT_EQ(record().hp_CompilerSwitches, "");
    // Saving has just emptied the switches. Setting them again makes the next case show that they
    // are emptied once more, not merely still empty.
    record().hp_CompilerSwitches = "-O2";
  }
}

TEST_F(SettingsTest, DefaultSwitchesPerType) {
  struct Case {
    const char* type;
    const char* shown;
  };
  record().hp_Flags = PRJF_AUTOMAKE;
  for (const Case& c : {Case{"Native GCC", "-Wall -Werror -Wwrite-strings"},
                        Case{"Native VBCC", ""}, Case{"Specify >>", ""}}) {
    // Choosing "Native GCC" need not alter the type, but "<" still marks a change, so each case
    // has a question to answer with 0. Discarding lets the next type start from the same project.
    Run(std::string("page compiler\nchoose \"_Compiler name:\" \"") + c.type +
        "\"\npress \"<\"\nshow\nclose\nanswer 0\n");
    EXPECT_TRUE(Shows(std::string("text \"Compiler s_witches:\" = \"") + c.shown + "\"")) << c.type;
    EXPECT_TRUE(Shows("] changed")) << c.type;
  }
}

// Going to VBCC empties the switches field, but the project's stored "-O2" is untouched until
// saving, so returning to GCC can fetch it again.
TEST_F(SettingsTest, GccAfterVbccBringsBackTheStoredSwitches) {
  record().hp_Flags = PRJF_AUTOMAKE;
  Run("page compiler\nchoose \"_Compiler name:\" \"Native VBCC\"\n"
      "choose \"_Compiler name:\" \"Native GCC\"\nshow\nclose\nanswer 0\n");
  EXPECT_TRUE(Shows("text \"Compiler s_witches:\" = \"-O2\""));
}

// A name of 300 characters is cut to 255, and the project's tab must show the cut form too.
TEST_F(SettingsTest, LongNameIsCut) {
  Run("type \"_Project name:\" \"" + std::string(300, 'n') + "\"\nkey return\n");
  EXPECT_EQ(record().hp_Name, std::string(255, 'n'));
  ASSERT_NE(record().hp_Tab, nullptr);
  EXPECT_EQ(record().hp_Tab->Text(), record().hp_Name);
}

// Saving is tried from the help page. The slash makes the name unacceptable, so the window stays
// open and turns back to the general page; the star in the output marks the tab in front. The
// later discard gives the result 0.
TEST_F(SettingsTest, RefusedNameKeepsTheWindowOpen) {
  EXPECT_EQ(Run("type \"_Project name:\" \"a/b\"\npage help\nkey return\nshow\nclose\nanswer 0\n"),
            0);
  EXPECT_TRUE(Shows("tabs \"_1 General\"*"));
  EXPECT_EQ(record().hp_Name, "demo");
}

// Page 3 is kSettingsReduced. The general page and the tab width field must be missing even from
// "show all", while saving still returns 1 and stores the fold label. Name and targets stay as
// they were.
TEST_F(SettingsTest, ReducedWindowSavesOnlyEnvironmentAndHelp) {
  EXPECT_EQ(Run("show all\ntick \"Fold _Defines\"\ntype \"St_art Folding label\" \"#if\"\n"
                "key return\n",
                3),
            1);
  EXPECT_TRUE(Shows("tabs \"_5 Environment\"* \"_6 Help\"\n"));
  EXPECT_FALSE(Shows("_Tab Width"));
  EXPECT_FALSE(Shows("_1 General"));
  EXPECT_EQ(data().pd_StartFold, "#if");
  EXPECT_EQ(record().hp_Targets, before_);
  EXPECT_EQ(record().hp_Name, "demo");
}

TEST_F(SettingsTest, DeletingEveryTargetThenDiscarding) {
  // Script rows count from 1. Deleting the first target moves the second up, so selecting row 1
  // twice empties the list. Only copies are freed, which is why the project's own pointers still
  // match after discarding.
  Run("page targets\nselect Targets 1\npress _Delete\nselect Targets 1\npress _Delete\nshow\n"
      "close\nanswer \"_Discard changes\"\n");
  EXPECT_TRUE(Shows("(empty)"));
  EXPECT_EQ(record().hp_Targets, before_);
}

TEST_F(SettingsTest, NewAndEditedTargetsGetTheCompilerAsLinker) {
  struct Recorder {
    static uint32_t Edit(PluginInterface* self, HostApp* app, HostProject* project,
                         BuildTarget* target, int32_t isNew) {
      (void)self, (void)app, (void)project;
      g_editorCalls.push_back({target->bt_Linker, target->bt_Flags, isNew});
      return g_editorAnswer;
    }
  };
  main()->EditTargets = &Recorder::Edit;
  // The first target loses its linker before the window opens, so that its copy has to get one
  // when it is made. The new target is given "gcc:bin/cc" from the compiler field instead, which
  // shows that the unsaved text is used.
  record().hp_Targets.front()->bt_Linker.clear();
  record().hp_Flags = PRJF_AUTOMAKE;
  EXPECT_EQ(Run("page compiler\nchoose \"_Compiler name:\" \"Specify >>\"\n"
                "type \"Compiler command\" \"gcc:bin/cc\"\npage targets\npress _New\n"
                "select Targets 1\npress _Edit...\nkey return\n"),
            1);
  ASSERT_EQ(g_editorCalls.size(), 2u);
  EXPECT_EQ(g_editorCalls[0].linker, "gcc:bin/cc");
  EXPECT_EQ(g_editorCalls[0].flags, BTF_AUTOBUILD);
  EXPECT_EQ(g_editorCalls[0].isNew, 1);
  // A copy of a target without linker has the default one (CopyTarget).
  EXPECT_EQ(g_editorCalls[1].linker, "gcc:bin/gcc");
  EXPECT_EQ(g_editorCalls[1].isNew, 0);
  // Two targets from the demo project and the accepted new one, which is appended and so stands
  // last.
  ASSERT_EQ(record().hp_Targets.size(), 3u);
  EXPECT_EQ(record().hp_Targets.back()->bt_Name, "demo_new_target");
}

TEST_F(SettingsTest, NewTargetNotAcceptedIsDropped) {
  g_editorAnswer = 0;
  struct Recorder {
    static uint32_t Edit(PluginInterface*, HostApp*, HostProject*, BuildTarget*, int32_t) {
      return g_editorAnswer;
    }
  };
  main()->EditTargets = &Recorder::Edit;
  // The script has no answer for a save question, so this run also shows that a refused target
  // marks no change.
  EXPECT_EQ(Run("page targets\npress _New\nshow\nclose\n"), 0);
  EXPECT_FALSE(Shows("demo_new_target"));
  EXPECT_EQ(record().hp_Targets.size(), 2u);
}

// Names are checked against the window's copies, not the saved targets.
TEST_F(SettingsTest, TargetRenamedToANameAnotherCopyTook) {
  // The first copy goes from "demo" to "x". "X" is then refused for the second, as names are
  // compared ignoring case, but "demo" is accepted although the saved project still has a target
  // of that name.
  record().hp_Flags = PRJF_AUTOMAKE;
  EXPECT_EQ(Run("page targets\nselect Targets demo\npress _Edit...\ntype \"_Target Name\" x\n"
                "key return\nselect Targets tool\npress _Edit...\ntype \"_Target Name\" X\n"
                "key return\nanswer O_K\ntype \"_Target Name\" demo\nkey return\nkey return\n"),
            1);
  // The backslashes are in the output itself, because the quotes inside the message are printed
  // escaped.
  EXPECT_TRUE(Shows("A target named \\\"X\\\" exists already."));
  ASSERT_EQ(record().hp_Targets.size(), 2u);
  EXPECT_EQ(record().hp_Targets.front()->bt_Name, "x");
  EXPECT_EQ(record().hp_Targets.back()->bt_Name, "demo");
}

TEST_F(SettingsTest, WBStartupReplacesDonotwait) {
  std::ofstream(dir_ + "/demo.qpx.info") << "(DONOTWAIT)\nTOOLPRI=5\nDONOTWAIT\n";
  // The command names the program as plain "demo.qpx", so the project's directory is made the
  // current one for the run. Afterwards the old directory is put back before the lock is released,
  // since a lock must not be freed while it is the current directory.
  DosLock* lock = host().dos().Lock(record().hp_Directory, SHARED_LOCK);
  DosLock* old = host().dos().CurrentDir(lock);
  EXPECT_EQ(Run("press \"Add to _WBStartup\"\nshow\nclose\n"), 0);
  host().dos().CurrentDir(old);
  host().dos().UnLock(lock);
  std::ifstream in(dir_ + "/demo.qpx.info");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The entry in brackets is gone, a single DONOTWAIT follows TOOLPRI=5, and TOOLPRI=-120 ends the
  // file.
  EXPECT_EQ(text, "TOOLPRI=5\nDONOTWAIT\nTOOLPRI=-120\n");
  EXPECT_EQ(host().host().windowUI().commands.front(), "wbstartupctrl ADD \"demo.qpx\" quiet");
  EXPECT_TRUE(Shows("[Vendral_Settings] unchanged"));
}

// Closing the path editor without an addition leaves the project alone and brings no save
// question. With one path added, the path and PRJF_MAKESTALE remain although the settings are
// discarded, so the editor's own O_K stores them. Only that case may script an answer.
TEST_F(SettingsTest, PathEditor) {
  struct Case {
    const char* steps;
    size_t paths;
    bool stale;
  };
  for (const Case& c : {Case{"press O_K\n", 0, false},
                        Case{"press _Add...\nfile \"Work:include\"\npress O_K\n", 1, true}}) {
    record().hp_Flags = PRJF_AUTOMAKE;
    record().hp_IncludePaths.clear();
    Run(std::string("page compiler\npress \"Compiler _Paths\"\n") + c.steps + "show\nclose\n" +
        (c.stale ? "answer 0\n" : ""));
    EXPECT_EQ(record().hp_IncludePaths.size(), c.paths) << c.steps;
    EXPECT_EQ((record().hp_Flags & PRJF_MAKESTALE) != 0, c.stale) << c.steps;
    EXPECT_EQ(Shows("requester"), c.stale) << c.steps;
  }
}

// The plugin name and PRJF_REPOUPDATE survive discarding, as they are written when entered.
// PRJF_REPOSITORY does not: its tick counts only when the settings are saved.
TEST_F(SettingsTest, RepositorySettingsWrittenAtOnce) {
  EXPECT_EQ(
      Run("type \"Synchronise plugin _name:\" x\ntick \"This project uses a file _repository\"\n"
          "type \"Synchronise plugin _name:\" \"PROGDIR:plugins/git.syncplugin\"\n"
          "tick \"Check for repository update after _loading\"\nclose\nanswer 0\n"),
      0);
  EXPECT_TRUE(Shows("is disabled"));
  EXPECT_EQ(record().hp_VcsPlugin, "PROGDIR:plugins/git.syncplugin");
  EXPECT_TRUE(record().hp_Flags & PRJF_REPOUPDATE);
  EXPECT_FALSE(record().hp_Flags & PRJF_REPOSITORY);
}

TEST(LextraHintTest, NamesWhereTheLextraCameFrom) {
  vendral::SettingsWindow w;
  // The hook carries the window because the hint text is kept there, in lextraHintText. The
  // returned pointer is valid only as long as that string is unchanged, so the comparison is made
  // at once.
  ListHintHook hook{vendral::LextraHint, &w};
  ListNode row;
  row.ln_Columns = {"mui.lextra", "16-Oct-17", "Work:lextras/mui.lextra", "1"};
  EXPECT_STREQ(vendral::LextraHint(&hook, &row),
               "This \"Lextra\" was installed from\nWork:lextras/mui.lextra");
  // With two columns left the row has no path, and the hint must be null, not a text with an empty
  // place.
  row.ln_Columns.resize(2);
  EXPECT_EQ(vendral::LextraHint(&hook, &row), nullptr);
}

TEST_F(SettingsTest, LextrasOfTheLoadedDictionary) {
  Run("page help\nshow\nclose\n");
  EXPECT_TRUE(Shows("button \"_Create\"\n")) << output_;
  EXPECT_TRUE(Shows("(empty)\n      button \"_Add..\" (disabled)")) << "no dictionary loaded";

  // The first run needed the state without a dictionary, so the file is written only now. It holds
  // one Lextra, which must be listed as row 1 before anything is added.
  config().Write("Dictionaries/Vendral.lex",
                 "<Corvane_Dictionary name=\"Vendral.lex\" version=\"6\" buildflags=\"0x0\">\n"
                 "  <lextra name=\"mui.lextra\" stamp=\"86400\" path=\"Work:mui.lextra\" />\n"
                 "</Corvane_Dictionary>\n");
  config().Write("extras/orbit.lextra",
                 "<lextra>\n  <entry target=\"OrbitStep\" interface=\"IOrbit\"/>\n</lextra>\n");
  ASSERT_EQ(main()->LoadDictionary(main(), app(), &record()), 0);
  const std::string drawer = corvane::dos::ToAmigaDosPath(config().path() + "/extras");
  Run("page help\nshow\npress _Add..\nfile \"" + drawer + "\" orbit.lextra\nshow\nclose\n");
  const size_t added = output_.find("file requester \"Select Lextra:\"");
  ASSERT_NE(added, std::string::npos) << output_;
  EXPECT_NE(output_.find("1. \"mui.lextra\""), std::string::npos) << "the loaded dictionary's";
  // Finding the same position from the front and from the back means that the row occurs once. As
  // the window is shown both before and after adding, that one row must belong to the second
  // showing; the next check confirms that it comes after the requester.
  EXPECT_EQ(output_.find("orbit.lextra\" |"), output_.rfind("orbit.lextra\" |"))
      << "shown once, after adding";
  EXPECT_GT(output_.find("2. \"orbit.lextra\""), added) << output_;
  EXPECT_TRUE(Shows("unchanged")) << "adding a Lextra marks no change";
  ASSERT_EQ(main()->GetDictionary(main())->ld_Lextras.size(), 2u);
  EXPECT_NE(
      testsupport::ReadFile(config().path() + "/Dictionaries/Vendral.lex").find("orbit.lextra"),
      std::string::npos)
      << "the dictionary is saved with it";
  // The dictionary was loaded by this test and is released here, while the project it was loaded
  // for still exists.
  main()->FreeDictionary(main(), app(), &record(), nullptr);
}

TEST_F(SettingsTest, HelpOpensThePageAnchor) {
  // The help key and the Help menu item open the page in front, so moving to the targets page
  // changes the anchor from general to linker. The host's list grows over both runs, and the
  // reduced window adds environment, the page it opens on.
  Run("key help\npage targets\nmenu Help...\nclose\n");
  Run("key help\nclose\n", 3);
  EXPECT_EQ(host().host().windowUI().helpPages,
            (std::vector<std::string>{"projectinfo.html#general", "projectinfo.html#linker",
                                      "projectinfo.html#environment"}));
}

}  // namespace
