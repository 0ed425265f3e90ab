#include "corvane/host/lexfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "corvane/paths/host_path.h"
#include "corvane/xml/xml_library.h"

namespace {

namespace fs = std::filesystem;

class LexFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "lexfile-test-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  // Writes the file and answers its AmigaDOS path.
  std::string Write(const std::string& content) {
    const std::string path = dir_ + "/errors.lex";
    std::ofstream(path, std::ios::binary) << content;
    return corvane::dos::ToAmigaDosPath(path);
  }

  bool Load(const std::string& content) {
    list_.clear();
    return corvane::LoadErrorHelp(&xml_, Write(content), &list_);
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const ErrorHelp& entry : list_) texts.push_back(entry.eh_Text);
    return texts;
  }

  static std::string Entry(const std::string& help, const std::string& match = "x") {
    return "<error><match>" + match + "</match><help>" + help + "</help></error>\n";
  }

  std::string dir_;
  corvane::xml::XmlLibrary xml_{
      [](const std::string& path) { return corvane::dos::ToHostPath(path); }};
  ErrorHelpList list_;
};

TEST_F(LexFile, ReadsEntriesWithTheirPatterns) {
  ASSERT_TRUE(Load(R"(<?xml version="1.0" encoding="iso-8859-1"?>
<!DOCTYPE errorhelp>
<errorhelp>
  <!-- a comment -->
  <error compiler="gcc">
    <match>implicit declaration</match>
    <match kind="line" case="sensitive">Exact</match>
    <match kind="wildcard">#?&lt;proto/&gt;#?</match>
    <help>Include the header &amp; declare it.</help>
  </error>
  <error compiler="vbcc"><match kind="Substring" case="IGNORE">never used</match><help>Use it.</help></error>
  <error compiler="1"><match>y</match><help>Third.</help></error>
</errorhelp>
)"));
  ASSERT_EQ(list_.size(), 3u);
  const ErrorHelp& first = list_.front();
  EXPECT_EQ(first.eh_CompilerType, 0);
  EXPECT_EQ(first.eh_Text, "Include the header & declare it.");
  ASSERT_EQ(first.eh_Patterns.size(), 3u);
  auto pattern = first.eh_Patterns.begin();
  EXPECT_EQ(pattern->ep_Text, "implicit declaration");
  EXPECT_EQ(pattern->ep_Kind, EPK_SUBSTRING);
  EXPECT_EQ(pattern->ep_CaseSensitive, 0);
  ++pattern;
  EXPECT_EQ(pattern->ep_Kind, EPK_LINE);
  EXPECT_EQ(pattern->ep_CaseSensitive, 1);
  ++pattern;
  EXPECT_EQ(pattern->ep_Kind, EPK_WILDCARD);
  EXPECT_EQ(pattern->ep_Text, "#?<proto/>#?");
  EXPECT_EQ(list_.back().eh_CompilerType, 1);
  EXPECT_EQ(std::next(list_.begin())->eh_Patterns.front().ep_Kind, EPK_SUBSTRING);
}

TEST_F(LexFile, LeavesOutWhatCannotBeUsed) {
  ASSERT_TRUE(
      Load("<errorhelp>\n"
           "<error><match kind=\"regex\">x</match><help>unknown kind</help></error>\n"
           "<error compiler=\"clang\"><match>x</match><help>unknown compiler</help></error>\n"
           "<error><match>x</match></error>\n"
           "<error><match kind=\"wildcard\">(x|</match><match>kept</match>"
           "<help>bad wildcard</help></error>\n"
           "<error><match></match><help>empty match</help></error>\n"
           "<warning><match>x</match><help>not an entry</help></warning>\n" +
           Entry("good") + "</errorhelp>\n"));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"bad wildcard", "good"}));
  EXPECT_EQ(list_.front().eh_Patterns.size(), 1u);
  EXPECT_EQ(list_.front().eh_Patterns.front().ep_Text, "kept");
}

// One broken entry costs only itself; entries before and after it load.
TEST_F(LexFile, ABrokenFileLoadsEntryByEntry) {
  const std::string head = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<errorhelp>\n";
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {head + Entry("one") + "<error><match>x</match><help>broken</help>\n" + Entry("three") +
           "</errorhelp>\n",
       {"one", "three"}},
      {head + Entry("one") + "<error><match>x</mtch><help>bad close</help></error>\n" +
           Entry("three") + "</errorhelp>\n",
       {"one", "three"}},
      {head + Entry("one") + "<error><match a=\"1>x</match><help>bad attr</help></error>\n" +
           Entry("three") + "</errorhelp>\n",
       {"one", "three"}},
      {head + Entry("one") + Entry("two"), {"one", "two"}},  // cut off before the root closes
      {head + Entry("one") + "<error><match>x</match><help>cut", {"one"}},
      {head + Entry("caf\xE9") + "<oops>\n</errorhelp>\n", {"caf\xE9"}},
      {"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<errorhelp>\n" + Entry("caf\xC3\xA9") + "<",
       {"caf\xE9"}},
      {"not xml at all", {}},
  };
  for (const auto& [content, texts] : cases) {
    EXPECT_EQ(Load(content), !texts.empty()) << content;
    EXPECT_EQ(Texts(), texts) << content;
  }
}

TEST_F(LexFile, AMissingFileLoadsNothing) {
  EXPECT_FALSE(
      corvane::LoadErrorHelp(&xml_, corvane::dos::ToAmigaDosPath(dir_ + "/none.lex"), &list_));
  EXPECT_TRUE(list_.empty());
}

TEST_F(LexFile, ArbitraryBytesNeverCrashTheLoader) {
  std::mt19937 random(4);
  const std::string pieces[] = {"<error>",
                                "</error>",
                                "<match>",
                                "</match>",
                                "<help>",
                                "</help>",
                                "<errorhelp>",
                                "</errorhelp>",
                                "<",
                                ">",
                                "&",
                                "\"",
                                "kind=\"wildcard\"",
                                "#?",
                                "(",
                                "\xFF",
                                std::string(1, '\0'),
                                "<?xml version=\"1.0\"?>",
                                "<!--",
                                "-->"};
  for (int round = 0; round < 300; ++round) {
    std::string content;
    const int count = std::uniform_int_distribution<int>(0, 60)(random);
    for (int i = 0; i < count; ++i) {
      content += pieces[std::uniform_int_distribution<size_t>(0, std::size(pieces) - 1)(random)];
    }
    Load(content);
    corvane::SalvageErrorHelp(content, &list_);
  }
}

// Every entry of the file shipped with the host loads; an entry dropped
// for a typo in a kind or a compiler would silently lose its help.
TEST_F(LexFile, TheShippedFileLoadsWhole) {
  const std::string path = std::string(VENDRAL_SOURCE_DIR) + "/data/Vendral_Errors.lex";
  std::ifstream file(path, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  const std::string all = content.str();
  const std::string text = all.substr(all.find("\n<errorhelp>"));
  auto count = [&text](const char* what) {
    size_t found = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
      ++found;
    }
    return found;
  };
  ASSERT_TRUE(corvane::LoadErrorHelp(&xml_, corvane::dos::ToAmigaDosPath(path), &list_));
  EXPECT_EQ(list_.size(), count("<error "));
  size_t patterns = 0;
  for (const ErrorHelp& entry : list_) patterns += entry.eh_Patterns.size();
  EXPECT_EQ(patterns, count("<match"));
}

}  // namespace

namespace {

// What the editor saves reads back as it was: kinds, case, compilers
// (other included) and texts that need escapes.
TEST_F(LexFile, SavedTextReadsBack) {
  ErrorHelpList saved;
  saved.push_back(ErrorHelp{
      0,
      {ErrorPattern{"a < b & \"c\"", EPK_SUBSTRING, 0}, ErrorPattern{"Exact line", EPK_LINE, 1},
       ErrorPattern{"#?(proto)#?", EPK_WILDCARD, 0}},
      "Two lines\n\tand a tab."});
  saved.push_back(ErrorHelp{1, {ErrorPattern{"never used", EPK_SUBSTRING, 0}}, "Use it."});
  saved.push_back(ErrorHelp{2, {ErrorPattern{"x", EPK_SUBSTRING, 0}}, "Other compilers."});
  ASSERT_TRUE(Load(corvane::ErrorHelpText(saved)));
  ASSERT_EQ(list_.size(), saved.size());
  auto a = list_.begin();
  for (const ErrorHelp& b : saved) {
    EXPECT_EQ(a->eh_CompilerType, b.eh_CompilerType);
    EXPECT_EQ(a->eh_Text, b.eh_Text);
    ASSERT_EQ(a->eh_Patterns.size(), b.eh_Patterns.size());
    auto p = a->eh_Patterns.begin();
    for (const ErrorPattern& q : b.eh_Patterns) {
      EXPECT_EQ(p->ep_Text, q.ep_Text);
      EXPECT_EQ(p->ep_Kind, q.ep_Kind);
      EXPECT_EQ(p->ep_CaseSensitive, q.ep_CaseSensitive);
      ++p;
    }
    ++a;
  }
}

}  // namespace
