// The host's dictionary services, documents and windows kept as data.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "corvane/host/host.h"
#include "corvane/paths/host_path.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a host of its own over a fresh temporary directory, so files written by one test
// cannot change the counts or lookups of another.
class HostDictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "corvane-host-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs the writable buffer, and dir_
    // may be taken from pattern only after the call.
    ASSERT_TRUE(mkdtemp(pattern.data()));
    dir_ = pattern;
    corvane::HostConfig config;
    config.configDir = dir_ + "/config";
    config.progDir = dir_ + "/progdir";
    config.assigns["T"] = dir_ + "/t";
    host_ = std::make_unique<corvane::Host>(config);
  }
  void TearDown() override {
    // The host goes first, while the directories it was configured with still exist.
    host_.reset();
    fs::remove_all(dir_);
  }
  // Creates the parent directories as needed and writes in binary, so bytes such as NUL reach the
  // file unchanged. The result is the path in AmigaDOS form, ready to hand to the library's calls.
  std::string Write(const std::string& relative, const std::string& text) {
    fs::path path = fs::path(dir_) / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return corvane::dos::ToAmigaDosPath(path.string());
  }
  corvane::HostLibrary& library() { return host_->host(); }

  std::string dir_;
  std::unique_ptr<corvane::Host> host_;
};

TEST_F(HostDictionaryTest, NamesHashByTheirFirstTwoCharactersWithCaseIgnored) {
  corvane::HostLibrary& host = library();
  // Both names begin with o and p once folded: 0x6F << 8 | 0x70 gives 0x6F70, and the rest of the
  // name is not looked at.
  EXPECT_EQ(host.HashName("Open"), host.HashName("OPENFROMLOCK"));
  EXPECT_EQ(host.HashName("open"), host.HashName("oP"));
  // 0xC9 and 0xE9 are the two cases of one Latin-1 letter. Both sides fold to 0xE9 and 0x74,
  // giving 0xE974.
  EXPECT_EQ(host.HashName("\xC9t\xE9"), host.HashName("\xE9T")) << "Latin-1 letters fold";
  EXPECT_NE(host.HashName("Open"), host.HashName("Close"));
  // The second character of "O" is its terminating NUL, so it hashes to 0x6F00 where "Op" gives
  // 0x6F70.
  EXPECT_NE(host.HashName("O"), host.HashName("Op")) << "one character has a bucket of its own";
  EXPECT_EQ(host.HashName(""), 0u);
  EXPECT_EQ(host.HashName(nullptr), 0u);
  // Two bytes of 0xFF give at most 0xFFFF, or 65535, which also shows that the characters are
  // widened as unsigned and not sign-extended.
  EXPECT_LT(host.HashName("\xFF\xFF"), 65536u);
}

TEST_F(HostDictionaryTest, FilesAreCountedThroughTheWholeTreeButNotThroughLinks) {
  Write("sdk/a.h", "");
  Write("sdk/dos/b.h", "");
  Write("sdk/dos/deeper/c.i", "");
  fs::create_symlink(dir_ + "/sdk/dos", dir_ + "/sdk/loop");
  // The four are a.h, b.h, c.i and loop. Following the link would have counted b.h and c.i a
  // second time.
  EXPECT_EQ(library().CountFiles(corvane::dos::ToAmigaDosPath(dir_ + "/sdk").c_str()), 4)
      << "the link itself counts as one";
  // A directory that cannot be locked is skipped without an error, so a missing one counts as
  // empty.
  EXPECT_EQ(library().CountFiles(corvane::dos::ToAmigaDosPath(dir_ + "/none").c_str()), 0);
}

TEST_F(HostDictionaryTest, TheDictionaryFileIsLookedForInTheConfiguration) {
  HostApp& app = host_->app();
  EXPECT_FALSE(library().DictionaryExists(&app, "Vendral.lex"));
  Write("config/Dictionaries/Vendral.lex", "x");
  EXPECT_TRUE(library().DictionaryExists(&app, "Vendral.lex"));
  EXPECT_FALSE(library().DictionaryExists(&app, ""));
  LexDictionary* dictionary = library().AllocDictionary(&app, "Vendral.lex");
  ASSERT_TRUE(dictionary);
  EXPECT_EQ(dictionary->ld_FileName, "Vendral.lex");
  EXPECT_EQ(dictionary->ld_UseCount, 0u);
  // AllocDictionary makes the record with new and hands it to the caller, who has to free it.
  delete dictionary;
}

TEST_F(HostDictionaryTest, DocumentsHoldTheirFilesText) {
  HostApp& app = host_->app();
  // The length is given because a string built from the literal alone would stop at the NUL and
  // hold just "a".
  const std::string path = Write("doc.h", std::string("a\0b", 3));
  HostFile* document = library().LoadDocument(&app, nullptr, path.c_str());
  ASSERT_TRUE(document);
  EXPECT_EQ(document->hf_Text, std::string("a\0b", 3));
  EXPECT_EQ(document->hf_Path, path);
  EXPECT_EQ(library().DocumentLength(&app, document), 3);
  library().FreeDocument(&app, document);
  EXPECT_EQ(library().LoadDocument(&app, nullptr, (path + "x").c_str()), nullptr);
  EXPECT_EQ(library().LoadDocument(&app, nullptr, corvane::dos::ToAmigaDosPath(dir_).c_str()),
            nullptr)
      << "a directory is no document";
}

TEST_F(HostDictionaryTest, WordsEndAtWhiteSpace) {
  const char* text = "Node{ int\tx;";
  // Offsets 5, 9 and 12 are the space, the tab and the terminating NUL. Punctuation does not end a
  // word here, so the brace stays with Node and the semicolon with x.
  EXPECT_EQ(library().FindWordEnd(text), text + 5);
  EXPECT_EQ(library().FindWordEnd(text + 6), text + 9);
  EXPECT_EQ(library().FindWordEnd(text + 10), text + 12);
}

TEST_F(HostDictionaryTest, DateStampsCountFrom1978) {
  EXPECT_EQ(library().FormatDateStamp(0).substr(0, 9), "01-Jan-78");
  // 1978 is no leap year, so 365 days of 86400 seconds lead to the same day one year on. The
  // comparison takes the nine characters of the date and leaves the time out.
  EXPECT_EQ(library().FormatDateStamp(86400 * 365).substr(0, 9), "01-Jan-79");
}

TEST(Dialogs, CancelIsStickyAndNeedsAButton) {
  corvane::Dialogs dialogs;
  std::atomic<bool> pressed{false};
  // The press lives in a flag outside the dialogs, which CheckCancel both reads and clears.
  dialogs.SetCancelSource(&pressed);
  ProgressWindow* plain = dialogs.Open("Corvane", "text", nullptr, 10, nullptr);
  ProgressWindow* cancellable = dialogs.Open("Corvane", "text", "line", 10, "_Cancel");
  pressed = true;
  // The window without a button is asked first on purpose: had it used up the press, the next line
  // would find nothing to cancel.
  EXPECT_EQ(dialogs.CheckCancel(plain), PROGRESS_GOING) << "no button to press";
  EXPECT_EQ(dialogs.CheckCancel(cancellable), PROGRESS_CANCELLED);
  // The flag is already false by now, so this answer can come only from what the window remembers.
  EXPECT_EQ(dialogs.CheckCancel(cancellable), PROGRESS_CANCELLED) << "and from then on";
  EXPECT_FALSE(pressed) << "the press was taken";
  // A null second line means keep the old one, not clear it.
  dialogs.Set(cancellable, 4, nullptr);
  EXPECT_EQ(cancellable->pw_SecondLine, "line");
  dialogs.Close(cancellable);
  dialogs.Set(cancellable, 7, "later");
  // The value is still the 4 set before Close. Reading it here relies on Close leaving the
  // window's record in place.
  EXPECT_EQ(cancellable->pw_Value, 4u) << "a closed window does not move";
  EXPECT_EQ(dialogs.CheckCancel(nullptr), PROGRESS_GOING);
}

TEST(Dialogs, CheckBoxesAreAnsweredFromTheScriptThenTheTerminal) {
  corvane::Dialogs dialogs;
  std::vector<CheckBoxItem> items = {{"_One", true}, {"_Two", false}};
  // A queued answer holds the result to return, then the ticks in the order of the items.
  dialogs.QueueCheckBoxesAnswer({1, std::vector<bool>{false, true}});
  EXPECT_EQ(dialogs.AskCheckBoxes("Id", "T", "Body", items, "O_K|_Cancel"), 1);
  EXPECT_FALSE(items[0].cb_Checked);
  EXPECT_TRUE(items[1].cb_Checked);
  dialogs.QueueCheckBoxesAnswer({0, std::vector<bool>{true, true}});
  EXPECT_EQ(dialogs.AskCheckBoxes("Id", "T", "Body", items, "O_K|_Cancel"), 0);
  EXPECT_FALSE(items[0].cb_Checked) << "a cancel changes nothing";
  EXPECT_EQ(dialogs.AskCheckBoxes("Id", "T", "Body", items, "O_K|_Cancel"), 0)
      << "nobody to ask: cancelled";

  // The boxes start as off and on. Typing 1 and 2 flips each of them, and the empty line accepts,
  // which leaves on and off.
  char input[] = "1\n2\n\n";
  // The size leaves out the array's terminating NUL, so the dialog does not read it as input.
  FILE* in = fmemopen(input, sizeof input - 1, "r");
  char* shown = nullptr;
  size_t shownSize = 0;
  FILE* out = open_memstream(&shown, &shownSize);
  dialogs.SetTerminal(in, out);
  EXPECT_EQ(dialogs.AskCheckBoxes("Id", "T", "Body", items, "O_K|_Cancel"), 1);
  std::fclose(in);
  // open_memstream settles the buffer and its size on a flush or close, so shown is read after
  // this. The buffer outlives the stream and is freed by hand.
  std::fclose(out);
  EXPECT_TRUE(items[0].cb_Checked);
  EXPECT_FALSE(items[1].cb_Checked);
  EXPECT_NE(std::string(shown).find("  1) [ ] One\n  2) [x] Two\n"), std::string::npos) << shown;
  std::free(shown);
  // Every question is recorded, however it was answered: two from the queue, one with nobody to
  // ask and one at the terminal.
  EXPECT_EQ(dialogs.checkBoxesShown().size(), 4u);
  EXPECT_EQ(dialogs.checkBoxesShown().back().windowId, "Id");
}

}  // namespace
