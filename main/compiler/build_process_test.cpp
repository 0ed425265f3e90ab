// The build launcher and the build process against real make and gcc, with
// hand-written Makefiles in temporary project directories.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "corvane/host/project.h"
#include "corvane/paths/host_path.h"
#include "targets/BuildTarget.h"
#include "testsupport/plugin_fixture.h"

namespace {

using corvane::RequesterShown;

class BuildTest : public testsupport::PluginFixture {
 protected:
  void SetUp() override {
    PluginFixture::SetUp();
    StartPlugin();
    project_ = std::make_unique<corvane::Project>(host());
    HostProject& p = record();
    p.hp_Name = "demo";
    p.hp_Directory = corvane::dos::ToAmigaDosPath(dir_.path());
    p.hp_MakefileName = "Makefile";
    p.hp_Builder = "make -f";
    p.hp_Compiler = "gcc";
    p.hp_StackSize = 65536;
    app()->ha_CurrentProject = &p;
  }
  void TearDown() override {
    project_.reset();
    PluginFixture::TearDown();
  }

  HostProject& record() { return project_->record(); }

  HostFile* AddSource(const std::string& name, const std::string& text) {
    dir_.Write(name, text);
    return project_->AddFile(record().hp_Directory + "/" + name);
  }

  void UseMakefile(const std::string& text) {
    dir_.Write("Makefile", text);
    record().hp_Flags &= ~(PRJF_AUTOMAKE | PRJF_MAKESTALE);
  }

  void AddTarget(const char* name) {
    BuildTarget* target = main()->AllocTarget(main(), name);
    record().hp_Targets.push_back(target);
  }

  // Starts a build and waits for its end; false when none started.
  bool Build(const char* options = nullptr) {
    record().hp_Output.clear();
    main()->StartBuild(main(), app(), &record(), options);
    DosTask* task = host().host().TakeBuildTask();
    if (!record().hp_BuildProcess && !task) return false;
    while (!task) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      task = host().host().TakeBuildTask();
    }
    while (record().hp_BuildProcess) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    host().dos().WaitTask(task);
    return true;
  }

  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const ListNode& row : record().hp_Output) rows.push_back(row.Text());
    return rows;
  }

  const ListNode* RowWith(const std::string& text) {
    for (const ListNode& row : record().hp_Output) {
      if (row.Text().find(text) != std::string::npos) return &row;
    }
    return nullptr;
  }

  static const InfoNode* Info(const ListNode* row) {
    return row ? reinterpret_cast<const InfoNode*>(row->ln_UserData) : nullptr;
  }

  testsupport::TempDir dir_;
  std::unique_ptr<corvane::Project> project_;
};

TEST_F(BuildTest, ACleanBuildReportsInOrder) {
  AddSource("prog.c",
            "static const char v[] __attribute__((used)) = \"$VER: prog 1.2 (1.1.2026)\";\n"
            "int main(void) { return 0; }\n");
  UseMakefile("prog: prog.c\n\tgcc -o prog prog.c\n");
  AddTarget("prog");
  record().hp_LogFile = "build.log";
  record().hp_Flags |= PRJF_LOG;
  ASSERT_TRUE(Build());
  std::vector<std::string> rows = Rows();
  ASSERT_GE(rows.size(), 6u);
  std::vector<std::string> tail(rows.end() - 5, rows.end());
  EXPECT_EQ(tail[0], "prog 1.2 (1.1.2026)");
  EXPECT_EQ(tail[1], "Build of \"demo\" using Makefile complete: 0 warnings   0 errors");
  EXPECT_EQ(tail[2], "Logfile created as: build.log");
  EXPECT_EQ(tail[3], "Project is now synchronised and up to date");
  EXPECT_EQ(tail[4].rfind("Elapsed time: 0 hours 0 minutes and ", 0), 0u) << tail[4];
  EXPECT_EQ(rows[0], "Makefile creation turned off in project settings, using existing...");
  EXPECT_TRUE(host().host().buildUI().runEnabled);
  EXPECT_EQ(host().host().buildUI().buildState, 0);
  EXPECT_EQ(record().hp_BuildProcess, nullptr);
  EXPECT_EQ(app()->ha_MainWindow.mw_Flags & MWF_BUSY, 0u);
}

TEST_F(BuildTest, MessagesAreCountedAndLocated) {
  HostFile* source = AddSource("bad.c",
                               "#include \"outside.h\"\n"
                               "int f(void) { int unused; return 0; }\n"
                               "int g(void) { return undeclared; }\n");
  dir_.Write("inc/outside.h", "static int shadow(int x) { int y; return x; }\n");
  UseMakefile("all:\n\tgcc -Wall -Wextra -Iinc -c bad.c -o bad.o\n");
  ASSERT_TRUE(Build());

  const ListNode* warning = RowWith("bad.c:2:");
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->ln_Pen, app()->ha_WarningPen);
  ASSERT_NE(Info(warning), nullptr);
  EXPECT_EQ(Info(warning)->in_File, source);
  EXPECT_EQ(Info(warning)->in_Line, 2);
  EXPECT_EQ(Info(warning)->in_Severity, 0);

  const ListNode* error = RowWith("bad.c:3:");
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->ln_Pen, app()->ha_ErrorPen);
  EXPECT_EQ(Info(error)->in_File, source);
  EXPECT_EQ(Info(error)->in_Severity, 1);

  // A header outside the project: a location without a file entry.
  const ListNode* outside = RowWith("outside.h:1:");
  ASSERT_NE(outside, nullptr);
  ASSERT_NE(Info(outside), nullptr);
  EXPECT_EQ(Info(outside)->in_File, nullptr);
  EXPECT_EQ(Info(outside)->in_Line, 1);

  const ListNode* summary = RowWith("complete:");
  ASSERT_NE(summary, nullptr);
  EXPECT_EQ(summary->Text().find("0 warnings"), std::string::npos);
  EXPECT_EQ(RowWith("Project is now synchronised"), nullptr);
  EXPECT_FALSE(host().host().buildUI().runEnabled);
  EXPECT_EQ(host().host().buildUI().outputShown, 1);
}

TEST_F(BuildTest, AFailedCompleteBuildAsksToRebuild) {
  AddSource("bad.c", "int f(void) { return undeclared; }\n");
  UseMakefile("all:\n\tgcc -c bad.c -o bad.o\n");
  record().hp_Flags |= PRJF_BUILDALL;
  ASSERT_TRUE(Build());
  EXPECT_NE(RowWith("Building entire project..."), nullptr);
  EXPECT_TRUE(record().hp_Flags & PRJF_FULLPENDING);
  EXPECT_EQ(record().hp_Flags & PRJF_BUILDALL, 0u);

  corvane::Requesters& requesters = host().host().requesters();
  // "_No": a plain build, still pending.
  requesters.QueueAnswer(0);
  ASSERT_TRUE(Build());
  EXPECT_EQ(RowWith("Building entire project..."), nullptr);
  EXPECT_TRUE(record().hp_Flags & PRJF_FULLPENDING);
  // "_Yes": built again as a whole.
  requesters.QueueAnswer(1);
  ASSERT_TRUE(Build());
  EXPECT_NE(RowWith("Building entire project..."), nullptr);
  // "_Forget": no longer pending, a plain build.
  requesters.QueueAnswer(2);
  ASSERT_TRUE(Build());
  EXPECT_EQ(RowWith("Building entire project..."), nullptr);
  EXPECT_EQ(record().hp_Flags & PRJF_FULLPENDING, 0u);

  std::vector<RequesterShown> shown = requesters.Shown();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].buttons, "_Yes|_Forget|_No");
}

TEST_F(BuildTest, CleanWithBuildAllRunsOnlyClean) {
  UseMakefile("all:\n\t@echo all\nclean:\n\t@echo cleaning $(MAKEFLAGS)\n");
  record().hp_Flags |= PRJF_CLEAN | PRJF_BUILDALL;
  ASSERT_TRUE(Build());
  EXPECT_NE(RowWith("Building entire project..."), nullptr);
  EXPECT_NE(RowWith("cleaning"), nullptr);
  EXPECT_EQ(RowWith("cleaning B"), nullptr);
  EXPECT_EQ(record().hp_Flags & (PRJF_CLEAN | PRJF_BUILDALL), 0u);
}

TEST_F(BuildTest, OptionsGoOnTheCommandLine) {
  UseMakefile("all:\n\t@echo value=$(VALUE)\n");
  // AmigaDOS quoting: a quote opens a word only at its start.
  ASSERT_TRUE(Build("\"VALUE=two words\""));
  EXPECT_NE(RowWith("value=two words"), nullptr);
  EXPECT_EQ(record().hp_Flags & PRJF_OPTIONS, 0u);
}

TEST_F(BuildTest, LoggingWithoutANameIsTurnedOff) {
  UseMakefile("all:\n\t@echo one\n\t@echo two\n");
  record().hp_Flags |= PRJF_LOG;
  ASSERT_TRUE(Build());
  const ListNode* complaint = RowWith("Could not create log, no file name supplied");
  ASSERT_NE(complaint, nullptr);
  EXPECT_EQ(complaint->ln_Pen, app()->ha_ErrorPen);
  EXPECT_EQ(record().hp_Flags & PRJF_LOG, 0u);
  EXPECT_NE(RowWith("two"), nullptr);
}

TEST_F(BuildTest, NoBuilderNoBuild) {
  UseMakefile("all:\n");
  record().hp_Builder.clear();
  EXPECT_FALSE(Build());
  ASSERT_EQ(Rows().size(), 2u);
  EXPECT_EQ(Rows()[1], "Error: No builder selected for this project");
  EXPECT_EQ(record().hp_Output.back().ln_Pen, app()->ha_ErrorPen);
}

TEST_F(BuildTest, StaleHandKeptMakefileAsksFirst) {
  UseMakefile("all:\n\t@echo built\n");
  record().hp_Flags |= PRJF_MAKESTALE;
  host().host().requesters().QueueAnswer(1);  // "_Edit script"
  EXPECT_FALSE(Build());
  EXPECT_NE(RowWith("Manual editing selected."), nullptr);
  EXPECT_TRUE(host().host().buildUI().scriptOpened);
  EXPECT_EQ(record().hp_Flags & PRJF_MAKESTALE, 0u);

  record().hp_Flags |= PRJF_MAKESTALE | PRJF_KEEPSCRIPT;
  ASSERT_TRUE(Build());
  EXPECT_NE(RowWith("built"), nullptr);
  EXPECT_EQ(host().host().requesters().Shown().size(), 1u);
}

// make -q tells that the target is out of date by its return code alone,
// without a line for the classifier: the return code still fails the build.
TEST_F(BuildTest, TheBuildersReturnCodeDecides) {
  UseMakefile("all:\n\t@echo never run\n");
  record().hp_Builder = "make -q -f";
  ASSERT_TRUE(Build());
  EXPECT_EQ(RowWith("never run"), nullptr);
  const ListNode* failed = RowWith("The builder failed with return code ");
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ(failed->ln_Pen, app()->ha_ErrorPen);
  EXPECT_NE(RowWith("0 warnings   1 errors"), nullptr);
  EXPECT_EQ(RowWith("Project is now synchronised"), nullptr);
  EXPECT_FALSE(host().host().buildUI().runEnabled);

  // A failure the output already counted gets no second line.
  record().hp_Builder = "make -f";
  UseMakefile("all:\n\t@echo \"x.c:1:1: error: broken\"; exit 1\n");
  ASSERT_TRUE(Build());
  EXPECT_EQ(RowWith("The builder failed"), nullptr);
  EXPECT_EQ(RowWith("   0 errors"), nullptr);
}

// AmigaDOS finds "Makefile" as "makefile", make does not: the builder is
// given the name the file has on disk.
TEST_F(BuildTest, TheBuilderReadsTheFileByItsOwnName) {
  dir_.Write("makefile", "all:\n\t@echo read the makefile\n");
  record().hp_Flags &= ~(PRJF_AUTOMAKE | PRJF_MAKESTALE);
  ASSERT_TRUE(Build());
  EXPECT_NE(RowWith("read the makefile"), nullptr);
  EXPECT_NE(RowWith("Project is now synchronised"), nullptr);

  // A name with a blank stays one argument.
  dir_.Write("my make file", "all:\n\t@echo read my make file\n");
  record().hp_MakefileName = "my make file";
  ASSERT_TRUE(Build());
  EXPECT_NE(RowWith("read my make file"), nullptr);
}

// With the Makefile made by the plug-in, a file of that name that someone
// else wrote is not taken for it, and nothing builds unless it is replaced.
TEST_F(BuildTest, AForeignMakefileIsNeitherRunNorReplacedUnasked) {
  AddSource("prog.c", "int main(void) { return 0; }\n");
  AddTarget("prog");
  BuildTarget* target = record().hp_Targets.front();
  target->bt_Linker = "gcc";
  target->bt_Switches.clear();
  target->bt_Flags = BTF_AUTOBUILD;
  target->bt_Objects.emplace_back();
  target->bt_Objects.back().ln_Columns = {record().hp_Directory + "/prog.c"};
  dir_.Write("Makefile", "all:\n\t@echo foreign\n");
  record().hp_Flags |= PRJF_AUTOMAKE;
  record().hp_Flags &= ~PRJF_MAKESTALE;
  EXPECT_FALSE(Build());
  EXPECT_EQ(RowWith("The Makefile is up-to-date"), nullptr);
  EXPECT_NE(RowWith("is not the project's own and was kept"), nullptr);
  EXPECT_EQ(RowWith("foreign"), nullptr);
  EXPECT_EQ(host().host().buildUI().buildState, 0);

  host().host().requesters().QueueAnswer(1);  // "_Replace"
  ASSERT_TRUE(Build());
  EXPECT_NE(RowWith("Makefile created, continuing..."), nullptr);
  EXPECT_NE(RowWith("Project is now synchronised"), nullptr);
  ASSERT_TRUE(Build());
  EXPECT_NE(RowWith("The Makefile is up-to-date"), nullptr);
}

TEST_F(BuildTest, ASilentBuilderIsWaitedFor) {
  UseMakefile("all:\n\t@sleep 9\n\t@echo after the silence\n");
  ASSERT_TRUE(Build());
  EXPECT_NE(RowWith("after the silence"), nullptr);
  EXPECT_NE(RowWith("Project is now synchronised and up to date"), nullptr);
}

TEST_F(BuildTest, ABreakStopsTheBuilder) {
  UseMakefile("all:\n\t@echo started\n\t@sleep 60\n\t@echo never\n");
  record().hp_Output.clear();
  main()->StartBuild(main(), app(), &record(), nullptr);
  DosTask* task = nullptr;
  while (!(task = host().host().TakeBuildTask())) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  while (!RowWith("started")) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  host().dos().SignalTask(task, SIGBREAKF_CTRL_C);
  while (record().hp_BuildProcess) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  host().dos().WaitTask(task);
  EXPECT_EQ(RowWith("never"), nullptr);
  const ListNode* aborted = RowWith("Build process aborted");
  ASSERT_NE(aborted, nullptr);
  EXPECT_EQ(aborted->ln_Pen, app()->ha_ErrorPen);
  EXPECT_NE(RowWith("1 errors"), nullptr) << testing::PrintToString(Rows());
}

}  // namespace
