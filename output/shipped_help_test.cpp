// The error-help file shipped with the host, against the messages it is
// written for: a pattern typo or an entry shadowed by an earlier, more
// general one shows here.
#include <gtest/gtest.h>

#include "corvane/paths/host_path.h"
#include "output/output_fixture.h"

namespace {

class ShippedHelp : public outputtest::OutputFixture {
 protected:
  void SetUp() override {
    OutputFixture::SetUp();
    const std::string path =
        corvane::dos::ToAmigaDosPath(std::string(VENDRAL_SOURCE_DIR) + "/data/Vendral_Errors.lex");
    ASSERT_TRUE(host().host().LoadLexFile(&help_, path.c_str()));
  }

  // The help the line gets begins with start.
  ::testing::AssertionResult HelpBegins(const std::string& line, const std::string& start) {
    const char* help = main()->FindErrorHelp(main(), line.c_str(), &project_, &help_);
    const std::string text = help ? help : "(none)";
    if (text.rfind(start, 0) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << line << "\n  gets: " << text;
  }

  ErrorHelpList help_;
};

TEST_F(ShippedHelp, CommonGccMessagesGetTheirOwnHelp) {
  const std::pair<const char*, const char*> cases[] = {
      {"a.c:6:5: warning: implicit declaration of function 'compute' "
       "[-Wimplicit-function-declaration]",
       "The function is called before"},
      {"a.c:6:5: warning: incompatible implicit declaration of built-in function 'printf'",
       "A standard library function is"},
      {"a.c:(.text+0x3a): undefined reference to `compute'", "The linker found a call to, or"},
      {"/usr/bin/ld: b.o:(.data+0x0): multiple definition of `x'; a.o:(.data+0x0): first "
       "defined here",
       "The same function or variable "},
      {"a.c:3:10: fatal error: nothere.h: No such file or directory",
       "An included header could not b"},
      {"a.c:3:10: fatal error: sys/nothere.hpp: No such file or directory",
       "An included header could not b"},
      {"a.c:6:26: error: expected ';' before '}' token", "A semicolon is missing, usuall"},
      {"a.c:6:26: error: expected \xE2\x80\x98;\xE2\x80\x99 before \xE2\x80\x98}\xE2\x80\x99 "
       "token",
       "A semicolon is missing, usuall"},
      {"a.c:12:5: error: 'totl' undeclared (first use in this function); did you mean 'total'?",
       "A name is used that has not be"},
      {"a.c:4:5: error: conflicting types for 'area'; have 'int(long int,  int)'",
       "Two declarations of the same f"},
      {"a.c:15:19: warning: initialization of 'long int *' from incompatible pointer type "
       "'struct Node *' [-Wincompatible-pointer-types]",
       "A pointer of one type is used "},
      {"a.c:14:18: warning: initialization discards 'const' qualifier from pointer target type",
       "A pointer to constant data is "},
      {"a.c:7:14: warning: format '%d' expects argument of type 'int', but argument 2 has type "
       "'long int' [-Wformat=]",
       "The printf or scanf format doe"},
      {"a.c:7:11: warning: comparison of integer expressions of different signedness: 'int' and "
       "'unsigned int' [-Wsign-compare]",
       "A signed and an unsigned value"},
      {"a.c:5:1: warning: control reaches end of non-void function [-Wreturn-type]",
       "The function is declared to re"},
      {"a.c:12:5: warning: 'value' is used uninitialized [-Wuninitialized]",
       "A local variable is read befor"},
      {"a.c:5:9: warning: unused variable 'unused' [-Wunused-variable]",
       "A local variable is declared b"},
      {"a.c:4:13: warning: variable 'x' set but not used [-Wunused-but-set-variable]",
       "A variable is given a value th"},
      {"collect2: error: ld returned 1 exit status", "Linking failed. The linker's o"},
      {"make: *** No rule to make target 'x.c', needed by 'x.o'.  Stop.",
       "make needs a file that does no"},
      {"make: *** [Makefile:6: prog] Error 1", "make stopped because a command"},
      {"a.c:1:1: error: something nobody wrote help for", "(none)"},
  };
  for (const auto& [line, help] : cases) EXPECT_TRUE(HelpBegins(line, help));
}

TEST_F(ShippedHelp, VbccMessagesGetVbccHelp) {
  UseCompiler(CT_VBCC);
  EXPECT_TRUE(HelpBegins("warning 161 in line 5 of \"x.c\": implicit declaration of function <f>",
                         "The function is called before"));
  EXPECT_TRUE(HelpBegins("warning 65 in line 5 of \"x.c\": var <y> was never used",
                         "A local variable is never used"));
  EXPECT_TRUE(HelpBegins("error 82 in line 3 of \"x.c\": unknown identifier <z>",
                         "A name is used that has not be"));
}

}  // namespace
