#include "corvane/paths/host_path.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <latch>
#include <string>
#include <thread>

namespace corvane::dos {
namespace {

namespace fs = std::filesystem;

std::string ProcessDir() {
  return fs::current_path().string();
}

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), ::toupper);
  return text;
}

// A small tree under /tmp whose names differ from the AmigaDOS paths used
// on it only in case.
class HostPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/corvane_paths_XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    root_ = name;
    for (const char* dir : {"Src/Util", "include", "A", "B"}) fs::create_directories(At(dir));
    for (const char* file : {"Src/Main.c", "include/x.h", "A/only_a.h", "A/both.h", "B/only_b.h",
                             "B/both.h", "B/Upper.H"})
      std::ofstream(At(file)) << "x";
  }

  void TearDown() override {
    SetCurrentHostDir("");
    ClearAssigns();
    fs::remove_all(root_);
  }

  std::string At(const std::string& relative) const {
    return relative.empty() ? root_ : root_ + "/" + relative;
  }

  std::string root_;
};

struct MappingCase {
  std::string amigaPath;
  std::string hostPath;
};

void ExpectMappings(const std::vector<MappingCase>& cases) {
  for (const MappingCase& c : cases) EXPECT_EQ(ToHostPath(c.amigaPath), c.hostPath) << c.amigaPath;
}

TEST_F(HostPathTest, LatinOneNamesFindTheirUtf8Spelling) {
  // "\303\234bung/Demo.\302\266" is "Übung/Demo.¶" in UTF-8, as names are stored here.
  fs::create_directories(At("\303\234bung"));
  std::ofstream(At("\303\234bung/Demo.\302\266")) << "x";
  std::ofstream(At("Src/Latin.\266")) << "x";  // one stored in Latin-1 stays as it is
  SetAssign("Proj", {root_});
  ExpectMappings({
      {"Proj:\334bung/Demo.\266", At("\303\234bung/Demo.\302\266")},
      // ASCII letters still ignore case.
      {"Proj:\334BUNG/demo.\266", At("\303\234bung/Demo.\302\266")},
      {"Proj:Src/Latin.\266", At("Src/Latin.\266")},
      {"Proj:\334bung/Other.\266", At("\303\234bung/Other.\266")},
  });
}

TEST_F(HostPathTest, ThroughAnAssign) {
  SetAssign("Proj", {root_});
  ExpectMappings({
      {"Proj:Src/Main.c", At("Src/Main.c")},
      {"proj:src/main.C", At("Src/Main.c")},
      {"PROJ:", root_},
      {"Proj:Src/", At("Src")},
      // Missing names stay as written, existing ones before them do not.
      {"Proj:src/missing/Thing.c", At("Src/missing/Thing.c")},
      // "//" is the parent, and back among existing entries case is fixed again.
      {"Proj:src/Missing//main.c", At("Src/Main.c")},
      {"Proj:Src//include/X.h", At("include/x.h")},
      {"Proj:Src/Util/../Main.c", At("Src/Main.c")},
      {"Proj:Src/./Main.c", At("Src/Main.c")},
      {"Proj:/", fs::path(root_).parent_path().string()},
  });
}

TEST_F(HostPathTest, VolumesThatAreNoAssigns) {
  const std::string base = fs::path(root_).filename().string();
  ExpectMappings({
      {"NoSuchVolume4711:src/x.c", "/NoSuchVolume4711/src/x.c"},
      {"NoSuchVolume4711:", "/NoSuchVolume4711"},
      {"TMP:" + Upper(base) + "/src/main.c", At("Src/Main.c")},
  });
}

TEST_F(HostPathTest, RelativeToTheThreadsCurrentDirectory) {
  SetCurrentHostDir(At("Src"));
  ExpectMappings({
      {"Main.c", At("Src/Main.c")},
      {"", At("Src")},
      {"util", At("Src/Util")},
      {"/include/X.H", At("include/x.h")},
      {"//", fs::path(root_).parent_path().string()},
      // ':' is the top directory of the current one.
      {":", "/tmp"},
      {":corvane-no-such-entry", "/tmp/corvane-no-such-entry"},
  });
}

TEST_F(HostPathTest, MultiDirectoryAssignTakesTheFirstThatHoldsTheObject) {
  SetAssign("Inc", {At("A"), At("B")});
  ExpectMappings({
      {"Inc:only_a.h", At("A/only_a.h")},
      {"Inc:only_b.h", At("B/only_b.h")},
      {"Inc:both.h", At("A/both.h")},
      {"Inc:upper.h", At("B/Upper.H")},
      {"Inc:none.h", At("A/none.h")},
      {"Inc:", At("A")},
  });
}

TEST(ToAmigaDosPath, VolumeForm) {
  struct Case {
    const char* hostPath;
    const char* amigaPath;
  };
  const Case cases[] = {
      {"/a/b/c", "a:b/c"},
      {"/a", "a:"},
      {"/a/", "a:"},
      {"//a//b/", "a:b"},
      {"/a/./b/../c", "a:c"},
      {"/", ":"},
      {"x/y", "x/y"},
      {"./x//y/", "x/y"},
      {"../x", "/x"},
      {"../../x", "//x"},
      {"a/../../x", "/x"},
      {"a/..", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ToAmigaDosPath(c.hostPath), c.amigaPath) << c.hostPath;
}

TEST_F(HostPathTest, PreferringAssigns) {
  SetAssign("Proj", {root_});
  SetAssign("Source", {"/nowhere", At("Src")});
  const std::string base = fs::path(root_).filename().string();
  EXPECT_EQ(ToAmigaDosPathPreferAssign(At("Src/Main.c")), "Source:Main.c");
  EXPECT_EQ(ToAmigaDosPathPreferAssign(At("include/x.h")), "Proj:include/x.h");
  EXPECT_EQ(ToAmigaDosPathPreferAssign(root_ + "/"), "Proj:");
  EXPECT_EQ(ToAmigaDosPathPreferAssign(root_ + "x/y"), "tmp:" + base + "x/y");
  EXPECT_EQ(ToAmigaDosPathPreferAssign("/usr/include"), "usr:include");
  EXPECT_EQ(ToAmigaDosPathPreferAssign("a/b"), "a/b");
  EXPECT_EQ(ToAmigaDosPath(At("Src/Main.c")), "tmp:" + base + "/Src/Main.c");
}

TEST_F(HostPathTest, RoundTrips) {
  SetAssign("Proj", {root_});
  for (const char* relative : {"Src/Main.c", "Src/Util", "B/Upper.H", ""}) {
    EXPECT_EQ(ToHostPath(ToAmigaDosPath(At(relative))), At(relative));
    EXPECT_EQ(ToHostPath(ToAmigaDosPathPreferAssign(At(relative))), At(relative));
  }
}

TEST_F(HostPathTest, AssignTable) {
  SetAssign("Work", {"/w/", "//x//y"});
  EXPECT_EQ(GetAssign("WORK"), (std::vector<std::string>{"/w", "/x/y"}));
  EXPECT_EQ(GetAssign("work:"), (std::vector<std::string>{"/w", "/x/y"}));
  EXPECT_TRUE(GetAssign("Wor").empty());

  SetCurrentHostDir(root_);
  SetAssign("Rel", {"Src"});
  EXPECT_EQ(GetAssign("Rel"), std::vector<std::string>{At("Src")});

  SetAssign("WORK", {});
  EXPECT_TRUE(GetAssign("Work").empty());
  ClearAssigns();
  EXPECT_TRUE(GetAssign("Rel").empty());
}

TEST_F(HostPathTest, CurrentDirectoryIsSetPerThread) {
  EXPECT_FALSE(CurrentHostDirIsSet());
  EXPECT_EQ(CurrentHostDir(), ProcessDir());
  SetCurrentHostDir(root_);
  SetCurrentHostDir("Src/");  // relative to the one before
  EXPECT_TRUE(CurrentHostDirIsSet());
  EXPECT_EQ(CurrentHostDir(), At("Src"));

  // Both threads have set theirs before either maps a path.
  std::latch bothSet(2);
  std::string inA, inB, fresh;
  bool freshIsSet = true;
  std::thread a([&] {
    SetCurrentHostDir(At("A"));
    bothSet.arrive_and_wait();
    inA = ToHostPath("both.h");
  });
  std::thread b([&] {
    SetCurrentHostDir(At("B"));
    bothSet.arrive_and_wait();
    inB = ToHostPath("both.h");
  });
  std::thread c([&] {
    freshIsSet = CurrentHostDirIsSet();
    fresh = CurrentHostDir();
  });
  a.join();
  b.join();
  c.join();
  EXPECT_EQ(inA, At("A/both.h"));
  EXPECT_EQ(inB, At("B/both.h"));
  EXPECT_FALSE(freshIsSet);
  EXPECT_EQ(fresh, ProcessDir());
  EXPECT_EQ(CurrentHostDir(), At("Src"));

  SetCurrentHostDir("");
  EXPECT_FALSE(CurrentHostDirIsSet());
}

}  // namespace
}  // namespace corvane::dos
