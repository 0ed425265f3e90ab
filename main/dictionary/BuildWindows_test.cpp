// The build's options and issue windows, driven by scripts.
#include <gtest/gtest.h>

#include "testsupport/dictionary_fixture.h"
#include "testsupport/scripted_windows.h"

namespace {

using testsupport::DictionaryFixture;

const char* const kInterface =
    "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
    "<library openname=\"dos.library\">\n"
    "  <interface name=\"main\" struct=\"DOSIFace\" global=\"IDOS\">\n"
    "    <method name=\"Open\" result=\"BPTR\"><arg name=\"name\" type=\"STRPTR\"/></method>\n"
    "  </interface>\n"
    "</library>\n";

class BuildWindowsTest : public DictionaryFixture {
 protected:
  void SetUp() override {
    DictionaryFixture::SetUp();
    WriteSdk("include/include_h/dos.h", "struct Lock\n{\n  long fl_Key;\n};\n#define DOSTRUE 1\n");
    WriteSdk("include/interfaces/dos.xml", kInterface);
  }

  // A first build, its options answered on the host's side.
  LexDictionary* BuildFirst() {
    host().host().dialogs().QueueCheckBoxesAnswer({1, std::vector<bool>{true, true, true, true}});
    EXPECT_EQ(main()->BuildDictionary(main(), app(), nullptr, nullptr), 1u);
    return Current();
  }
  uint32_t Build(const std::string& script, LexDictionary* start = nullptr) {
    return windows_(host(), script,
                    [&] { return main()->BuildDictionary(main(), app(), nullptr, start); });
  }
  // The rows of the issue list as the last "show" printed them.
  std::vector<std::string> IssueFiles() const {
    std::vector<std::string> files;
    const std::string& out = windows_.output();
    size_t at = out.rfind("columns:");
    while ((at = out.find(" | \"", at)) != std::string::npos) {
      const size_t start = at + 4;
      const size_t end = out.find('"', start);
      files.push_back(out.substr(start, end - start));
      at = out.find('\n', end);
    }
    return files;
  }

  testsupport::ScriptedWindows windows_;
};

struct CancelCase {
  const char* name;
  const char* step;
};

class OptionsCancelled : public BuildWindowsTest, public testing::WithParamInterface<CancelCase> {};

TEST_P(OptionsCancelled, LeaveTheDictionaryAndSyntaxFileUntouched) {
  LexDictionary* before = BuildFirst();
  ASSERT_TRUE(before);
  config().Write("syntax/c.xml", "<syntax/>\n");
  const std::string file = ReadDictionaryFile();
  const size_t progress = host().host().dialogs().progressWindows().size();
  ASSERT_EQ(
      Build(std::string("tick \"Include system _defines\"\n") + GetParam().step + "\n", before),
      0u);
  EXPECT_FALSE(windows_.failed());
  EXPECT_EQ(Current(), before);
  EXPECT_EQ(ReadDictionaryFile(), file);
  EXPECT_EQ(ReadHostFile(config().path() + "/syntax/c.xml"), "<syntax/>\n");
  EXPECT_EQ(host().host().dialogs().progressWindows().size(), progress) << "no build began";
}

INSTANTIATE_TEST_SUITE_P(Ways, OptionsCancelled,
                         testing::Values(CancelCase{"CancelButton", "press _Cancel"},
                                         CancelCase{"Escape", "key escape"},
                                         CancelCase{"CloseGadget", "close"}),
                         [](const testing::TestParamInfo<CancelCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(BuildWindowsTest, TheOptionsWindowShowsTheFlagsAndSetsTheChosenOnes) {
  LexDictionary* start = BuildFirst();
  ASSERT_TRUE(start);
  start->ld_BuildFlags = LDB_DEFINES | 0x100;
  ASSERT_EQ(Build("show\nuntick \"Include system _defines\"\ntick \"Include system "
                  "_structures\"\nkey return\n",
                  start),
            1u);
  EXPECT_TRUE(windows_.Shows("window \"Corvane\" [Build_Dictionary_Options_Window]"))
      << windows_.output();
  EXPECT_TRUE(windows_.Shows("checkbox \"Add OS _functions to syntax file\" = off"));
  EXPECT_TRUE(windows_.Shows("checkbox \"Include system _defines\" = on"));
  EXPECT_TRUE(windows_.Shows("button \"O_K\""));
  EXPECT_TRUE(windows_.Shows("button \"_Cancel\""));
  EXPECT_EQ(Current()->ld_BuildFlags, LDB_STRUCTURES | 0x100) << "other bits kept";
  EXPECT_EQ(Named("Lock").size(), 1u);
  EXPECT_TRUE(Named("DOSTRUE").empty());
}

TEST_F(BuildWindowsTest, TheIssueListSortsByFileAndLine) {
  WriteSdk("include/interfaces/readme.txt", "not an interface\n");
  WriteSdk("include/interfaces/broken.xml", "<?xml version=\"1.0\"?>\n<library>\n\n<x>\n");
  ASSERT_EQ(Build("press O_K\n"
                  "answer C_ontinue\n"
                  "show\n"
                  "sort Issues Line\n"
                  "show\n"
                  "sort Issues Line\n"
                  "show\n"
                  "sort Issues File\n"
                  "show\n"),
            1u);
  EXPECT_FALSE(windows_.failed()) << windows_.output();
  const std::string& out = windows_.output();
  EXPECT_NE(out.find("The following issues where encountered"), std::string::npos) << out;
  EXPECT_NE(out.find("columns: \"Issue\" \"File\" \"Line\" (sorted up)"), std::string::npos);
  EXPECT_NE(out.find("columns: \"Issue\" \"File\" \"Line\" (sorted down)"), std::string::npos);
  EXPECT_NE(out.find("columns: \"Issue\" \"File\" (sorted up) \"Line\""), std::string::npos);
  EXPECT_NE(out.find("include/interfaces/broken.xml\" | \"4\"  (pen 3)"), std::string::npos) << out;
  // The last show: sorted by file.
  std::vector<std::string> files = IssueFiles();
  ASSERT_FALSE(files.empty()) << out;
  EXPECT_TRUE(std::is_sorted(files.begin(), files.end())) << out;
}

TEST_F(BuildWindowsTest, ATerminalRunWithoutWindowsAsksTheHost) {
  host().host().dialogs().QueueCheckBoxesAnswer({0, std::nullopt});
  EXPECT_EQ(main()->BuildDictionary(main(), app(), nullptr, nullptr), 0u);
  ASSERT_EQ(host().host().dialogs().checkBoxesShown().size(), 1u);
  EXPECT_EQ(host().host().dialogs().checkBoxesShown()[0].windowId,
            "Build_Dictionary_Options_Window");
}

}  // namespace
