#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "corvane/dos/dos_library.h"
#include "corvane/dos/temp_dir_for_test.h"
#include "corvane/host/host_library.h"
#include "corvane/paths/host_path.h"

namespace {

TEST(IsNormalPath, AVolumeThenPlainNames) {
  const std::pair<const char*, bool> cases[] = {
      {"Work:src/a.c", true},
      {"Work:", true},
      {"Work:a", true},
      {"src/a.c", false},
      {":src/a.c", false},
      {"Work:/a.c", false},
      {"Work:a//b.c", false},
      {"Work:a/", false},
      {"Work:a/../b.c", false},
      {"Work:./a.c", false},
      {"Work:a:b", false},
      {"a/Work:b", false},
      {"", false},
      {"Work:a.b/c.d", true},
  };
  for (const auto& [path, normal] : cases) EXPECT_EQ(IsNormalPath(path), normal) << path;
}

// Normal paths on one volume are told apart by their text; the disk is
// asked only where the text cannot tell.
TEST(SamePath, TextDecidesWhereItCanTheDiskElsewhere) {
  corvane::dos::TempDir dir;
  dir.WriteFile("a.c", "int a;");
  ASSERT_EQ(mkdir(dir.Host("x").c_str(), 0755), 0);
  ASSERT_EQ(symlink("a.c", dir.Host("link.c").c_str()), 0);
  corvane::dos::SetAssign("Proj", {dir.Path()});
  corvane::dos::DosLibrary dos(nullptr);
  corvane::HostLibrary host(&dos, nullptr, {});
  struct Case {
    std::string a, b;
    bool same;
  };
  const Case cases[] = {
      {"Proj:a.c", "PROJ:A.C", true},
      {"Proj:a.c", "Proj:b.c", false},
      // Another name for the same file on the same volume: a name of its own.
      {"Proj:a.c", "Proj:link.c", false},
      // Two volumes for one directory: only the disk can tell.
      {"Proj:a.c", dir.Amiga("a.c"), true},
      {"Proj:x/../a.c", "Proj:a.c", true},
      {"Proj:x//a.c", "Proj:a.c", true},
      {"Proj:missing.c", dir.Amiga("missing.c"), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(host.SamePath(c.a.c_str(), c.b.c_str()), c.same) << c.a << " / " << c.b;
  }
  corvane::dos::SetAssign("Proj", {});
}

}  // namespace
