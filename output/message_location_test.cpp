#include "output/message_location.h"

#include <gtest/gtest.h>

#include "output/message_type.h"
#include "output/output_fixture.h"

namespace {

using outputtest::Located;
using outputtest::OutputFixture;
using vendral::MT_COMPILER;
using vendral::MT_FILE;
using vendral::MT_LINKER;

struct Case {
  const char* line;
  uint32_t type;
  uint32_t found;
  const char* file;
  int32_t lineNo;
  int32_t column;
};

class MessageLocation : public OutputFixture {
 protected:
  void ExpectLocations(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      Located got = Locate(c.line, c.type);
      EXPECT_EQ(got.found, c.found) << c.line;
      EXPECT_EQ(got.file, c.file) << c.line;
      EXPECT_EQ(got.line, c.lineNo) << c.line;
      EXPECT_EQ(got.column, c.column) << c.line;
    }
  }
};

TEST_F(MessageLocation, GccCompilerMessages) {
  ExpectLocations({
      {"/Work/proj/main.c:12:5: warning: comparison is always true", MT_COMPILER, 1,
       "Work:proj/main.c", 12, 4},
      {"main.c:7:1: error: x", MT_COMPILER, 1, "main.c", 7, 0},
      {"main.c:7:0: error: x", MT_COMPILER, 1, "main.c", 7, 0},
      {"main.c:7: error: old form without a column", MT_COMPILER, 1, "main.c", 7, 0},
      {"../src/x.c:3:2: error: x", MT_COMPILER, 1, "/src/x.c", 3, 1},
      // A colon in the file's name is part of it.
      {"n:o.c:4:13: error: x", MT_COMPILER, 1, "n:o.c", 4, 12},
      {"Makefile:3.c:4:13: error: x", MT_COMPILER, 1, "Makefile:3.c", 4, 12},
      {"src/a:b.c:7: error: x", MT_COMPILER, 1, "src/a:b.c", 7, 0},
      // Places without a line number: the build looks at earlier lines.
      {"main.c: In function 'main':", MT_COMPILER, 1, "main.c", 0, 0},
      // The linker's name is no file.
      {"collect2: error: ld returned 1 exit status", MT_COMPILER, 0, "", 0, 0},
      {"/usr/bin/ld: cannot find -lfoo: No such file or directory", MT_COMPILER, 0, "", 0, 0},
      {"/usr/bin/ld: /tmp/b.o:/tmp/b.c:1: multiple definition of `x'", MT_COMPILER, 1, "tmp:b.c", 1,
       0},
      // make's failures: the Makefile and the line make names.
      {"make: *** [all] Error 1", MT_COMPILER, 1, "Makefile", 1, 0},
      {"MAKE: *** No rule to make target", MT_COMPILER, 1, "Makefile", 1, 0},
      {"make: *** [Makefile:12: a.o] Error 1", MT_COMPILER, 1, "Makefile", 12, 0},
      {"make[2]: *** [../sub/GNUmakefile:7: all] Error 2", MT_COMPILER, 1, "/sub/GNUmakefile", 7,
       0},
      {"Makefile:3: *** missing separator.  Stop.", MT_COMPILER, 1, "Makefile", 3, 0},
      // gcc's echo of the source holds the user's colons and numbers, no place.
      {"   21 |  *t4 = (*t4 != 0) ? 0 : 2;", MT_COMPILER, 0, "", 0, 0},
      {"12345 | x = a ? b : 1;", MT_COMPILER, 0, "", 0, 0},
      {"no colon in this line", MT_COMPILER, 0, "", 0, 0},
  });
}

TEST_F(MessageLocation, GccLinkerMessages) {
  ExpectLocations({
      {"main.o(.text+0x18):main.c:5: undefined reference to `foo'", MT_LINKER, 1, "main.c", 5, 0},
      {"main.o(.text+0x18):/Work/main.c:5: undefined reference", MT_LINKER, 1, "Work:main.c", 5, 0},
      // ld's newer form names the source without a line: the file alone.
      {"a.c:(.text+0x5): undefined reference to `foo'", MT_LINKER, 2, "a.c", 0, 0},
      {"/usr/bin/ld: src/a.c:(.data.rel+0x8): undefined reference to `foo'", MT_LINKER, 2,
       "src/a.c", 0, 0},
      {"main.o(.text+0x18):main.c: undefined reference to `foo'", MT_LINKER, 2, "main.c", 0, 0},
      // Objects and archive members are no sources.
      {"/usr/bin/ld: a.o:(.text+0x5): undefined reference to `foo'", MT_LINKER, 0, "", 0, 0},
      {"/usr/bin/ld: libx.a(m.o):(.text+0x4): undefined reference to `y'", MT_LINKER, 0, "", 0, 0},
      {"(.text+0x14): undefined reference to `foo'", MT_LINKER, 0, "", 0, 0},
      {"no colon text+0x14", MT_LINKER, 0, "", 0, 0},
  });
  char line[] = "(.text+0x14): undefined reference to `foo'";
  char file[64];
  int32_t lineNo;
  int32_t column;
  main()->ParseMessageLocation(main(), app(), &project_, line, MT_LINKER, file, sizeof file,
                               &lineNo, &column);
  EXPECT_STREQ(line, "");
}

TEST_F(MessageLocation, GccFileMessages) {
  ExpectLocations({
      {"       file 'Work:x.c' line 12", MT_FILE, 1, "Work:x.c", 12, 0},
      {"       FILE '/abs/x.c' line 12: bad", MT_FILE, 1, "/abs/x.c", 12, 0},
      {"       file 'x.c' line", MT_FILE, 1, "x.c", 0, 0},
      {"       file 'x.c line", MT_FILE, 0, "", 0, 0},
      {"       file 'x.c' no number", MT_FILE, 0, "", 0, 0},
      {"      file 'x.c' line 12", MT_FILE, 0, "", 0, 0},
  });
}

TEST_F(MessageLocation, VbccMessages) {
  UseCompiler(CT_VBCC);
  ExpectLocations({
      {"warning 65 in line 5 of \"/Work/x.c\": var <y> was never used", MT_COMPILER, 1, "Work:x.c",
       5, 0},
      {"error 82 in line 3 of \"x.c", MT_COMPILER, 1, "x.c", 3, 0},
      {"warning 65 in line 5 without a file", MT_COMPILER, 0, "", 5, 0},
      {"warning 65 in function \"main\": var <y> was never used", MT_COMPILER, 0, "", 0, 0},
      {"warning 65 in line 5 of \"x.c\": y", MT_LINKER, 0, "", 0, 0},
  });
}

TEST_F(MessageLocation, WithoutPluginDataNothingIsFoundAndTheAnswersAreCleared) {
  project_.hp_PluginData = nullptr;
  ExpectLocations({{"main.c:7:1: error: x", MT_COMPILER, 0, "", 0, 0}});
}

TEST_F(MessageLocation, TheFileIsCutToItsBuffer) {
  Located got = Locate("/Work/x.c:1:2: error: x", MT_COMPILER, 5);
  EXPECT_EQ(got.file, "Work");
  EXPECT_EQ(got.line, 1);
  got = Locate("make: *** [all] Error 1", MT_COMPILER, 5);
  EXPECT_EQ(got.file, "Make");
}

// The SDK's complaint about a wrong include is placed at the include line
// reported just before it.
TEST_F(MessageLocation, ProtoIncludeErrorIsPlacedAtTheIncludingLine) {
  const std::string complaint =
      "/SDK/include/include_h/inline4/exec.h:5:2: error: #error Include <proto/> header files, "
      "not <inline4/>";
  EXPECT_EQ(Locate(complaint).file, "SDK:include/include_h/inline4/exec.h");

  AddRow("In file included from /Work/src/main.c:3:", normal());
  Located got = Locate(complaint);
  EXPECT_EQ(got.file, "Work:src/main.c");
  EXPECT_EQ(got.line, 3);
  EXPECT_EQ(project_.hp_Output.back().Text(), "In file included from /Work/src/main.c:3:");

  AddRow("                 from main.c:7,", normal());
  got = Locate(complaint);
  EXPECT_EQ(got.file, "main.c");
  EXPECT_EQ(got.line, 7);

  AddRow("/Work/inc/a.h:9:1: note: something", error());
  EXPECT_EQ(Locate(complaint).file, "Work:inc/a.h");
}

}  // namespace
