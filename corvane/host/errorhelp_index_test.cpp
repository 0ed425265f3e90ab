#include "corvane/host/errorhelp_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvane/paths/latin1_case.h"
#include "corvane/paths/pattern.h"

namespace {

ErrorHelp Entry(int32_t compiler, std::vector<ErrorPattern> patterns, const char* text) {
  ErrorHelp entry;
  entry.eh_CompilerType = compiler;
  entry.eh_Patterns.assign(patterns.begin(), patterns.end());
  entry.eh_Text = text;
  return entry;
}

ErrorPattern Sub(const char* text, bool withCase = false) {
  return {text, EPK_SUBSTRING, withCase};
}
ErrorPattern Line(const char* text, bool withCase = false) {
  return {text, EPK_LINE, withCase};
}
ErrorPattern Wild(const char* text, bool withCase = false) {
  return {text, EPK_WILDCARD, withCase};
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(corvane::dos::ToUpperLatin1(c));
  return text;
}

// Each pattern tried in turn, the way the help is looked up without the
// compiled form: the answer the compiled form must give.
bool MatchesInTurn(const ErrorPattern& pattern, const std::string& line) {
  const bool withCase = pattern.ep_CaseSensitive != 0;
  switch (pattern.ep_Kind) {
    case EPK_SUBSTRING:
      return withCase ? line.find(pattern.ep_Text) != std::string::npos
                      : Upper(line).find(Upper(pattern.ep_Text)) != std::string::npos;
    case EPK_LINE:
      return withCase ? line == pattern.ep_Text : Upper(line) == Upper(pattern.ep_Text);
    case EPK_WILDCARD:
      for (size_t offset = line.size() + 1; offset-- > 0;) {
        if (corvane::dos::MatchWildcard(pattern.ep_Text, line.substr(offset), withCase)) {
          return true;
        }
      }
      return false;
    default:
      return false;
  }
}

const ErrorHelp* FirstInTurn(const ErrorHelpList& list, const std::string& line, int32_t kind) {
  for (const ErrorHelp& entry : list) {
    if (entry.eh_CompilerType != kind) continue;
    for (const ErrorPattern& pattern : entry.eh_Patterns) {
      if (MatchesInTurn(pattern, line)) return &entry;
    }
  }
  return nullptr;
}

const char* TextOf(const ErrorHelp* entry) {
  return entry ? entry->eh_Text.c_str() : "(none)";
}

class CompiledHelp : public ::testing::Test {
 protected:
  void SetUp() override {
    list_ = {
        Entry(0, {Sub("undefined reference to `vtable for")}, "vtable"),
        Entry(0, {Sub("undefined reference to")}, "undefined"),
        Entry(0, {Wild("error: expected #?;#? before#?")}, "semicolon"),
        Entry(0, {Sub("expected")}, "expected"),
        Entry(0, {Sub("Fatal", true), Line("stop")}, "fatal with case"),
        Entry(0, {Line("Exactly This Line", true)}, "exact line"),
        Entry(0, {Wild("#?.h#?: no such file#?")}, "header"),
        Entry(0, {Wild("start of line#?")}, "at the start"),
        Entry(0, {Sub("\xC4nderung")}, "Latin-1"),
        Entry(0, {Sub("her"), Sub("she")}, "overlapping texts"),
        Entry(0, {Wild("ab#cde"), Wild("x'?y(p|q)zz[0-9]w", true)}, "wildcard items"),
        Entry(0, {Wild("(a|b)#?tail"), Wild("a|b")}, "wildcard alternatives"),
        Entry(0, {Wild("neg~(#?ok)")}, "wildcard negation"),
        Entry(1, {Sub("expected")}, "vbcc expected"),
        Entry(1, {Wild("#?")}, "vbcc anything"),
        Entry(0, {Sub("shers"), Sub("")}, "late catch-all"),
    };
    compiled_ = corvane::CompileErrorHelp(list_);
  }

  ErrorHelpList list_;
  std::shared_ptr<const CompiledErrorHelp> compiled_;
};

const char* const kLines[] = {
    "a.c:(.text+0x5): undefined reference to `vtable for Shape'",
    "a.c:(.text+0x5): undefined reference to `foo'",
    "a.c:6:26: error: expected ';' before '}' token",
    "a.c:6:26: error: expected identifier before '('",
    "a.c:3:10: fatal error: x.h: No such file or directory",
    "Fatal: something",
    "STOP",
    "Exactly This Line",
    "exactly this line",
    "start of line and more",
    "not at the start of line",
    "\xE4NDERUNG n\xF6tig",
    "ushers",
    "ABDE",
    "x?yqzz5w",
    "X?Yqzz5w",
    "a btail",
    "b",
    "neg all is ok",
    "neg all is fine",
    "",
    "nothing at all",
};

TEST_F(CompiledHelp, FindsWhatTryingEachPatternInTurnFinds) {
  ASSERT_TRUE(compiled_->Covers(list_));
  for (const int32_t kind : {0, 1, 2}) {
    for (const std::string line : kLines) {
      EXPECT_STREQ(TextOf(compiled_->FindFirst(line, kind)), TextOf(FirstInTurn(list_, line, kind)))
          << "kind " << kind << ": \"" << line << "\"";
    }
  }
}

TEST_F(CompiledHelp, TheFirstEntryInTheFileWins) {
  const std::pair<const char*, const char*> cases[] = {
      {"a.c:(.text+0x5): undefined reference to `vtable for Shape'", "vtable"},
      {"a.c:6:26: error: expected ';' before '}' token", "semicolon"},
      {"a.c:6:26: error: expected identifier", "expected"},
      {"a.c:3:10: fatal error: x.h: No such file or directory", "header"},
      {"Fatal: something", "fatal with case"},
      {"fatal: something", "late catch-all"},
      {"stop", "fatal with case"},
      {"exactly this line", "late catch-all"},
      {"start of line and more", "at the start"},
      {"\xE4NDERUNG", "Latin-1"},
      {"ushers", "overlapping texts"},
  };
  for (const auto& [line, text] : cases) {
    EXPECT_STREQ(TextOf(compiled_->FindFirst(line, 0)), text) << line;
  }
  EXPECT_STREQ(TextOf(compiled_->FindFirst("no pattern here", 1)), "vbcc anything");
  EXPECT_EQ(compiled_->FindFirst("expected", 7), nullptr);
}

TEST_F(CompiledHelp, CoversOnlyTheListAsItWasCompiled) {
  const ErrorHelpList copy = list_;
  EXPECT_FALSE(compiled_->Covers(copy));
  list_.push_back(Entry(0, {Sub("more")}, "more"));
  EXPECT_FALSE(compiled_->Covers(list_));
  list_.pop_back();
  EXPECT_TRUE(compiled_->Covers(list_));
  EXPECT_FALSE(corvane::CompileErrorHelp(ErrorHelpList{})->Covers(list_));
}

// A long line goes through every pattern once, not once per ending.
TEST_F(CompiledHelp, LongLines) {
  const std::string filler(20000, 'x');
  EXPECT_STREQ(TextOf(compiled_->FindFirst("a.c:1:1: error: expected " + filler + "; before", 0)),
               "semicolon");
  EXPECT_STREQ(TextOf(compiled_->FindFirst(filler, 0)), "late catch-all");
}

}  // namespace
