// The target editor and "Add Objects" driven by scripts.
#include "targets/EditTargets.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "corvane/gui/scripted_backend.h"
#include "corvane/paths/host_path.h"
#include "frame/node_lists.h"
#include "testsupport/demo_project.h"
#include "testsupport/plugin_fixture.h"

namespace {

class EditTargetsTest : public testsupport::PluginFixture {
 protected:
  void SetUp() override {
    PluginFixture::SetUp();
    StartPlugin();
    project_ = testsupport::MakeDemoProject(host(), config().path() + "/demo");
    const std::string dir = record().hp_Directory;
    for (const char* name : {"src/main.c", "src/util.c", "src/extra.c", "lib/libfoo.a"}) {
      files_.push_back(project_->AddFile(dir + "/" + name));
    }
    demo()->bt_Linker = "gcc:bin/gcc";
    demo()->bt_Switches = "-lauto";
    demo()->bt_Flags = BTF_AUTOBUILD | BTF_ADDNEWFILES;
    vendral::AppendText(demo()->bt_Objects, files_[0]->hf_Path);
    vendral::AppendText(demo()->bt_Libs, files_[3]->hf_Path);
  }

  void TearDown() override {
    project_.reset();
    PluginFixture::TearDown();
  }

  HostProject& record() { return project_->record(); }
  BuildTarget* demo() { return record().hp_Targets.front(); }

  uint32_t Run(BuildTarget* target, int32_t isNew, const std::string& script) {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&buffer, &size);
    host().SetGuiBackend(std::make_unique<corvane::gui::ScriptedBackend>(
        corvane::gui::ParseScript(script), out, stderr));
    uint32_t result = main()->EditTargets(main(), app(), &record(), target, isNew);
    host().SetGuiBackend(nullptr);
    std::fclose(out);
    output_.assign(buffer, size);
    std::free(buffer);
    return result;
  }

  bool Shows(const std::string& text) const { return output_.find(text) != std::string::npos; }

  static std::vector<std::string> Texts(const NodeList& list) {
    std::vector<std::string> texts;
    for (const ListNode& node : list) texts.push_back(node.Text());
    return texts;
  }

  std::string Path(size_t file) const { return files_[file]->hf_Path; }

  std::unique_ptr<corvane::Project> project_;
  std::vector<HostFile*> files_;
  std::string output_;
};

TEST_F(EditTargetsTest, ReturnAtOnceAppliesAndMarksTheMakefileStale) {
  EXPECT_EQ(Run(demo(), 0, "show\nkey return\n"), 1);
  EXPECT_TRUE(Shows("button \"O_K\" (disabled)"));
  EXPECT_TRUE(record().hp_Flags & PRJF_MAKESTALE);
  // Only the two options' bits stay.
  EXPECT_EQ(demo()->bt_Flags, BTF_AUTOBUILD);
  EXPECT_EQ(Texts(demo()->bt_Objects), (std::vector<std::string>{Path(0)}));
  EXPECT_EQ(Texts(demo()->bt_Libs), (std::vector<std::string>{Path(3)}));
}

TEST_F(EditTargetsTest, ObjectsAddedTwiceAreLinkedOnceInTheirOrder) {
  // An object the target names twice is chosen once.
  vendral::AppendText(demo()->bt_Objects, files_[0]->hf_Path);
  EXPECT_EQ(Run(demo(), 0,
                "press \"Add objects\"\nshow\nselect Available 2\npress \"A_dd Selected objects\"\n"
                "press \"Add objects\"\nselect Available 1\ndouble Available 1\nshow\n"
                "key return\n"),
            1);
  EXPECT_TRUE(Shows("Add Objects"));
  EXPECT_EQ(Texts(demo()->bt_Objects), (std::vector<std::string>{Path(0), Path(2), Path(1)}));
  // Nothing is left to add.
  EXPECT_TRUE(Shows("button \"_Add...\" (disabled)"));
}

TEST_F(EditTargetsTest, SeveralObjectsAtOnceAndAClosedAddWindow) {
  EXPECT_EQ(Run(demo(), 0,
                "press \"Add objects\"\nclose\nshow\npress \"Add objects\"\n"
                "select Available 1 2\npress \"A_dd Selected objects\"\nkey return\n"),
            1);
  EXPECT_EQ(Texts(demo()->bt_Objects), (std::vector<std::string>{Path(0), Path(1), Path(2)}));
}

TEST_F(EditTargetsTest, LibraryRemoved) {
  EXPECT_EQ(Run(demo(), 0, "show\nselect Libraries 1\npress \"Remove library\"\nshow\npress O_K\n"),
            1);
  // Before: nothing to add to the libraries; after: the removed one.
  const size_t second = output_.rfind("Edit target");
  EXPECT_NE(output_.substr(0, second).find("button \"_Add...\" (disabled)"), std::string::npos);
  EXPECT_EQ(output_.find("button \"_Add...\" (disabled)", second), std::string::npos);
  EXPECT_TRUE(demo()->bt_Libs.empty());
  EXPECT_EQ(Texts(demo()->bt_Objects), (std::vector<std::string>{Path(0)}));
}

TEST_F(EditTargetsTest, LinkerChanges) {
  struct Case {
    const char* steps;
    bool okEnabled;
    const char* linker;
  };
  const Case cases[] = {
      {"type \"_Linker Name\" GCC:BIN/GCC\n", false, "gcc:bin/gcc"},
      {"press \"Choose linker\"\nfile gcc:bin gcc\n", false, "gcc:bin/gcc"},
      {"press \"Choose linker\"\nfile vbcc:bin vlink\n", true, "vbcc:bin/vlink"},
      {"type \"_Linker Name\" \"gcc:bin/g++\"\n", true, "gcc:bin/g++"},
  };
  for (const Case& c : cases) {
    demo()->bt_Linker = "gcc:bin/gcc";
    EXPECT_EQ(Run(demo(), 0, std::string(c.steps) + "show\npress O_K\nclose\n"),
              c.okEnabled ? 1u : 0u)
        << c.steps;
    EXPECT_EQ(Shows("button \"O_K\" (disabled)"), !c.okEnabled) << c.steps;
    EXPECT_EQ(demo()->bt_Linker, c.linker) << c.steps;
  }
}

TEST_F(EditTargetsTest, RenamedToANameAlreadyUsed) {
  EXPECT_EQ(Run(demo(), 0,
                "type \"_Target Name\" TOOL\npress O_K\nanswer O_K\n"
                "type \"_Target Name\" \" \"\nkey return\nanswer O_K\n"
                "type \"_Target Name\" tool2\nkey return\n"),
            1);
  EXPECT_TRUE(Shows("A target named \\\"TOOL\\\" exists already."));
  EXPECT_TRUE(Shows("Please give the target a name."));
  EXPECT_EQ(demo()->bt_Name, "tool2");
}

TEST_F(EditTargetsTest, ClosedAfterChangesLeavesTheTarget) {
  demo()->bt_Linker.clear();
  EXPECT_EQ(Run(demo(), 0,
                "type \"_Target Name\" other\nuntick \"_Build Automatically\"\n"
                "select Objects 1\npress \"Remove object\"\nclose\n"),
            0);
  EXPECT_EQ(demo()->bt_Name, "demo");
  EXPECT_EQ(Texts(demo()->bt_Objects), (std::vector<std::string>{Path(0)}));
  // Filled in when the editor opened.
  EXPECT_EQ(demo()->bt_Linker, "gcc:bin/gcc");
  EXPECT_FALSE(record().hp_Flags & PRJF_MAKESTALE);
}

TEST_F(EditTargetsTest, NewTargetStartsWithEverythingOnlyInAnEmptyProject) {
  struct Case {
    bool emptyProject;
    size_t objects, libs;
  };
  for (const Case& c : {Case{true, 3, 1}, Case{false, 0, 0}}) {
    std::list<BuildTarget*> kept;
    if (c.emptyProject) kept.swap(record().hp_Targets);
    BuildTarget* target = main()->AllocTarget(main(), "fresh");
    EXPECT_EQ(Run(target, 1, "show\nkey return\n"), 1u);
    EXPECT_TRUE(Shows("Create New Target"));
    EXPECT_TRUE(Shows("\"Linker _Switches\" = \"-lauto\""));
    EXPECT_EQ(target->bt_Objects.size(), c.objects);
    EXPECT_EQ(target->bt_Libs.size(), c.libs);
    main()->FreeTarget(main(), target);
    if (c.emptyProject) kept.swap(record().hp_Targets);
  }
}

}  // namespace
