/*
 * Runs AddLextra against a small dictionary that SetUp writes and loads, then looks at the
 * entries, the installed list, the progress windows and the file on disk. Reloading after a
 * release shows what was really saved, and comparing the file's text shows when nothing was.
 */
#include <gtest/gtest.h>

#include "main/dictionary/Lextra.h"
#include "main/dictionary/LoadDictionary.h"
#include "testsupport/dictionary_fixture.h"

namespace {

class LextraTest : public testsupport::DictionaryFixture {
 protected:
  void SetUp() override {
    DictionaryFixture::SetUp();
    // The file must exist before Load, and version 6 is the lowest that Load accepts. Its one
    // entry, KEPT, accounts for the ld_Count of 1 checked later.
    WriteDictionaryFile(
        "<Corvane_Dictionary name=\"Vendral.lex\" version=\"6\" buildflags=\"0x1\">\n"
        "  <entry type=\"11\" target=\"KEPT\" result=\"1\"/>\n"
        "</Corvane_Dictionary>\n");
    ASSERT_EQ(Load(), vendral::LOAD_OK);
  }
  uint32_t Add(const std::string& path) {
    return vendral::AddLextra(main(), app(), nullptr, corvane::dos::ToAmigaDosPath(path));
  }
  // Each file made here ends with a "note" child, so every use also checks that other elements are
  // passed over.
  std::string Lextra(const std::string& entries) {
    return config().Write("orbit.lextra",
                          "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<lextra>\n" + entries +
                              "  <note target=\"not an entry\"/>\n</lextra>\n");
  }
};

TEST_F(LextraTest, EntriesAreMadeFromTheirAttributes) {
  const std::string path = Lextra(
      "  <entry target=\"OrbitStep\" extended=\"OrbitStep( struct Body *body,\n"
      "\t\tdouble   seconds )\" description=\"Moves a body.\" result=\"void\n\t\"\n"
      "         interface=\"IOrbit\" file=\"ignored\"/>\n"
      "  <ENTRY target=\"ORBIT_G\" type=\"11\" result=\"6.674e-11\"/>\n");
  const size_t windowsBefore = host().host().dialogs().progressWindows().size();
  EXPECT_EQ(Add(path), 1u);
  ASSERT_EQ(Named("OrbitStep").size(), 1u);
  const LexNode& step = *Named("OrbitStep")[0];
  EXPECT_EQ(step.lx_Type, LXT_FUNCTION) << "a function when no type is given";
  // The newline with two tabs, and the run of three spaces, each shrink to one space.
  EXPECT_EQ(step.lx_Extended, "OrbitStep( struct Body *body, double seconds )");
  // Trailing white space shrinks to one space too; it is not trimmed away.
  EXPECT_EQ(step.lx_Result, "void ");
  EXPECT_EQ(step.lx_Description, "Moves a body.");
  EXPECT_EQ(step.lx_Interface, "IOrbit");
  EXPECT_TRUE(step.lx_File.empty());
  ASSERT_EQ(Named("ORBIT_G").size(), 1u);
  EXPECT_EQ(Named("ORBIT_G")[0]->lx_Type, LXT_DEFINE);
  EXPECT_TRUE(Named("not an entry").empty());
  EXPECT_EQ(Current()->ld_Count, 1u) << "Lextra entries are not counted";

  ASSERT_EQ(Current()->ld_Lextras.size(), 1u);
  const ListNode& installed = Current()->ld_Lextras.front();
  ASSERT_EQ(installed.ln_Columns.size(), 4u);
  EXPECT_EQ(installed.Text(0), "orbit.lextra");
  EXPECT_EQ(installed.Text(2), corvane::dos::ToAmigaDosPath(path));
  // Column 3 holds the raw seconds and column 1 the same moment as text.
  EXPECT_EQ(installed.Text(1),
            host().host().FormatDateStamp(static_cast<uint32_t>(std::stoul(installed.Text(3)))));

  const auto& all = host().host().dialogs().progressWindows();
  ASSERT_EQ(all.size(), windowsBefore + 2) << "adding, then saving";
  const ProgressWindow* windows = &all[windowsBefore];
  EXPECT_EQ(windows[0].pw_Text,
            "Adding the \"Lextra\" package can take quite a while.\n\nPlease be patient while "
            "this takes place.");
  EXPECT_EQ(windows[0].pw_SecondLine, "Adding lextra...");
  EXPECT_EQ(windows[0].pw_CancelButton, "_Cancel");
  // Two entries and the note make 3; the note takes no step, so the value stops at 2.
  EXPECT_EQ(windows[0].pw_Max, 3u) << "every child of the Lextra";
  EXPECT_EQ(windows[0].pw_Value, 2u);

  // Without this release, Load would only add a use to the dictionary in memory and never read the
  // saved file.
  main()->FreeDictionary(main(), app(), nullptr, nullptr);
  ASSERT_EQ(Load(), vendral::LOAD_OK) << "saved with it";
  EXPECT_EQ(Named("OrbitStep").size(), 1u);
  EXPECT_EQ(Current()->ld_Lextras.size(), 1u);
}

// Neither the entries nor the installed list are checked for duplicates.
TEST_F(LextraTest, TheSameLextraTwiceIsListedAndAddedTwice) {
  const std::string path = Lextra("  <entry target=\"Twice\"/>\n");
  EXPECT_EQ(Add(path), 1u);
  EXPECT_EQ(Add(path), 1u);
  EXPECT_EQ(Named("Twice").size(), 2u);
  EXPECT_EQ(Current()->ld_Lextras.size(), 2u);
}

TEST_F(LextraTest, ACancelKeepsTheEntriesButRecordsAndSavesNothing) {
  const std::string before = ReadDictionaryFile();
  const std::string path = Lextra("  <entry target=\"First\"/>\n  <entry target=\"Second\"/>\n");
  // The second check reports the cancel: "First" is already filed, "Second" is never made. The
  // result is 1 all the same, because an entry was added.
  host().host().dialogs().CancelProgressAt(2);
  EXPECT_EQ(Add(path), 1u);
  EXPECT_EQ(Named("First").size(), 1u);
  EXPECT_TRUE(Named("Second").empty());
  EXPECT_TRUE(Current()->ld_Lextras.empty());
  EXPECT_EQ(ReadDictionaryFile(), before);
}

// Each call stops at a different step: no file, a parse error, a root that is not "lextra", and
// finally no current dictionary.
TEST_F(LextraTest, NothingHappensWithoutAFileOrADictionary) {
  EXPECT_EQ(Add(config().path() + "/missing.lextra"), 0u);
  EXPECT_EQ(Add(config().Write("bad.lextra", "<lextra><entry")), 0u);
  EXPECT_EQ(Add(config().Write("other.xml", "<other><entry target=\"X\"/></other>")), 0u);
  EXPECT_TRUE(Named("X").empty());
  main()->FreeDictionary(main(), app(), nullptr, nullptr);
  EXPECT_EQ(Add(Lextra("  <entry target=\"Y\"/>\n")), 0u);
}

}  // namespace
