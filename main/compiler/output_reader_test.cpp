#include "main/compiler/output_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/output_fixture.h"

namespace {

enum class Shown { kNormal, kWarning, kError };
enum class Counts { kNothing, kWarning, kError };

// One line of a log and the row it must give; place is "file:line:column"
// (line 0 for the file alone), empty for a row without a place.
struct Row {
  const char* line;
  Shown pen;
  Counts counts;
  const char* place;
};

struct Log {
  const char* name;
  std::vector<Row> rows;
};

class OutputReaderTest : public outputtest::OutputFixture {
 protected:
  vendral::OutputReader FreshReader() {
    // The records stay: the host remembers them as its own.
    project_.hp_Output.clear();
    return NewReader();
  }

  int32_t PenNumber(Shown pen) {
    return pen == Shown::kWarning ? warning() : pen == Shown::kError ? error() : normal();
  }

  static std::string Place(const vendral::OutputRow& row) {
    if (!row.located) return "";
    return row.place.file + ":" + std::to_string(row.place.line) + ":" +
           std::to_string(row.place.column);
  }

  void Check(const Log& log) {
    SCOPED_TRACE(log.name);
    Pen("");  // a normal line before the log
    vendral::OutputReader reader = FreshReader();
    for (const Row& expected : log.rows) {
      const vendral::OutputRow& row = reader.Read(expected.line);
      EXPECT_EQ(row.pen, PenNumber(expected.pen)) << expected.line;
      EXPECT_EQ(row.countsAsWarning, expected.counts == Counts::kWarning) << expected.line;
      EXPECT_EQ(row.countsAsError, expected.counts == Counts::kError) << expected.line;
      EXPECT_EQ(Place(row), expected.place) << expected.line;
      const auto* info = reinterpret_cast<const InfoNode*>(project_.hp_Output.back().ln_UserData);
      EXPECT_EQ(info != nullptr, row.located) << expected.line << ": the row's record";
    }
  }
};

constexpr Shown N = Shown::kNormal;
constexpr Shown W = Shown::kWarning;
constexpr Shown E = Shown::kError;
constexpr Counts none = Counts::kNothing;
constexpr Counts warn = Counts::kWarning;
constexpr Counts err = Counts::kError;

const Log kLogs[] = {
    {"source echo and notes keep the message's pen and place, and count once",
     {
         {"a.c: In function 'failed_checks':", N, none, ""},
         {"a.c:9:7: warning: unused variable 'failed' [-Wunused-variable]", W, warn, "a.c:9:6"},
         {"    9 |   int failed; /* cannot open */", W, none, "a.c:9:6"},
         {"      |       ^~~~~~", W, none, "a.c:9:6"},
         {"a.c:3:5: note: declared here", W, none, "a.c:3:4"},
         {"    3 | int x;", W, none, "a.c:3:4"},
         {"a.c:12:3: error: 'y' undeclared (first use in this function)", E, err, "a.c:12:2"},
         {"   12 |   y = 2;", E, none, "a.c:12:2"},
         {"      |   ^", E, none, "a.c:12:2"},
         {"      |   |", E, none, "a.c:12:2"},
         {"  +++ |+#include <stdio.h>", E, none, "a.c:12:2"},
     }},
    {"an echo names no place of its own, whatever colons and numbers it holds",
     {
         {"t.c:21:10: warning: operation on '*t4' may be undefined [-Wsequence-point]", W, warn,
          "t.c:21:9"},
         {"   21 |  *t4 = (*t4 != 0) ? 0 : 2;", W, none, "t.c:21:9"},
         {"      |      ^", W, none, "t.c:21:9"},
         {"big.c:12345:3: error: expected ';' before '}' token", E, err, "big.c:12345:2"},
         {"12345 |   x = 1", E, none, "big.c:12345:2"},
         {"      |        ^", E, none, "big.c:12345:2"},
     }},
    {"notes are no errors, whatever words they hold",
     {
         {"a.cpp:22:9: error: no matching function for call to 'draw(double)'", E, err,
          "a.cpp:22:8"},
         {"a.cpp:15:6: note: candidate: 'template<class T> void draw(T*)'", E, none, "a.cpp:15:5"},
         {"a.cpp:15:6: note:   template argument deduction/substitution failed:", E, none,
          "a.cpp:15:5"},
         {"a.cpp:22:9: note:   mismatched types 'T*' and 'double'", E, none, "a.cpp:22:8"},
         {"a.cpp: In instantiation of 'void failed(T) [with T = int]':", N, none, ""},
         {"a.cpp:10:5:   required from here", N, none, ""},
         {"   10 |   failed(1);", N, none, ""},
     }},
    {"a tab is no blank: a tab-led line after an error is its own, normal line",
     {
         {"a.c:3:1: error: expected identifier or '(' before '}' token", E, err, "a.c:3:0"},
         {"\tgcc -c a.c -o a.o: see above", N, none, ""},
         {" a note that goes on", N, none, ""},
     }},
    {"a message without a line never takes the place of an unrelated one",
     {
         {"x: error: y", E, err, ""},
         {"a.c:3:1: error: z", E, err, "a.c:3:0"},
         {"x: error: y", E, err, ""},
         {"gcc: error: nothere.c: No such file or directory", E, err, ""},
         {"b.c:3:5: warning: unused variable 'y' [-Wunused-variable]", W, warn, "b.c:3:4"},
         {"    3 |   int y;", W, none, "b.c:3:4"},
         {"      |       ^", W, none, "b.c:3:4"},
         {"/usr/bin/ld: cannot find -lfoo: No such file or directory", E, err, ""},
         {"(.text+0x17): undefined reference to `main'", E, err, ""},
         {"collect2: error: ld returned 1 exit status", E, err, ""},
     }},
    {"ld's references: the source file, with the line where ld knows it",
     {
         {"/usr/bin/ld: /tmp/ccX.o: in function `failed_main':", N, none, ""},
         {"l.c:(.text+0xa): undefined reference to `foo'", E, err, "l.c:0:0"},
         {"collect2: error: ld returned 1 exit status", E, err, "l.c:0:0"},
         {"/usr/bin/ld: /tmp/ccY.o: in function `main':", N, none, ""},
         {"/tmp/w13/l.c:1: undefined reference to `foo'", E, err, "tmp:w13/l.c:1:0"},
         {"collect2: error: ld returned 1 exit status", E, err, "tmp:w13/l.c:1:0"},
         {"/usr/bin/ld: /tmp/b.o:/tmp/b.c:1: multiple definition of `x'; "
          "/tmp/a.o:/tmp/a.c:1: first defined here",
          E, err, "tmp:b.c:1:0"},
         {"main.o(.text+0x18):main.c: undefined reference to `foo'", E, err, "main.c:0:0"},
         {"/usr/bin/ld: a.o:(.data+0x0): multiple definition of `x'; b.o:(.data+0x0): first "
          "defined here",
          E, err, ""},
         {"/usr/bin/ld: libx.a(m.o):(.text+0x4): undefined reference to `y'", E, err, ""},
     }},
    {"make's failures are errors at the Makefile and line make names",
     {
         {"Makefile:3: *** missing separator.  Stop.", E, err, "Makefile:3:0"},
         {"make: *** sub: No such file or directory.  Stop.", E, err, "Makefile:1:0"},
         {"make: nosuchfile: No such file or directory", E, err, "Makefile:1:0"},
         {"make: *** [Makefile:12: a.o] Error 1", E, err, "Makefile:12:0"},
         {"make: *** [all] Error 1", E, err, "Makefile:1:0"},
         {"make[1]: Entering directory '/home/u/failed'", N, none, ""},
         {"a.c:3:1: error: z", E, err, "a.c:3:0"},
         {"make[1]: *** [sub.mk:7: all] Error 2", E, err, "sub.mk:7:0"},
         {"make[1]: *** No rule to make target 'x'.  Stop.", E, err, "Makefile:1:0"},
         {"make: *** Waiting for unfinished jobs....", N, none, ""},
         {"make: *** [Makefile:3: all] Interrupt", N, none, ""},
         {"make[1]: Leaving directory '/home/u/failed'", N, none, ""},
         {"make: warning: Clock skew detected.  Your build may be incomplete.", W, warn, ""},
     }},
};

TEST_F(OutputReaderTest, Logs) {
  for (const Log& log : kLogs) Check(log);
}

// The linker's summary looks back over the linker's own lines only, and no
// further than 100 rows.
TEST_F(OutputReaderTest, TheWalkBackStopsAfterAHundredRows) {
  for (const int between : {98, 99, 150}) {
    SCOPED_TRACE(between);
    vendral::OutputReader reader = FreshReader();
    reader.Read("/usr/bin/ld: /tmp/ccX.o: in function `main':");
    ASSERT_TRUE(reader.Read("l.c:(.text+0xa): undefined reference to `foo'").located);
    for (int i = 0; i < between; ++i)
      reader.Read("/usr/bin/ld: cannot find -lx" + std::to_string(i));
    const vendral::OutputRow& summary = reader.Read("collect2: error: ld returned 1 exit status");
    EXPECT_EQ(Place(summary), between < 100 ? "l.c:0:0" : "") << between;
  }
}

// Rows that take their place from their message share its record.
TEST_F(OutputReaderTest, AMessageAndItsEchoShareOneRecord) {
  vendral::OutputReader reader = NewReader();
  InfoNode* head = reader.Read("a.c:9:7: warning: unused variable 'x'").record;
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(reader.Read("    9 |   int x;").record, head);
  EXPECT_EQ(reader.Read("      |       ^").record, head);
  EXPECT_EQ(project_.hp_OutputInfo.size(), 1u);
  EXPECT_EQ(head->in_Line, 9);
}

}  // namespace
