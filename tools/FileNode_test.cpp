// Project-file nodes, file questions, the build menu and prototype headers.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "corvane/host/menus.h"
#include "corvane/host/project_file.h"
#include "tools/ToolsFixture.h"

namespace tools_test {
namespace {

// Exercises what the plug-in does for project files: node menus, hints and labels, running and
// spell-check questions, the build menu and prototype headers. The helpers call the plug-in's
// functions on a file created by the fixture and reduce the outcome to a string. Answers to
// requesters are queued before the call that asks, so the order of the two lines matters in each
// test.
class FileNode : public ToolsFixture {
 protected:
  std::string Offered(HostFile* file) {
    Menu menu;
    main()->AddFileNodeItems(main(), app(), &record(), file->hf_TreeNode, &menu, nullptr);
    std::string text;
    for (const auto& item : menu.mn_Items) {
      if (!text.empty()) text += ' ';
      text += item->mi_Separator ? "|" : std::to_string(item->mi_Number);
    }
    return text;
  }
  std::string Hint(HostFile* file) {
    // The hint starts with some text, which shows that FileNodeHint appends and does not replace.
    std::string hint = "Name";
    main()->FileNodeHint(main(), app(), file, &hint, 2048);
    return hint;
  }
  void DoItem(HostFile* file, uint32_t number) {
    main()->DoFileNodeItem(main(), app(), &record(), file, number);
  }
};

TEST_F(FileNode, HeadersGetTheScanItemsSourcesAllSix) {
  HostFile* header = File("a.h", "int a;\n");
  HostFile* source = File("a.c", "int a;\n");
  // The scan items close with a separator of their own, even when nothing follows for a header.
  EXPECT_EQ(Offered(header), "104 105 |");
  EXPECT_EQ(Offered(source), "104 105 | 99 100 101 | 102 |");
  settings().pd_CompilerType = CT_VBCC;
  // Changing the compiler type removes 101, the preprocessor view, and leaves the rest in place.
  EXPECT_EQ(Offered(source), "104 105 | 99 100 | 102 |");
}

TEST_F(FileNode, TogglesShowInTheHintAndTheLabel) {
  HostFile* source = File("a.c", "int a;\n");
  EXPECT_EQ(Hint(source), "Name");
  DoItem(source, 100);
  DoItem(source, 105);
  EXPECT_TRUE(record().hp_Flags & PRJF_MAKESTALE);
  // A blank line sets the hints off from the name; the second hint follows after a single newline.
  EXPECT_EQ(Hint(source),
            "Name\n\nThis file is ignored in the \"makefile\".\n"
            "This file is not scanned for Quick-Links when changes happen.");
  EXPECT_EQ(corvane::VisibleLabel(source->hf_TreeNode->Text()),
            "[PROGDIR:Images/list_error][tbimages:noscan] a.c");
  // The same two items again clear both flags, since each one is a toggle.
  DoItem(source, 100);
  DoItem(source, 105);
  EXPECT_EQ(Hint(source), "Name");
  EXPECT_EQ(source->hf_TreeNode->Text(), "a.c");  // the plain name again

  std::string small = "Name";
  // Turns the load scan off, so there is one hint line for the small size to cut.
  DoItem(source, 104);
  main()->FileNodeHint(main(), app(), source, &small, 10);
  EXPECT_EQ(small, "Name\n\nThi");  // never beyond the buffer and its terminator
}

TEST_F(FileNode, ReadOnlyFileShowsItsLineOnceRefreshed) {
  HostFile* source = File("a.c", "int a;\n");
  chmod(HostPath("a.c").c_str(), 0444);
  // The hint uses the stored hf_ReadOnly, so the new mode on disk does not show before
  // UpdateFileNode has run.
  EXPECT_EQ(Hint(source), "Name");
  main()->UpdateFileNode(main(), app(), &record(), source);
  EXPECT_EQ(Hint(source), "Name\n\nThis file is write-protected and cannot be changed.");
}

TEST_F(FileNode, SwitchesWithQuotesSurviveSavingAndClearing) {
  HostFile* source = File("a.c", "int a;\n");
  // Quotes, an ampersand and angle brackets are characters that a project file could mangle; they
  // must come back exactly as typed.
  const std::string switches = "-DNAME=\"x & <y>\" -O2";
  host().host().QueueTextAnswer(1, switches);
  DoItem(source, 99);
  EXPECT_EQ(source->hf_FileData->pfd_CompileFlags, switches);

  std::string error;
  const std::string projectPath = Path("demo.qpx");
  ASSERT_TRUE(corvane::SaveProject(*project_, projectPath, error)) << error;
  auto loaded = corvane::LoadProject(host(), projectPath, error, nullptr);
  ASSERT_NE(loaded, nullptr) << error;
  // Looks the file up by path in the second copy of the project, so the switches compared below
  // come from the saved file and not from memory.
  HostFile* back = loaded->FindFile(source->hf_Path);
  ASSERT_NE(back, nullptr);
  ASSERT_NE(back->hf_FileData, nullptr);
  EXPECT_EQ(back->hf_FileData->pfd_CompileFlags, switches);
  loaded.reset();
  // The loaded project is gone by now, so the fixture's own project is made current for the steps
  // that follow.
  app()->ha_CurrentProject = &record();

  host().host().QueueTextAnswer(1, "");  // cleared and confirmed
  DoItem(source, 99);
  EXPECT_TRUE(source->hf_FileData->pfd_CompileFlags.empty());
  // With no switches left, the warning image and the blank after it disappear from the label.
  EXPECT_EQ(source->hf_TreeNode->Text(), "a.c");

  host().host().QueueTextAnswer(1, "");  // the offer is the project's switches
  record().hp_CompilerSwitches = "-Wall";
  host().host().QueueTextAnswer(0, "ignored");
  DoItem(source, 99);
  EXPECT_TRUE(source->hf_FileData->pfd_CompileFlags.empty());
}

TEST_F(FileNode, BuildMenuIsSetUpOnceAndAgainAfterRemoval) {
  std::unique_ptr<Menu> strip = corvane::NewMainMenuStrip();
  // The untouched strip is described first, to check later that removal leaves nothing behind.
  const std::string before = corvane::DescribeMenu(*strip);
  main()->SetUpBuildMenu(main(), app(), strip.get());
  const std::string once = corvane::DescribeMenu(*strip);
  EXPECT_NE(once.find("Make"), std::string::npos);
  EXPECT_NE(once.find("128  Source Code Formatting..."), std::string::npos);
  EXPECT_NE(once.find("Remake Build script  [disabled]"), std::string::npos);
  // A second call on the same strip must add nothing.
  main()->SetUpBuildMenu(main(), app(), strip.get());
  EXPECT_EQ(corvane::DescribeMenu(*strip), once);

  record().hp_Flags |= PRJF_AUTOMAKE;
  main()->UpdateBuildMenu(main(), app(), &record(), strip.get());
  // A newline straight after the text means that the "[disabled]" mark is gone, which takes both
  // PRJF_AUTOMAKE and the update call.
  EXPECT_NE(corvane::DescribeMenu(*strip).find("Remake Build script\n"), std::string::npos);

  main()->RemoveBuildMenu(main(), app(), strip.get());
  EXPECT_EQ(corvane::DescribeMenu(*strip), before);
  main()->SetUpBuildMenu(main(), app(), strip.get());
  EXPECT_NE(corvane::DescribeMenu(*strip).find("Make"), std::string::npos);
  // The strip is local to this test, so the plug-in's items are taken out before it is destroyed.
  main()->RemoveBuildMenu(main(), app(), strip.get());
}

TEST_F(FileNode, ExecutablesRunOnlyAfterTheQuestion) {
  HostFile* script = File("run.sh", "#!/bin/sh\ntouch ran\n");
  chmod(HostPath("run.sh").c_str(), 0755);
  host().host().requesters().QueueAnswer(0);  // "_Cancel"
  EXPECT_EQ(main()->OpenFileAction(main(), app(), &record(), script), 0u);
  // A declined question must not start anything, whatever the return value says.
  EXPECT_TRUE(host().host().programUI().runs.empty());
  host().host().requesters().QueueAnswer(1);  // "_Run"
  EXPECT_EQ(main()->OpenFileAction(main(), app(), &record(), script), 1u);
  ASSERT_EQ(host().host().programUI().runs.size(), 1u);
  HostFile* text = File("notes.c", "int x;\n");
  // This file lacks the executable mode, so it is turned down before any question and needs no
  // queued answer.
  EXPECT_EQ(main()->OpenFileAction(main(), app(), &record(), text), 0u);
}

TEST_F(FileNode, SpellCheckWarnsForCodeUntilTheTypeIsIgnored) {
  HostFile* source = File("a.c", "int a;\n");
  HostFile* other = File("notes.txt", "text\n");
  EXPECT_EQ(main()->SpellCheckAllowed(main(), app(), other), 1u);
  // Answer 2 has to come last: it sets pd_NoSpellWarning, after which later calls return 1 without
  // asking.
  const struct {
    int32_t answer;
    uint32_t allowed;
  } answers[] = {{0, 0}, {1, 1}, {2, 1}};
  for (const auto& a : answers) {
    host().host().requesters().QueueAnswer(a.answer);
    EXPECT_EQ(main()->SpellCheckAllowed(main(), app(), source), a.allowed) << a.answer;
  }
  EXPECT_EQ(settings().pd_NoSpellWarning, 1);
  host().host().requesters().ClearShown();
  EXPECT_EQ(main()->SpellCheckAllowed(main(), app(), source), 1u);
  // The permission above came from the stored setting, with no requester shown.
  EXPECT_TRUE(host().host().requesters().Shown().empty());
}

TEST_F(FileNode, PrototypeHeaderOverwriteAnswers) {
  // The first function spreads its parameters over two lines and the second is static, to test
  // joining and leaving out.
  HostFile* source = File(
      "main.c", "int main(int argc,\n         char **argv)\n{\n}\nstatic void tidy(void)\n{\n}\n");
  dir_.Write("main_protos.h", "old header\n");
  host().host().requesters().QueueAnswer(1);  // "_No", then the file requester is cancelled
  DoItem(source, 102);
  // Refusing to overwrite must leave the file on disk as it was, and no document becomes current.
  EXPECT_EQ(testsupport::ReadFile(HostPath("main_protos.h")), "old header\n");
  EXPECT_EQ(record().hp_CurrentFile, nullptr);

  host().host().requesters().QueueAnswer(0);  // "_Yes"
  DoItem(source, 102);
  HostFile* header = record().hp_CurrentFile;
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->hf_Path, Path("main_protos.h"));
  EXPECT_EQ(header->hf_Type, HFT_HEADER);
  // The new header is opened as a document marked as changed.
  EXPECT_EQ(header->hf_Changed, 1);
  // The two parameter lines have become one prototype with single blanks.
  EXPECT_NE(header->hf_Text.find("\nint main(int argc, char **argv);\n"), std::string::npos);
  // A static function is not visible to other sources, so it has no place in the header.
  EXPECT_EQ(header->hf_Text.find("tidy"), std::string::npos);
}

}  // namespace
}  // namespace tools_test
