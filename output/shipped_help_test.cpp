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
      {"make[1]: *** [sub.mk:6: all] Error 2", "make stopped because a command"},
      {"Makefile:3: *** missing separator.  Stop.", "make found a line it cannot re"},
      {"a.c:1:1: error: something nobody wrote help for", "(none)"},
  };
  for (const auto& [line, help] : cases) EXPECT_TRUE(HelpBegins(line, help));
}

// Texts that merely contain the words of a help pattern get no help meant
// for another message.
TEST_F(ShippedHelp, PatternsDoNotReachOtherMessages) {
  const std::pair<const char*, const char*> cases[] = {
      {"a.c:3:8: error: missing terminating ' character", "A string or character constan"},
      {"a.c:3:8: warning: missing terminating \" character", "A string or character constan"},
      {"a.c:9:5: warning: 'strlen' argument missing terminating nul [-Wstringop-overread]",
       "(none)"},
      {"a.c:4:5: error: redeclaration of 'x' with no linkage", "The same name is defined twic"},
      {"a.c:4:5: error: redefinition of 'f'", "The same name is defined twic"},
      {"a.c:4:6: warning: 'copy' attribute ignored on a redeclaration of the referenced symbol "
       "[-Wattributes]",
       "(none)"},
  };
  for (const auto& [line, help] : cases) EXPECT_TRUE(HelpBegins(line, help));
}

// gcc's frequent errors, in C and C++, in the wording of gcc 12.
TEST_F(ShippedHelp, FrequentErrorsHaveHelp) {
  const std::pair<const char*, const char*> cases[] = {
      {"a.c:5:12: error: expected expression before ')' token", "An expression is missing wher"},
      {"a.c:26:5: error: break statement not within loop or switch",
       "break only leaves a loop or a"},
      {"a.c:5:13: error: array type has incomplete element type 'struct Node'",
       "An array is declared whose ele"},
      {"a.c:18:12: error: assignment of read-only variable 'failed'",
       "Something declared const is c"},
      {"a.c:18:12: error: assignment of read-only location '*p'", "Something declared const is c"},
      {"a.c:11:10: error: two or more data types in declaration specifiers",
       "A declaration names more than "},
      {"a.c:9:15: error: initializer element is not constant", "A global or static variable is"},
      {"a.c:15:17: error: invalid storage class for function 'helper'",
       "A function inside another func"},
      {"a.c:10:7: warning: duplicate 'const' declaration specifier "
       "[-Wduplicate-decl-specifier]",
       "The same qualifier is written "},
      {"a.c:10:7: warning: duplicate \xE2\x80\x98volatile\xE2\x80\x99 declaration specifier",
       "The same qualifier is written "},
      {"a.c:3:1: error: duplicate case value", "(none)"},
      {"a.c:17:9: warning: label 'defualt' defined but not used [-Wunused-label]",
       "A label is defined that no got"},
      {"a.c:4:13: warning: 'helper' defined but not used [-Wunused-function]",
       "A static function or variable "},
      {"a.c:7:5: error: variably modified 'sizes' at file scope", "An array outside every functi"},
      {"a.c:20:5: error: jump into scope of identifier with variably modified type",
       "A goto or a switch case jumps "},
      {"a.cpp:22:9: error: no matching function for call to 'draw(double, const char [2], int)'",
       "No function of that name accep"},
      {"a.cpp:(.text+0x1c): undefined reference to `vtable for Shape'",
       "A class with virtual functions"},
      {"/usr/bin/ld: a.o: in function `Shape::Shape()': undefined reference to 'vtable for Shape'",
       "A class with virtual functions"},
      {"a.cpp:23:14: error: invalid conversion from 'int' to 'int*' [-fpermissive]",
       "C++ does not convert between t"},
      {"a.cpp:28:32: error: 'missing' is not a member of 'Shape'",
       "The class or namespace named b"},
      {"a.cpp:28:12: error: 'undeclared' was not declared in this scope",
       "A name is used that C++ cannot"},
      {"a.cpp:21:13: error: use of deleted function 'Box::Box(const Box&)'",
       "The code calls a function that"},
  };
  for (const auto& [line, help] : cases) EXPECT_TRUE(HelpBegins(line, help));
}

// The echo of a source line is the user's text: a comment that quotes a
// message gets no help.
TEST_F(ShippedHelp, SourceEchoGetsNone) {
  for (const char* line :
       {"   21 |   x = 1; /* unused variable */", "12345 |   /* undefined reference to foo */",
        "      |   ^~~ implicit declaration of function"}) {
    EXPECT_EQ(main()->FindErrorHelp(main(), line, &project_, &help_), nullptr) << line;
  }
}

// The host's compiled form answers as trying every pattern in turn does,
// on every line gcc writes for the test sources.
TEST_F(ShippedHelp, TheCompiledFormAgreesWithTheWalk) {
  ASSERT_TRUE(help_.compiled && help_.compiled->Covers(help_));
  const ErrorHelpList walked = help_;  // a copy: not covered, so walked
  std::vector<std::string> lines;
  for (const char* source : {"qualifiers.c", "formats.c", "implicit.c", "syntax.c", "pointers.c"}) {
    const std::string command = std::string("cd '") + VENDRAL_SOURCE_DIR +
                                "/output/testdata' && gcc -Wall -Wextra -Iinc -c -o /dev/null " +
                                source + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char line[2048];
    while (std::fgets(line, sizeof line, pipe)) lines.push_back(line);
    pclose(pipe);
  }
  size_t withHelp = 0;
  for (std::string line : lines) {
    while (!line.empty() && static_cast<unsigned char>(line.back()) < 0x21) line.pop_back();
    const char* compiled = main()->FindErrorHelp(main(), line.c_str(), &project_, &help_);
    const char* walkedHelp = main()->FindErrorHelp(main(), line.c_str(), &project_, &walked);
    EXPECT_EQ(compiled ? std::string(compiled) : "", walkedHelp ? std::string(walkedHelp) : "")
        << line;
    withHelp += compiled != nullptr;
  }
  EXPECT_GT(withHelp, 20u);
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
