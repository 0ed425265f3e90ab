#include "output/path_conversion.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vendral::ToAmigaPath;
using vendral::ToUnixPath;

std::string Amiga(const char* path, uint32_t size = 2048) {
  std::string out(size, 'x');
  return ToAmigaPath(nullptr, path, out.data(), size);
}

// "(null)" stands for a null answer.
std::string Unix(const char* path, uint32_t size = 2048) {
  std::string out(size, 'x');
  const char* result = ToUnixPath(nullptr, path, out.data(), size);
  return result ? result : "(null)";
}

TEST(ToAmigaPath, ConvertsMakesPaths) {
  const std::pair<const char*, const char*> cases[] = {
      {"/Work/x.c", "Work:x.c"},
      {"/SDK/include/include_h/proto/exec.h", "SDK:include/include_h/proto/exec.h"},
      {"/Work", "Work:"},
      {"/Work/", "Work:"},
      {"../x.c", "/x.c"},
      {"../../x.c", "//x.c"},
      {"./x.c", "x.c"},
      {"src/./x.c", "src/x.c"},
      {"src/../x.c", "src//x.c"},
      {"main.c", "main.c"},
      {"main.c\nrest", "main.c"},
      {"/Work/a.c\n", "Work:a.c"},
      {"", ""},
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(Amiga(path), expected) << path;
}

TEST(ToAmigaPath, CutsToTheBufferAndAnswersThePathWithoutOne) {
  EXPECT_EQ(Amiga("/Work/source.c", 8), "Work:so");
  EXPECT_EQ(Amiga("/Work/source.c", 3), "Wo");
  EXPECT_EQ(Amiga("abc", 1), "");
  const char* path = "/Work/x.c";
  EXPECT_EQ(ToAmigaPath(nullptr, path, nullptr, 100), path);
  char out[4] = "abc";
  EXPECT_EQ(ToAmigaPath(nullptr, path, out, 0), path);
  EXPECT_STREQ(out, "abc");
}

TEST(ToUnixPath, ConvertsAmigaDosPaths) {
  const std::pair<const char*, const char*> cases[] = {
      {"Makefile", "Makefile"},
      {"/Makefile", "../Makefile"},
      {"//x", "../../x"},
      {"Work:Makefile", "/Work/Makefile"},
      {"Work:src/main.c", "/Work/src/main.c"},
      {"Work:", "/Work/"},
      {"src/main.c", "src/main.c"},
      // "//" goes up from the component in front of it.
      {"a/b//c", "a/c"},
      {"b//c", "c"},
      {"Work:b//c", "/Work/c"},
      {"Work:a/b//c", "/Work/a/c"},
      {"a/b///c", "c"},
      {"a///c", "../c"},
      {"/a//b", "../b"},
      {"//a/b//c", "../../a/c"},
      {"", ""},
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(Unix(path), expected) << path;
}

TEST(ToUnixPath, LeavesTheCallersTextAlone) {
  char path[] = "Work:a/b//c";
  char out[64];
  ToUnixPath(nullptr, path, out, sizeof out);
  EXPECT_STREQ(path, "Work:a/b//c");
}

TEST(ToUnixPath, AVolumePathThatDoesNotFitGivesNoneARelativeOneIsCut) {
  EXPECT_EQ(Unix("Work:abc", 10), "/Work/abc");
  EXPECT_EQ(Unix("Work:abcd", 10), "(null)");
  EXPECT_EQ(Unix("//abcdef", 8), "../../a");
  EXPECT_EQ(Unix("x", 0), "(null)");
  EXPECT_EQ(ToUnixPath(nullptr, "x", nullptr, 10), nullptr);
}

}  // namespace
