#include "output/classifier.h"

#include <gtest/gtest.h>

#include "output/message_type.h"
#include "output/output_fixture.h"

namespace {

using outputtest::OutputFixture;

enum class Expect { kNormal, kWarning, kError, kPrevious };

class Classifier : public OutputFixture {
 protected:
  int32_t PenOf(Expect expect) {
    switch (expect) {
      case Expect::kNormal:
        return normal();
      case Expect::kWarning:
        return warning();
      case Expect::kError:
        return error();
      default:
        return -1;
    }
  }

  // Each line after a normal line, so that no pen is carried over.
  void ExpectPens(const std::vector<std::pair<const char*, Expect>>& cases) {
    for (const auto& [line, expect] : cases) {
      Pen("plain");
      EXPECT_EQ(Pen(line), PenOf(expect)) << line;
    }
  }
};

TEST_F(Classifier, GccLines) {
  ExpectPens({
      {"main.c:12:5: warning: comparison is always true", Expect::kWarning},
      {"main.c:3:1: error: expected ';' before '}' token", Expect::kError},
      {"main.c:1:10: fatal error: foo.h: No such file or directory", Expect::kError},
      {"main.c: In function 'main':", Expect::kNormal},
      {"In file included from main.c:3:", Expect::kNormal},
      {"collect2: error: ld returned 1 exit status", Expect::kError},
      {"make: *** [Makefile:5: all] Error 1", Expect::kError},
      {"make: *** No rule to make target 'x.c', needed by 'x.o'.  Stop.", Expect::kError},
      {"gcc: error: nothere.c: No such file or directory", Expect::kError},
      {"/usr/bin/ld: cannot find -lfoo: No such file or directory", Expect::kError},
      {"Compiling main.c failed", Expect::kError},
      {"main.c:5: Warning 12: old style", Expect::kWarning},
      {"gcc -Wall -c main.c -o main.o", Expect::kNormal},
      {"gcc -Wall -c failed_tests.c -o failed_tests.o", Expect::kNormal},
      {"x86_64-linux-gnu-gcc-12 -DMODE=Unknown -c cannot_open.c", Expect::kNormal},
      {"ppc-amigaos-gcc -c failed.c", Expect::kNormal},
      // Linker lines: the host decides whether the words come from ld.
      {"main.c:(.text+0x5): undefined reference to `foo'", Expect::kError},
      {"/tmp/main.c:3: undefined reference to `foo'", Expect::kError},
      {"/usr/bin/ld: a.o:(.data+0x0): multiple definition of `x'; b.o:(.data+0x0): first "
       "defined here",
       Expect::kError},
      {"echo undefined reference to foo", Expect::kNormal},
      {"/usr/bin/ld: a.o: in function `main':", Expect::kNormal},
      {"main.o(.text+0x18): In function `main':", Expect::kError},
      // A line in GCC's "file" form is an error even after a normal line.
      {"       file 'main.c' line 12", Expect::kError},
      // The kind gcc names wins over words from the names it quotes.
      {"a.c:9:7: warning: unused variable 'failed' [-Wunused-variable]", Expect::kWarning},
      {"a.c:9:7: warning: 'Unknown' is deprecated", Expect::kWarning},
      {"a.c: In function 'failed_checks':", Expect::kNormal},
      {"a.cpp: In instantiation of 'void failed(T) [with T = int]':", Expect::kNormal},
      {"/usr/bin/ld: a.o: in function `failed_main':", Expect::kNormal},
      // make speaks for itself: its failures are errors, its other lines normal.
      {"Makefile:3: *** missing separator.  Stop.", Expect::kError},
      {"make: *** sub: No such file or directory.  Stop.", Expect::kError},
      {"make: nosuchfile: No such file or directory", Expect::kError},
      {"make[1]: *** [sub.mk:7: all] Error 2", Expect::kError},
      {"make: *** Waiting for unfinished jobs....", Expect::kNormal},
      {"make[1]: Entering directory '/home/u/failed'", Expect::kNormal},
      {"make: warning: Clock skew detected.", Expect::kWarning},
  });
}

TEST_F(Classifier, ContinuationAndNoteLinesTakeThePenOfTheLineBefore) {
  const std::pair<const char*, Expect> build[] = {
      {"main.c: In function 'main':", Expect::kNormal},
      {"main.c:5:3: error: 'x' undeclared (first use in this function)", Expect::kError},
      {"    5 |   x = 1;", Expect::kError},
      {"      |   ^", Expect::kError},
      {"main.c:5:3: note: each undeclared identifier is reported only once", Expect::kError},
      {"main.c:9:7: warning: unused variable 'y' [-Wunused-variable]", Expect::kWarning},
      {"    9 |   int y;", Expect::kWarning},
      {"main.c:2:5: note: declared here", Expect::kWarning},
      {"gcc -c other.c", Expect::kNormal},
      {"    indented output of a tool", Expect::kNormal},
      // The source under a message keeps its pen, whatever words it holds.
      {"main.c:9:7: warning: unused variable 'failed'", Expect::kWarning},
      {"    9 |   int failed; /* No rule */", Expect::kWarning},
      {"      |       ^~~~~~", Expect::kWarning},
      // gcc's include chain leaves the pen to the note after it.
      {"In file included from /usr/include/c++/12/memory:76,", Expect::kNormal},
      {"                 from a.cpp:2:", Expect::kNormal},
      {"/usr/include/c++/12/bits/unique_ptr.h:514:7: note: declared here", Expect::kWarning},
      // A tab is no blank: a tab-led line is a line of its own.
      {"\tcontinued by a tab", Expect::kNormal},
  };
  for (const auto& [line, expect] : build) EXPECT_EQ(Pen(line), PenOf(expect)) << line;
}

TEST_F(Classifier, TheFirstContinuationLineTakesTheRememberedPenWhateverItIs) {
  // A pen a host never uses shows that the answer is the remembered one.
  app()->ha_ErrorPen = 42;
  Pen("main.c:1:1: error: x");
  app()->ha_ErrorPen = 3;
  EXPECT_EQ(Pen("   continued"), 42);
}

TEST_F(Classifier, VbccLines) {
  UseCompiler(CT_VBCC);
  ExpectPens({
      {"warning 65 in line 5 of \"x.c\": var <y> was never used", Expect::kWarning},
      {"error 82 in line 3 of \"x.c\": unknown identifier <z>", Expect::kError},
      {">   int y;", Expect::kNormal},
      {"vc: failed returncode 10", Expect::kError},
      {"   continued", Expect::kNormal},
      {"       file 'x.c' line 3", Expect::kError},
      {"x.c:1:1: error: gcc's form", Expect::kNormal},
  });
}

TEST_F(Classifier, OtherCompilersAndMissingDataGetOnlyTheFileRule) {
  UseCompiler(CT_CUSTOM);
  ExpectPens({{"x.c:1:1: error: anything", Expect::kNormal},
              {"       file 'x.c' line 3", Expect::kError}});
  project_.hp_PluginData = nullptr;
  ExpectPens({{"x.c:1:1: error: anything", Expect::kNormal},
              {"       file 'x.c' line 3", Expect::kNormal}});
  app()->ha_CurrentProject = nullptr;
  ExpectPens({{"x.c:1:1: error: anything", Expect::kNormal}});
}

TEST_F(Classifier, MessageTypes) {
  const std::pair<const char*, uint32_t> gcc[] = {
      {"main.c:(.text+0x5): undefined reference to `foo'", vendral::MT_LINKER},
      {"main.c:12:5: warning: x", vendral::MT_COMPILER},
      {"main.c: In function 'main':", vendral::MT_COMPILER},
      {"       file 'x.c' line 5", vendral::MT_FILE},
      {"       FILE 'x.c' line 5", vendral::MT_FILE},
      {"    5 | int x", vendral::MT_COMPILER},
      {"12345 | int x", vendral::MT_COMPILER},
      {"   21 | /* cannot open */", vendral::MT_COMPILER},
      {"  next line led by blanks", vendral::MT_COMPILER},
      {"\tnext line led by a tab", vendral::MT_NONE},
      {"gcc -c x.c", vendral::MT_NONE},
      {"main.c:1: cannot open output file", vendral::MT_NONE},
  };
  for (const auto& [line, type] : gcc) EXPECT_EQ(Type(line), type) << line;

  UseCompiler(CT_VBCC);
  EXPECT_EQ(Type(">   int y;"), vendral::MT_NONE);
  EXPECT_EQ(Type("warning 65 in line 5 of \"x.c\": var <y> was never used"), vendral::MT_COMPILER);
  EXPECT_EQ(Type("any other line"), vendral::MT_COMPILER);
  EXPECT_EQ(Type("cannot open x.c"), vendral::MT_NONE);

  UseCompiler(CT_CUSTOM);
  EXPECT_EQ(Type("main.c:12:5: warning: x"), vendral::MT_NONE);
  project_.hp_PluginData = nullptr;
  EXPECT_EQ(Type("main.c:12:5: warning: x"), vendral::MT_NONE);
}

}  // namespace
