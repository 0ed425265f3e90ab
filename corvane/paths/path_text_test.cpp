#include "corvane/paths/path_text.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane::dos {
namespace {

TEST(AddPart, Joins) {
  struct Case {
    const char* path;
    const char* name;
    const char* expected;
  };
  const Case cases[] = {
      {"Work:a", "b", "Work:a/b"},
      {"Work:", "b", "Work:b"},
      {"Work:a/", "b", "Work:a/b"},
      {"", "b", "b"},
      {"a", "b/c", "a/b/c"},
      {"a/b", "", "a/b"},
      // Absolute names replace the path; a bare ':' keeps the volume.
      {"Work:a/b", "SDK:include", "SDK:include"},
      {"Work:a/b", ":c", "Work:c"},
      {"a/b", ":c", ":c"},
      {"Work:a", "x:", "x:"},
      // Each leading '/' goes up one name.
      {"a/b/c", "/d", "a/b/d"},
      {"a/b/c", "//d", "a/d"},
      {"a/b/c", "///d", "d"},
      {"a/b", "/", "a"},
      {"a/b/", "/d", "a/d"},
      {"Work:a/b", "//x", "Work:x"},
      // Going above what path names leaves the parents in the result.
      {"Work:a", "//x", "Work:/x"},
      {"Work:", "/x", "Work:/x"},
      {"a", "//x", "/x"},
      {"", "/x", "/x"},
      {"/", "/x", "//x"},
      {"/b", "/x", "/x"},
      // "a//b" is a's parent's b, so going up from it stays in a's parent.
      {"a//b", "/x", "a//x"},
      {"Work:/b", "/x", "Work:/x"},
      // Slashes inside the name are its own business.
      {"a", "b//c", "a/b//c"},
  };
  for (const Case& c : cases) {
    std::string path = c.path;
    EXPECT_TRUE(AddPart(path, c.name, 256)) << c.path << " + " << c.name;
    EXPECT_EQ(path, c.expected) << c.path << " + " << c.name;
  }
}

TEST(AddPart, LeavesThePathAloneWhenTheResultDoesNotFit) {
  std::string path = "Work:ab";
  EXPECT_FALSE(AddPart(path, "cd", 10));  // "Work:ab/cd" and its terminator need 11
  EXPECT_EQ(path, "Work:ab");
  EXPECT_TRUE(AddPart(path, "cd", 11));
  EXPECT_EQ(path, "Work:ab/cd");
  // The size counts the result, not what is added: going up can shrink it.
  EXPECT_TRUE(AddPart(path, "//x", 8));
  EXPECT_EQ(path, "Work:x");
}

TEST(FilePartAndPathPart, Offsets) {
  struct Case {
    const char* path;
    size_t filePart;
    size_t pathPart;
  };
  const Case cases[] = {
      {"Work:a/b", 7, 6}, {"Work:b", 5, 5}, {"b", 0, 0},       {"", 0, 0},
      {"Work:", 5, 5},    {"a/b/c", 4, 3},  {"a/b/", 4, 3},    {"/b", 1, 1},
      {"//b", 2, 2},      {"a//b", 3, 3},   {"Work:/b", 6, 6},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FilePart(c.path), c.filePart) << c.path;
    EXPECT_EQ(PathPart(c.path), c.pathPart) << c.path;
  }
}

}  // namespace
}  // namespace corvane::dos
