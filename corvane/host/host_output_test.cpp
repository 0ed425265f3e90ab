#include <gtest/gtest.h>

#include "corvane/host/host_library.h"

namespace {

TEST(IsLinkerError, TellsLinkerMessagesFromLinesThatQuoteTheWords) {
  corvane::HostLibrary host(nullptr, nullptr, {});
  const std::pair<const char*, bool> cases[] = {
      // GNU ld 2.40 as gcc runs it, without and with debug information.
      {"a.c:(.text+0x5): undefined reference to `foo'", true},
      {"/tmp/a.c:3: undefined reference to `foo'", true},
      {"/usr/bin/ld: /tmp/ccj1gYfS.o:(.data+0x0): multiple definition of `x'; "
       "/tmp/ccTFZaVQ.o:(.data+0x0): first defined here",
       true},
      {"/usr/bin/ld: /tmp/ccgoFEIE.o:/tmp/b.c:1: multiple definition of `x'; "
       "/tmp/cc4D1NUj.o:/tmp/a.c:2: first defined here",
       true},
      {"/usr/bin/ld: a.o: undefined reference to symbol 'sqrt@@GLIBC_2.2.5'", true},
      {"<artificial>:(.text.startup+0x5): undefined reference to `foo'", true},
      {"(.text+0x14): undefined reference to `foo'", true},
      // Older ld, as the SDK's.
      {"main.o(.text+0x18):main.c: undefined reference to `foo'", true},
      {"main.c:5: undefined reference to `Foo::bar(int)'", true},
      {"a.c:(.text+0x5): undefined reference to \xE2\x80\x98"
       "foo\xE2\x80\x99",
       true},
      // Not linker messages.
      {"/usr/bin/ld: a.o: in function `main':", false},
      {"a.c:(.text+0x5): warning: undefined reference to `foo'", false},
      {"main.c:3:5: error: #error undefined reference to `x'", false},
      {"main.c:3:5: warning: multiple definition of `x' [-Wfoo]", false},
      {"    4 |   puts(\"x: undefined reference to `y'\");", false},
      {"\tundefined reference to `y'", false},
      {"Error: undefined reference to `y'", false},
      {"echo undefined reference to foo", false},
      {"a.c:(.text+0x5): undefined reference to foo", false},
      {"undefined reference to `x'", false},
      {"", false},
  };
  for (const auto& [line, expected] : cases) EXPECT_EQ(host.IsLinkerError(line), expected) << line;
  EXPECT_FALSE(host.IsLinkerError(nullptr));
}

}  // namespace
