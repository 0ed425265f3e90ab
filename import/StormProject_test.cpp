/*
 * Checks the text side of the import without files or a host: lines come from LinesOfText and
 * numbers from StrToLong. Single functions are tried with tables of labelled lines. Read runs the
 * whole reader over a text and collects its entries, keeping a text that is no StormC project
 * apart from one without entries.
 */
#include "import/StormProject.h"

#include <gtest/gtest.h>

#include <vector>

#include "corvane/paths/decimal.h"

namespace vendral {
namespace {

const NumberReader kNumber = corvane::dos::StrToLong;

// The entries of a StormC file's text, or none when it is not one.
std::optional<std::vector<StormEntry>> Read(std::string_view text) {
  std::vector<StormEntry> entries;
  if (!ReadStormProject(LinesOfText(text), kNumber,
                        [&](const StormEntry& entry) { entries.push_back(entry); })) {
    return std::nullopt;
  }
  return entries;
}

std::vector<std::string> Names(const std::vector<StormEntry>& entries) {
  std::vector<std::string> names;
  for (const StormEntry& entry : entries) names.push_back(entry.se_Name);
  return names;
}

TEST(StormProject, FirstLineNamesTheFormatWithAnyVersion) {
  // The signature ends at the second zero, so whatever follows it is free, while "(3.0)" fails for
  // lack of the zeros.
  struct Case {
    const char* label;
    std::string firstLine;
    bool storm;
  } cases[] = {
      {"version 3", "Storm Shell Project (003.0)\n", true},
      {"other digits", "Storm Shell Project (0012)\n", true},
      {"anywhere in the line", "## Storm Shell Project (00 exported\n", true},
      {"without the zeros", "Storm Shell Project (3.0)\n", false},
      {"case counts", "storm shell project (003.0)\n", false},
      {"empty", "\n", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsStormProjectHeader(c.firstLine), c.storm) << c.label;
}

TEST(StormProject, OnlyTheFirstLineCounts) {
  EXPECT_FALSE(Read("A project\nStorm Shell Project (003.0)\nfile\n1 \"a.c\"\n"));
  EXPECT_FALSE(Read(""));
  // The first line is read as a 2047-character piece; a signature after it
  // is on the next "line".
  EXPECT_FALSE(Read(std::string(2047, 'x') + "Storm Shell Project (003.0)\n"));
  // 2000 characters and the 28 of the header line stay within the 2047 of one piece, so the
  // signature is found whole.
  EXPECT_TRUE(Read(std::string(2000, 'x') + "Storm Shell Project (003.0)\n"));
}

TEST(StormProject, FileLinesAreComparedOverFiveCharactersWithTheLineEnd) {
  // A blank, an "s" or a carriage return in fifth place stands where the line end is wanted.
  struct Case {
    const char* label;
    std::string line;
    bool entry;
  } cases[] = {
      {"lower case", "file\n", true},
      {"capitals", "FILE\n", true},
      {"mixed", "File\n", true},
      {"plural", "files\n", false},
      {"trailing blank", "file \n", false},
      {"leading blank", " file\n", false},
      {"no line end at the end of the file", "file", false},
      {"carriage return", "file\r\n", false},
      {"short", "fil\n", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsFileEntryLine(c.line), c.entry) << c.label;
}

TEST(StormProject, EntryLinesGiveTheKindAndTheQuotedName) {
  // The name starts two characters after the number, whose leading blanks and sign count as used:
  // 3 + 2 = 5 for the line with blanks in front, 2 + 2 = 4 for -1. For "1\n" the start is 3 in a
  // line of 2 characters, hence the empty name.
  struct Case {
    const char* label;
    std::string line;
    std::optional<int32_t> kind;
    std::string name;
  } cases[] = {
      {"source", "1 \"main.c\"\n", 1, "main.c"},
      {"header in a drawer", "2 \"include/defs.h\"\n", 2, "include/defs.h"},
      {"two-digit kind", "10 \"lib.o\"\n", 10, "lib.o"},
      {"text after the closing quote", "1 \"a.c\" 0 0\n", 1, "a.c"},
      {"no closing quote runs to the line end", "1 \"open.c\n", 1, "open.c\n"},
      {"no closing quote at the end of the file", "1 \"open.c", 1, "open.c"},
      {"blanks before the number", "  2 \"a.h\"\n", 2, "a.h"},
      {"signed", "-1 \"a.c\"\n", -1, "a.c"},
      {"nothing after the number", "1\n", 1, ""},
      {"nothing after the blank", "1 ", 1, ""},
      {"empty name", "1 \"\"\n", 1, ""},
      {"no digit", "x \"a.c\"\n", std::nullopt, ""},
      {"empty line", "\n", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    std::optional<StormEntry> entry = ParseFileEntry(c.line, kNumber);
    // Stops the test when only one side has a value; after it, a missing entry means a missing
    // kind too, and the case can be skipped.
    ASSERT_EQ(entry.has_value(), c.kind.has_value()) << c.label;
    if (!entry) continue;
    EXPECT_EQ(entry->se_Kind, *c.kind) << c.label;
    EXPECT_EQ(entry->se_Name, c.name) << c.label;
  }
}

// "no kind here" and the second of the two adjoining "file" lines are taken as entry lines, hold
// no number and are dropped. The last "file" finds no line after it, which ends the reading. Kinds
// 5 and 10 are still reported, since choosing is left to the caller.
TEST(StormProject, EveryReadableEntryInOrderAndOnlyKindsOneAndTwoImported) {
  const std::string text =
      "Storm Shell Project (003.0)\n"
      "name \"Demo\"\n"
      "file\n1 \"main.c\"\n"
      "FILE\n2 \"defs.h\"\n"
      "files\n1 \"not_an_entry.c\"\n"
      "file\n5 \"notes.txt\"\n"
      "file\n10 \"startup.o\"\n"
      "file\nno kind here\n"
      "file\nfile\n"  // the entry's line is taken as it comes
      "file\n";       // and the last one has none
  std::optional<std::vector<StormEntry>> entries = Read(text);
  ASSERT_TRUE(entries);
  EXPECT_EQ(Names(*entries),
            (std::vector<std::string>{"main.c", "defs.h", "notes.txt", "startup.o"}));
  std::vector<int32_t> imported;
  for (const StormEntry& entry : *entries) {
    if (IsImportedKind(entry.se_Kind)) imported.push_back(entry.se_Kind);
  }
  EXPECT_EQ(imported, (std::vector<int32_t>{1, 2}));
}

TEST(StormProject, LinesComeAsAFileReaderGivesThem) {
  using namespace std::string_literals;
  // The s suffix keeps the text going past its NUL. The 2050 letters come as 2047, then 3 with the
  // line end, and the d after the NUL is not seen again.
  const std::string text = "a\n"s + std::string(2050, 'b') + "\nc\0d\ne"s;
  LineReader next = LinesOfText(text);
  std::string line;
  std::vector<std::string> lines;
  while (next(line)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"a\n", std::string(2047, 'b'), "bbb\n", "c", "e"}));
}

TEST(StormProject, TheProjectNameIsTheFileNameWithoutItsLastTwoCharacters) {
  EXPECT_EQ(StormProjectName("Demo.\xB6"), "Demo");
  EXPECT_EQ(StormProjectName("My Game.\xB6"), "My Game");
  EXPECT_EQ(StormProjectName(".\xB6"), "");
  EXPECT_EQ(StormProjectName("x"), "");
  // The limit applies after the cut: 302 bytes become 300, then 255.
  EXPECT_EQ(StormProjectName(std::string(300, 'n') + ".\xB6"), std::string(255, 'n'));
}

}  // namespace
}  // namespace vendral
