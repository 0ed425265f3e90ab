// Names as make, sh and the AmigaDOS command line read them: tables of
// names from each character class, and the same names through real make
// and sh, where no name may run anything.
#include "main/compiler/MakeQuoting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "testsupport/plugin_fixture.h"

namespace {

namespace fs = std::filesystem;

using vendral::MakeWord;
using vendral::RecipeWord;
using vendral::ShellWord;

struct WordCase {
  const char* name;
  const char* make;
  const char* shell;
  const char* recipe;
};

TEST(MakeQuotingTest, WordsForMakeAndTheShell) {
  const WordCase cases[] = {
      {"main.o", "main.o", "main.o", "main.o"},
      {"/home/me/src/a-b_c+d,e@f.o", "/home/me/src/a-b_c+d,e@f.o", "/home/me/src/a-b_c+d,e@f.o",
       "/home/me/src/a-b_c+d,e@f.o"},
      {"my file.o", "my\\ file.o", "'my file.o'", "'my file.o'"},
      {"h#a.o", "h\\#a.o", "'h#a.o'", "'h#a.o'"},
      {"n:o.o", "n\\:o.o", "n:o.o", "n:o.o"},
      {"l$(shell touch PWNED).o", "l$$(shell\\ touch\\ PWNED).o", "'l$(shell touch PWNED).o'",
       "'l$$(shell touch PWNED).o'"},
      {"b`date>PWNED`.o", "b`date>PWNED`.o", "'b`date>PWNED`.o'", "'b`date>PWNED`.o'"},
      {"x>notes.o", "x>notes.o", "'x>notes.o'", "'x>notes.o'"},
      {"it's.o", "it's.o", "'it'\\''s.o'", "'it'\\''s.o'"},
      {"dq\"x.o", "dq\"x.o", "'dq\"x.o'", "'dq\"x.o'"},
      {"w*z[1]?.o", "w\\*z\\[1]\\?.o", "'w*z[1]?.o'", "'w*z[1]?.o'"},
      {"p(q).o", "p(q).o", "'p(q).o'", "'p(q).o'"},
      {"~user.o", "~user.o", "'~user.o'", "'~user.o'"},
      {"-rf.o", "-rf.o", "./-rf.o", "./-rf.o"},
      {"", "", "''", "''"},
  };
  for (const WordCase& c : cases) {
    EXPECT_EQ(MakeWord(c.name), c.make) << c.name;
    EXPECT_EQ(ShellWord(c.name), c.shell) << c.name;
    EXPECT_EQ(RecipeWord(c.name), c.recipe) << c.name;
    EXPECT_EQ(vendral::IsPlainWord(c.name),
              std::string(c.make) == c.name && std::string(c.shell) == c.name)
        << c.name;
  }
}

TEST(MakeQuotingTest, WhatMakeCannotName) {
  const struct {
    const char* name;
    char unwritable;  // 0: writable
    const char* described;
  } cases[] = {
      {"main.c", 0, ""},
      {"my file$#:(x)`'\".c", 0, ""},
      {"a\nb.c", '\n', "a newline"},
      {"a\tb.c", '\t', "a tab"},
      {"a\001b.c", '\001', "a control character (0x01)"},
      {"s;t.c", ';', "';'"},
      {"e=q.c", '=', "'='"},
      {"p|q.c", '|', "'|'"},
      {"100%.c", '%', "'%'"},
      {"back\\slash.c", '\\', "'\\'"},
  };
  for (const auto& c : cases) {
    std::optional<char> found = vendral::UnwritableInMake(c.name);
    EXPECT_EQ(found.value_or(0), c.unwritable) << c.name;
    if (found) {
      EXPECT_EQ(vendral::DescribeCharacter(*found), c.described) << c.name;
    }
  }
  EXPECT_EQ(vendral::VisibleName("a\nb\tc\001d"), "a\\nb\\tc\\x01d");
}

TEST(MakeQuotingTest, TargetNamesAndVariables) {
  EXPECT_EQ(vendral::VariableNameFrom("prog"), "prog");
  EXPECT_EQ(vendral::VariableNameFrom("my prog"), "my_prog");
  EXPECT_EQ(vendral::VariableNameFrom("a$(b):c#d"), "a__b__c_d");
  EXPECT_EQ(vendral::VariableNameFrom("v1.2-x"), "v1.2-x");

  const struct {
    const char* name;
    bool references;
  } cases[] = {
      {"$(OUT)", true},
      {"${OUT}/prog", true},
      {"$(DIR)/bin/$(NAME).exe", true},
      {"prog", false},
      {"$OUT", false},
      {"$(shell touch PWNED)", false},
      {"$(OUT", false},
      {"$()", false},
      {"$(OUT)/my prog", false},
      {"$(OUT)/a;b", false},
      {"$(subst a,b,c)", false},
      {"$", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vendral::IsVariableReferenceName(c.name), c.references) << c.name;
  }
}

TEST(MakeQuotingTest, EchoAndAmigaDosArguments) {
  EXPECT_EQ(vendral::EchoArgument("Linking prog"), "\"Linking prog\"");
  EXPECT_EQ(vendral::EchoArgument("Linking my prog"), "\"Linking my prog\"");
  EXPECT_EQ(vendral::EchoArgument("Linking a$(x)`y`"), "'Linking a$$(x)`y`'");
  EXPECT_EQ(vendral::EchoArgument("Linking it's \"q\""), "'Linking it'\\''s \"q\"'");

  EXPECT_EQ(vendral::AmigaDosArgument("Makefile"), "Makefile");
  EXPECT_EQ(vendral::AmigaDosArgument("/w/sp dir/Makefile"), "\"/w/sp dir/Makefile\"");
  EXPECT_EQ(vendral::AmigaDosArgument("a\"b*c"), "\"a*\"b**c\"");
  EXPECT_EQ(vendral::AmigaDosArgument(";x"), "\";x\"");
  EXPECT_EQ(vendral::AmigaDosQuoted("a\nb\x1b"), "\"a*Nb*E\"");
  EXPECT_EQ(vendral::AssignedText("-I'a#b$c'"), "-I'a\\#b$$c'");
}

// Each writable name as make reads it in a rule, through a variable, and
// as the shell reads it in a recipe: the file of that very name is made,
// and nothing the name says is run.
TEST(MakeQuotingTest, RealMakeTakesEachNameLiterally) {
  if (!testsupport::HaveProgram("make")) GTEST_SKIP() << "make is needed";
  const char* names[] = {
      "my file",
      "h#a",
      "n:o",
      "l$(shell touch PWNED)",
      "b`touch PWNED`",
      "x>notes",
      "it's",
      "dq\"x",
      "w*z",
      "br[a]",
      "p(q)",
      "~root",
      "-rf",
      "amp&touch PWNED&",
      "$HOME",
  };
  for (const char* name : names) {
    testsupport::TempDir dir;
    const std::string object = std::string(name) + ".o";
    const std::string source = std::string(name) + ".c";
    std::ofstream(fs::path(dir.path()) / source) << "int x;\n";
    std::ofstream(fs::path(dir.path()) / "notes.c") << "keep\n";
    // Decoys a wildcard would find.
    std::ofstream(fs::path(dir.path()) / "wAz.c") << "";
    std::ofstream(fs::path(dir.path()) / "bra.c") << "";
    std::ofstream(fs::path(dir.path()) / "Makefile")
        << "OBJ := " << MakeWord(object) << "\n"
        << "all: $(OBJ)\n"
        << MakeWord(object) << ": " << MakeWord(source) << "\n"
        << "\t@cp " << RecipeWord(source) << " " << RecipeWord(object) << "\n"
        << "clean:\n\trm -f " << RecipeWord(object) << "\n";
    const std::string make = "cd '" + dir.path() + "' && make -s";
    EXPECT_EQ(std::system((make + " >make.log 2>&1").c_str()), 0) << name;
    EXPECT_TRUE(fs::exists(fs::path(dir.path()) / object)) << name;
    EXPECT_EQ(std::system((make + " clean >make.log 2>&1").c_str()), 0) << name;
    EXPECT_FALSE(fs::exists(fs::path(dir.path()) / object)) << name;
    EXPECT_TRUE(fs::exists(fs::path(dir.path()) / source)) << name;
    EXPECT_FALSE(fs::exists(fs::path(dir.path()) / "PWNED")) << name;
    std::ifstream notes(fs::path(dir.path()) / "notes.c");
    std::string kept;
    std::getline(notes, kept);
    EXPECT_EQ(kept, "keep") << name;
  }
}

}  // namespace
