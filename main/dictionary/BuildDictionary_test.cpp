// The build driver: options, the SDK's directories, the syntax file, and a
// new dictionary put in place only when the build went through.
#include <gtest/gtest.h>

#include "main/dictionary/LoadDictionary.h"
#include "testsupport/dictionary_fixture.h"

namespace {

using testsupport::DictionaryFixture;

const char* const kInterface =
    "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
    "<library openname=\"dos.library\">\n"
    "  <interface name=\"main\" struct=\"DOSIFace\" global=\"IDOS\">\n"
    "    <method name=\"Obtain\" result=\"ULONG\"/>\n"
    "    <method name=\"Open\" result=\"BPTR\"><arg name=\"name\" type=\"STRPTR\"/></method>\n"
    "  </interface>\n"
    "</library>\n";

const char* const kSyntax =
    "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
    "<!DOCTYPE syntax>\n"
    "<syntax>\n"
    "\t<block name=\"C Keywords\" type=\"keyword\">\n"
    "\t\t<find case=\"yes\">while</find>\n"
    "\t</block>\n"
    "\t<block name=\"amigaos functions\" type=\"keyword\" colour=\"12\">\n"
    "\t\t<priority>5</priority>\n"
    "\t\t<colour>3</colour>\n"
    "\t\t<find case=\"yes\">OldName</find>\n"
    "\t</block>\n"
    "\t<block name=\"Comments\" type=\"region\"/>\n"
    "</syntax>\n";

class BuildTest : public DictionaryFixture {
 protected:
  void SetUp() override {
    DictionaryFixture::SetUp();
    WriteSdk("include/include_h/interfaces/dos.h",
             "struct DOSIFace\n{\n  struct InterfaceData Data;\n};\n#define DOSNAME \"dos\"\n");
    WriteSdk("include/interfaces/dos.xml", kInterface);
    WriteSdk("Documentation/AutoDocs/dos.doc",
             "TOC\n\fdos.library/Open\n\n   SYNOPSIS\n\tBPTR Open( STRPTR name );\n\n");
  }

  std::string SyntaxFile() const { return config().path() + "/syntax/c.xml"; }
  void WriteSyntax(const std::string& text) const { config().Write("syntax/c.xml", text); }

  // Builds with the boxes ticked as given (syntax, structures, defines,
  // enumerations), or with those offered.
  uint32_t Build(LexDictionary* start, std::optional<std::vector<bool>> ticks = std::nullopt) {
    host().host().dialogs().QueueCheckBoxesAnswer({1, ticks});
    return main()->BuildDictionary(main(), app(), nullptr, start);
  }
  const corvane::CheckBoxesShown& OptionsShown() {
    return host().host().dialogs().checkBoxesShown().back();
  }
};

TEST_F(BuildTest, AFirstBuildRecordsNoOptionsAndARebuildStartsFromSyntaxOnly) {
  ASSERT_EQ(Build(nullptr, std::vector<bool>{false, true, true, true}), 1u);
  const corvane::CheckBoxesShown& first = OptionsShown();
  EXPECT_EQ(first.windowId, "Build_Dictionary_Options_Window");
  EXPECT_EQ(first.title, "Corvane");
  EXPECT_EQ(first.buttons, "O_K|_Cancel");
  ASSERT_EQ(first.items.size(), 4u);
  const char* labels[] = {"Add OS _functions to syntax file", "Include system _structures",
                          "Include system _defines", "Include system _enumerations"};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(first.items[i].cb_Label, labels[i]);
    EXPECT_EQ(first.items[i].cb_Checked, i == 0) << labels[i];
  }
  LexDictionary* built = Current();
  ASSERT_TRUE(built);
  EXPECT_EQ(built->ld_BuildFlags, 0u);
  EXPECT_EQ(built->ld_UseCount, 0u);
  EXPECT_NE(ReadDictionaryFile().find("buildflags=\"0x0\""), std::string::npos);
  ASSERT_EQ(Named("IDOS").size(), 1u);
  EXPECT_EQ(Named("IDOS")[0]->lx_Fields.size(), 1u) << "the headers were read first";
  EXPECT_EQ(Named("DOSNAME").size(), 1u);

  ASSERT_EQ(Build(built, std::vector<bool>{false, false, true, false}), 1u);
  const corvane::CheckBoxesShown& second = OptionsShown();
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(second.items[i].cb_Checked, i == 0) << labels[i];
  EXPECT_EQ(host().host().dictionariesDiscarded(), 1) << "the old one went to the host";
  EXPECT_EQ(Current()->ld_BuildFlags, LDB_DEFINES);
  EXPECT_TRUE(Named("DOSIFace").empty());
  EXPECT_NE(ReadDictionaryFile().find("buildflags=\"0x2\""), std::string::npos);

  ASSERT_EQ(Build(Current()), 1u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(OptionsShown().items[i].cb_Checked, i == 2) << "the options last chosen";
  }
}

TEST_F(BuildTest, TheSyntaxFileStaysAsItWasWithoutTheOption) {
  WriteSyntax(kSyntax);
  const std::string syntaxDir = app()->ha_SyntaxDir;
  ASSERT_EQ(Build(nullptr, std::vector<bool>{false, true, true, true}), 1u);
  EXPECT_EQ(ReadHostFile(SyntaxFile()), kSyntax);
  EXPECT_EQ(FilesIn(std::filesystem::path(SyntaxFile()).parent_path()),
            (std::vector<std::string>{"c.xml"}));
  EXPECT_EQ(app()->ha_SyntaxDir, syntaxDir);
}

TEST_F(BuildTest, TheFunctionsBlockKeepsItsPlaceAndColour) {
  WriteSyntax(kSyntax);
  ASSERT_EQ(Build(nullptr, std::vector<bool>{true, false, false, false}), 1u);
  EXPECT_EQ(ReadHostFile(SyntaxFile()),
            "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
            "<!DOCTYPE syntax>\n"
            "<syntax>\n"
            "\t<block name=\"C Keywords\" type=\"keyword\">\n"
            "\t\t<find case=\"yes\">while</find>\n"
            "\t</block>\n"
            "\t<block name=\"amigaos functions\" type=\"keyword\" colour=\"12\">\n"
            "\t\t<priority>5</priority>\n"
            "\t\t<colour>12</colour>\n"
            "\t\t<find case=\"yes\">IDOS</find>\n"
            "\t\t<find case=\"yes\">Obtain</find>\n"
            "\t\t<find case=\"yes\">Open</find>\n"
            "\t</block>\n"
            "\t<block name=\"Comments\" type=\"region\"/>\n"
            "</syntax>\n");
}

TEST_F(BuildTest, TheColourWrittenIntoTheBlockSurvivesARebuild) {
  WriteSyntax(
      "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<syntax>\n"
      "\t<block name=\"AmigaOS Functions\" type=\"keyword\">\n"
      "\t\t<priority>5</priority>\n\t\t<colour>4</colour>\n"
      "\t\t<find case=\"yes\">Gone</find>\n\t</block>\n</syntax>\n");
  ASSERT_EQ(Build(nullptr, std::vector<bool>{true, false, false, false}), 1u);
  const std::string written = ReadHostFile(SyntaxFile());
  EXPECT_NE(written.find("<colour>4</colour>"), std::string::npos) << written;
  EXPECT_EQ(written.find("Gone"), std::string::npos);
}

TEST_F(BuildTest, AMissingBlockIsAddedAtTheEnd) {
  WriteSyntax(
      "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<syntax>\n"
      "\t<block name=\"C Keywords\" type=\"keyword\"/>\n</syntax>\n");
  ASSERT_EQ(Build(nullptr, std::vector<bool>{true, false, false, false}), 1u);
  const std::string written = ReadHostFile(SyntaxFile());
  EXPECT_NE(written.find("\t<block name=\"C Keywords\" type=\"keyword\"/>\n"
                         "\t<block name=\"AmigaOS Functions\" type=\"keyword\">\n"
                         "\t\t<priority>5</priority>\n"
                         "\t\t<colour>7</colour>\n"
                         "\t\t<find case=\"yes\">IDOS</find>\n"),
            std::string::npos)
      << written;
}

TEST_F(BuildTest, ACancelKeepsTheOldDictionaryAndSyntaxFile) {
  WriteSyntax(kSyntax);
  for (int i = 0; i < 4; ++i) {
    WriteSdk("include/include_h/more/h" + std::to_string(i) + ".h", "#define MORE 1\n");
  }
  ASSERT_EQ(Build(nullptr), 1u);
  LexDictionary* old = Current();
  const std::string oldFile = ReadDictionaryFile();
  const std::string oldSyntax = ReadHostFile(SyntaxFile());

  host().host().dialogs().CancelProgressAt(2);
  EXPECT_EQ(Build(old, std::vector<bool>{true, true, true, true}), 0u);
  EXPECT_EQ(Current(), old);
  EXPECT_EQ(ReadDictionaryFile(), oldFile);
  EXPECT_EQ(ReadHostFile(SyntaxFile()), oldSyntax);
  EXPECT_EQ(host().host().dictionariesDiscarded(), 0);
  const ProgressWindow& window = host().host().dialogs().progressWindows().back();
  EXPECT_TRUE(window.pw_Cancelled);
  EXPECT_FALSE(window.pw_Open);
}

TEST_F(BuildTest, TheProgressWindowCountsTheSdksFiles) {
  ASSERT_EQ(Build(nullptr), 1u);
  const auto& windows = host().host().dialogs().progressWindows();
  ASSERT_GE(windows.size(), 2u);
  const ProgressWindow& build = windows[0];
  EXPECT_EQ(build.pw_Text,
            "Rebuilding the dictionary can take quite a while.\n\nPlease be patient while this "
            "takes place.");
  EXPECT_EQ(build.pw_CancelButton, "_Cancel");
  EXPECT_EQ(build.pw_Max, 2u) << "the interface and include files";
  EXPECT_EQ(build.pw_Value, 2u);
  EXPECT_EQ(build.pw_SecondLine, "Parsing file: dos.xml");
  EXPECT_EQ(windows[1].pw_Text, "\nSaving dictionary to disk, please wait\n");
}

TEST_F(BuildTest, DirectoriesAmongTheInterfacesAreNotRead) {
  WriteSdk("include/interfaces/old/exec.xml",
           "<library openname=\"exec.library\"><interface global=\"IExec\" name=\"main\"/>"
           "</library>");
  WriteSdk("include/interfaces/notes.txt", "notes\n");
  ASSERT_EQ(Build(nullptr), 1u);
  EXPECT_TRUE(Named("IExec").empty());
  const auto& reports = host().host().dialogs().textListsShown();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].title, "Corvane");
  EXPECT_EQ(reports[0].image, "SYS:Prefs/Presets/Requester/error");
  EXPECT_EQ(reports[0].text.rfind("\nThe following issues where encountered", 0), 0u);
  ASSERT_EQ(reports[0].lines.size(), 1u);
  EXPECT_NE(reports[0].lines[0].first.find("notes.txt, parsing skipped "), std::string::npos);
}

TEST_F(BuildTest, WithoutAnSdkNothingHappens) {
  corvane::dos::SetAssign("SDK", {});
  EXPECT_EQ(main()->BuildDictionary(main(), app(), nullptr, nullptr), 0u);
  const auto shown = host().host().requesters().Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].body,
            "You need to install the AmigaOS 4.1 SDK\nbefore trying to build the dictionary");
  EXPECT_TRUE(host().host().dialogs().checkBoxesShown().empty());
  EXPECT_FALSE(std::filesystem::exists(DictionaryFile()));
}

TEST_F(BuildTest, CancelledOptionsBuildNothing) {
  host().host().dialogs().QueueCheckBoxesAnswer({0, std::vector<bool>{true, true, true, true}});
  EXPECT_EQ(main()->BuildDictionary(main(), app(), nullptr, nullptr), 0u);
  EXPECT_TRUE(host().host().dialogs().progressWindows().empty());
  EXPECT_EQ(Current(), nullptr);
}

TEST_F(BuildTest, AConfirmedBuildStartsFromTheCurrentDictionary) {
  ASSERT_EQ(Build(nullptr, std::vector<bool>{false, false, true, false}), 1u);
  ASSERT_EQ(Build(Current(), std::vector<bool>{false, false, true, false}), 1u);
  host().host().requesters().QueueAnswer(1);
  host().host().dialogs().QueueCheckBoxesAnswer({1, std::nullopt});
  main()->ConfirmBuildDictionary(main(), app(), nullptr, "Rebuild it?", 1);
  const auto shown = host().host().requesters().Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].body, "Rebuild it?");
  EXPECT_EQ(shown[0].buttons, "_OK|_Cancel");
  EXPECT_TRUE(OptionsShown().items[2].cb_Checked);
  EXPECT_FALSE(OptionsShown().items[0].cb_Checked);

  host().host().requesters().QueueAnswer(0);
  const size_t asked = host().host().dialogs().checkBoxesShown().size();
  main()->ConfirmBuildDictionary(main(), app(), nullptr, "Rebuild it?", 1);
  EXPECT_EQ(host().host().dialogs().checkBoxesShown().size(), asked) << "cancelled: no build";
}

TEST_F(BuildTest, TheSampleSdkBuilds) {
  corvane::dos::SetAssign("SDK", {VENDRAL_SOURCE_DIR "/example/sdk"});
  ASSERT_EQ(Build(nullptr, std::vector<bool>{false, true, true, true}), 1u);
  for (const char* name : {"IDOS", "IPixel", "IPixelBlit", "Open", "FillRect", "Canvas",
                           "PixelValue", "MODE_OLDFILE", "ReturnCode", "OFFSET_END"}) {
    EXPECT_EQ(Named(name).size(), 1u) << name;
  }
  EXPECT_TRUE(Named("CanvasOfScreen").empty());
  EXPECT_EQ(Named("Open")[0]->lx_Description.find("older behaviour"), std::string::npos)
      << "never from dos.obsolete.doc";
  EXPECT_TRUE(Named("Expunge").empty()) << "unimplemented everywhere";
  main()->FreeDictionary(main(), app(), nullptr, nullptr);
  ASSERT_EQ(Load(), vendral::LOAD_OK) << "the file it saved reads back";
  EXPECT_EQ(Named("ReturnCode").size(), 0u);
  EXPECT_EQ(Named("RETURN_WARN").size(), 1u);
}

}  // namespace
