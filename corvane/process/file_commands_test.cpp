// delete and copy in a scratch directory.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "corvane/dos/protection.h"
#include "corvane/process/runner.h"
#include "corvane/process/test_support.h"

namespace corvane::process {
namespace {

using testing::RunCaptured;
using testing::ScratchDir;

class FileCommandsTest : public ::testing::Test {
 protected:
  ScratchDir dir_;
  Runner runner_;
};

TEST_F(FileCommandsTest, DeleteListsWhatItDeletes) {
  dir_.Write("a.o", "");
  dir_.Write("B.O", "");
  dir_.Write("c.c", "");
  const auto result = RunCaptured(runner_, "delete #?.o TEST:c.c");
  EXPECT_EQ(result.rc, 0);
  EXPECT_EQ(result.out, "B.O  Deleted\na.o  Deleted\nTEST:c.c  Deleted\n");
  EXPECT_FALSE(dir_.Exists("a.o"));
  EXPECT_FALSE(dir_.Exists("B.O"));
  EXPECT_FALSE(dir_.Exists("c.c"));
}

TEST_F(FileCommandsTest, DeleteMissingObject) {
  auto result = RunCaptured(runner_, "delete nothere");
  EXPECT_EQ(result.rc, 20);
  EXPECT_EQ(result.err, "nothere: object not found\n");
  EXPECT_EQ(RunCaptured(runner_, "delete #?.none").rc, 20);

  result = RunCaptured(runner_, "delete nothere #?.none QUIET");
  EXPECT_EQ(result.rc, 0);
  EXPECT_EQ(result.out + result.err, "");
}

TEST_F(FileCommandsTest, DeleteDirectories) {
  dir_.Write("tree/sub/x", "");
  dir_.Write("tree/y", "");
  auto result = RunCaptured(runner_, "delete tree");
  EXPECT_EQ(result.rc, 20);
  EXPECT_EQ(result.err, "tree: directory not empty\n");
  EXPECT_TRUE(dir_.Exists("tree/y"));

  result = RunCaptured(runner_, "delete tree ALL QUIET");
  EXPECT_EQ(result.rc, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_FALSE(dir_.Exists("tree"));
}

TEST_F(FileCommandsTest, DeleteKeepsProtectedFilesUnlessForced) {
  dir_.Write("keep", "");
  ASSERT_TRUE(dos::SetProtection("TEST:keep", FIBF_DELETE));
  auto result = RunCaptured(runner_, "delete keep");
  EXPECT_EQ(result.rc, 20);
  EXPECT_TRUE(dir_.Exists("keep"));
  EXPECT_EQ(RunCaptured(runner_, "delete keep FORCE QUIET").rc, 0);
  EXPECT_FALSE(dir_.Exists("keep"));
}

TEST_F(FileCommandsTest, CopyFileToNameOrDirectory) {
  dir_.Write("src.txt", "content");
  dir_.Write("dest/.keep", "");
  auto result = RunCaptured(runner_, "copy src.txt TEST:new.txt");
  EXPECT_EQ(result.rc, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(dir_.Read("new.txt"), "content");

  EXPECT_EQ(RunCaptured(runner_, "copy FROM src.txt TO dest").rc, 0);
  EXPECT_EQ(dir_.Read("dest/src.txt"), "content");
  EXPECT_EQ(RunCaptured(runner_, "copy src.txt dest/").rc, 0);
}

TEST_F(FileCommandsTest, CopyFailures) {
  auto result = RunCaptured(runner_, "copy prog SYS:C/");
  EXPECT_EQ(result.rc, 20);
  EXPECT_EQ(result.err, "prog: object not found\n");

  dir_.Write("same", "kept");
  EXPECT_EQ(RunCaptured(runner_, "copy same TEST:same").rc, 20);
  EXPECT_EQ(dir_.Read("same"), "kept");

  EXPECT_EQ(RunCaptured(runner_, "copy same nodir/").rc, 20);
  EXPECT_EQ(RunCaptured(runner_, "copy same").rc, 10);
}

TEST_F(FileCommandsTest, CopyCloneKeepsDates) {
  dir_.Write("old", "x");
  const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, (dir_ / "old").c_str(), old, 0), 0);
  ASSERT_EQ(RunCaptured(runner_, "copy old cloned CLONE").rc, 0);
  ASSERT_EQ(RunCaptured(runner_, "copy old plain").rc, 0);
  struct stat cloned {
  }, plain{};
  ASSERT_EQ(stat((dir_ / "cloned").c_str(), &cloned), 0);
  ASSERT_EQ(stat((dir_ / "plain").c_str(), &plain), 0);
  EXPECT_EQ(cloned.st_mtim.tv_sec, 1000000000);
  EXPECT_NE(plain.st_mtim.tv_sec, 1000000000);
}

TEST_F(FileCommandsTest, CopyDirectories) {
  dir_.Write("src/a", "A");
  dir_.Write("src/sub/b", "B");
  auto result = RunCaptured(runner_, "copy src flat");
  EXPECT_EQ(result.rc, 0);
  EXPECT_EQ(dir_.Read("flat/a"), "A");
  EXPECT_FALSE(dir_.Exists("flat/sub"));

  result = RunCaptured(runner_, "copy src deep ALL");
  EXPECT_EQ(result.rc, 0);
  EXPECT_EQ(result.out, "src/a..copied\nsrc/sub/b..copied\n");
  EXPECT_EQ(dir_.Read("deep/sub/b"), "B");

  // Into a directory of its own source: the copy must not copy itself.
  EXPECT_EQ(RunCaptured(runner_, "copy src src/inner ALL QUIET").rc, 0);
  EXPECT_EQ(dir_.Read("src/inner/sub/b"), "B");
  EXPECT_FALSE(dir_.Exists("src/inner/inner"));
}

TEST_F(FileCommandsTest, CopyPatternIntoDirectory) {
  dir_.Write("x.c", "1");
  dir_.Write("y.c", "2");
  dir_.Write("z.h", "3");
  dir_.Write("out/.keep", "");
  const auto result = RunCaptured(runner_, "copy #?.c out");
  EXPECT_EQ(result.rc, 0);
  EXPECT_EQ(result.out, "x.c..copied\ny.c..copied\n");
  EXPECT_EQ(dir_.Read("out/y.c"), "2");
  EXPECT_FALSE(dir_.Exists("out/z.h"));
}

}  // namespace
}  // namespace corvane::process
