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
