// The texts the editor tools insert and write.
#include "tools/CodeTexts.h"

#include <gtest/gtest.h>

namespace vendral {
namespace {

// The expected names follow two steps: a to z upper-cased, then each character that is not a word
// character made '_'. In "gz lib$(x)`'.h" the blank gives one underscore, "$(" two, and ")`'."
// four.
TEST(IncludeGuards, NamesFromTheFilePart) {
  const struct {
    const char* file;
    const char* guard;
  } cases[] = {
      {"my_file.h", "MY_FILE_H"},
      {"noext", "NOEXT"},
      // Whatever cannot be in a macro name becomes '_', so that the guard
      // stays one identifier and defines nothing else.
      {"a.b.h", "A_B_H"},
      {"Mixed-Case.hpp", "MIXED_CASE_HPP"},
      {"gz lib$(x)`'.h", "GZ_LIB__X____H"},
      {"\xE4rger.h", "_RGER_H"},
      {"3d.h", "_3D_H"},
  };
  for (const auto& c : cases) EXPECT_EQ(IncludeGuardName(c.file), c.guard) << c.file;
  EXPECT_EQ(WrapInIncludeGuards("A_H", "int a;"),
            "#ifndef A_H\n#define A_H\n\nint a;\n\n#endif /* A_H */\n");
}

std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

TEST(AutodocTemplate, HeaderLineNamesTargetAndFunction) {
  const std::string page = AutodocTemplate("tool", "main", "int main(void)");
  EXPECT_EQ(FirstLine(page).substr(0, 18), "/****** tool/main ");
  // The header replaces asterisks instead of being inserted: 7 characters before it, 11 of header,
  // 63 asterisks after it.
  EXPECT_EQ(FirstLine(page).size(), 81u);
  EXPECT_NE(page.find("*    main -- <short description>\n"), std::string::npos);
  EXPECT_NE(page.find("*  SYNOPSIS\n*    int main(void)\n"), std::string::npos);
  EXPECT_EQ(page.substr(page.size() - 5), "\n*\n*/");
  // The frame closes the page with 81 asterisks.
  EXPECT_NE(page.find("\n" + std::string(81, '*') + "\n*\n*/"), std::string::npos);

  const std::string none = AutodocTemplate("", "", "");  // after the last function
  EXPECT_EQ(FirstLine(none), "/" + std::string(80, '*'));
  // The headings stay when there is nothing to fill in; just the text below them is missing.
  EXPECT_NE(none.find("*  NAME\n*    \n*\n*  SYNOPSIS\n*    \n*\n"), std::string::npos);

  const std::string targetOnly = AutodocTemplate("tool", "", "");
  // Without a function there is no closing blank, so " tool/" takes 6 characters and leaves 81 - 7
  // - 6 = 68 asterisks.
  EXPECT_EQ(FirstLine(targetOnly), "/****** tool/" + std::string(68, '*'));
}

TEST(AutodocTemplate, ALongHeaderPushesTheLineOn) {
  const std::string name(90, 'f');
  const std::string page = AutodocTemplate("t", name, "");
  // The header is 94 characters, more than the 74 asterisks from position 7 on, so the first line
  // holds none after it.
  EXPECT_EQ(FirstLine(page), "/****** t/" + name + " ");
}

TEST(VersionDate, DayMonthYearWithoutLeadingZeros) {
  EXPECT_EQ(VersionDate(0), "1.1.1978");
  EXPECT_EQ(VersionDate(14308), "5.3.2017");
  // This is the last day of a 400-year cycle: doe is 146096, and without its last correction the
  // year of the cycle would come out as 146000 / 365 = 400 instead of 399.
  EXPECT_EQ(VersionDate(8094), "29.2.2000");
}

TEST(IncludeLines, FoundAfterLeadingBlanks) {
  EXPECT_TRUE(IsIncludeLine("  \t#include <exec/types.h>"));
  EXPECT_TRUE(IsIncludeLine("#INCLUDE \"a.h\""));
  EXPECT_FALSE(IsIncludeLine("#include<a.h>"));  // the blank belongs to it
  EXPECT_FALSE(IsIncludeLine("// #include <a.h>"));
  EXPECT_EQ(IncludeLineName("  #include <exec/types.h>"), "<exec/types.h>");
  EXPECT_EQ(LeadingIndent(" \t x"), " \t ");
}

TEST(Preprocessor, ListingNameAndQuotedCommand) {
  EXPECT_EQ(PreprocessedName("Work:src/main.c", 13), "Work:src/main.i");
  // Only the first character after the dot changes, so the rest of a longer extension stays.
  EXPECT_EQ(PreprocessedName("Work:x.cpp", 6), "Work:x.ipp");
  EXPECT_EQ(PreprocessedName("Work:x", -1), "");
  // A quote inside the path is escaped as *" while the semicolon, dollar sign and parentheses
  // stand unchanged between the quotes.
  EXPECT_EQ(PreprocessCommand("gcc", "/a b/x\";$(rm).c", "a b:x.i"),
            "gcc -E \"/a b/x*\";$(rm).c\" >\"a b:x.i\"");
}

// The guard is derived from headerName, which therefore has to be set before it. The prototype
// list is left empty for each test to fill.
PrototypeHeaderInput DemoInput() {
  PrototypeHeaderInput in;
  in.headerName = "main_protos.h";
  in.guard = PrototypeGuardName(in.headerName);
  in.pluginName = "Vendral.CCPlugin 6.25";
  in.releaseDate = "16.10.2017";
  in.projectName = "Demo";
  in.date = "5.3.2017";
  in.tabSize = 4;
  in.includeNote = "You may need to add some include files here";
  in.staticNote = "\"static\" functions are ignored here as they cannot be global";
  return in;
}

TEST(PrototypeHeader, GuardIsOneIdentifier) {
  EXPECT_EQ(PrototypeGuardName("main_protos.h"), "main_protos_h");
  EXPECT_EQ(PrototypeGuardName("gz lib$(x)`'_protos.h"), "gz_lib__x____protos_h");
  EXPECT_EQ(PrototypeGuardName("2d-math.v1_protos.h"), "_2d_math_v1_protos_h");
}

TEST(PrototypeHeader, DemoExample) {
  PrototypeHeaderInput in = DemoInput();
  in.prototypes = {"int main(void)", "static void tidy(void)"};
  const std::string frame(60, '*');
  // The whole text is compared, so each blank line in the header counts.
  EXPECT_EQ(PrototypeHeaderText(in),
            "#ifndef main_protos_h\n#define main_protos_h\n/*\n\n" + frame +
                "\n**\n** Created by: Vendral.CCPlugin 6.25 (16.10.2017)\n**\n"
                "** Project: Demo\n**\n** File: main_protos.h\n**\n** Date: 5.3.2017\n**\n"
                "** Tabsize :ts=4\n**\n" +
                frame +
                "\n\n*/\n\n\n\n\n/* You may need to add some include files here */\n\n\n\n"
                "/* \"static\" functions are ignored here as they cannot be global*/\n\n"
                "int main(void);\n\n#endif /* main_protos_h */\n");
}

TEST(PrototypeHeader, StaticOnlyAndUnscannedSources) {
  PrototypeHeaderInput in = DemoInput();
  in.prototypes = {"static int a(void)", "STATIC int b(void)"};
  const std::string onlyStatic = PrototypeHeaderText(in);
  // The third newline is the one written before #endif, so no prototype stands between the note
  // and the end.
  EXPECT_NE(onlyStatic.find("cannot be global*/\n\n\n#endif"), std::string::npos);
  EXPECT_EQ(onlyStatic.find("a(void)"), std::string::npos);

  in.prototypes.clear();
  const std::string unscanned = PrototypeHeaderText(in);
  // DemoInput's note itself holds the word, so its absence shows that the note is left out too.
  EXPECT_EQ(unscanned.find("static"), std::string::npos);
  EXPECT_NE(unscanned.find("files here */\n\n\n\n\n#endif /* main_protos_h */\n"),
            std::string::npos);
}

TEST(PrototypeHeader, PathAndGuard) {
  // Index 13 is the dot in "Work:src/main.c"; everything before it is kept.
  EXPECT_EQ(PrototypeHeaderPath("Work:src/main.c", 13), "Work:src/main_protos.h");
  EXPECT_EQ(PrototypeHeaderPath("Work:src/main", -1), "");
  EXPECT_EQ(PrototypeGuardName("my.main_protos.h"), "my_main_protos_h");
}

}  // namespace
}  // namespace vendral
