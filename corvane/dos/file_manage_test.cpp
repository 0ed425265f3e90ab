#include "corvane/dos/file_manage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "corvane/dos/dos_error.h"
#include "corvane/dos/examine.h"
#include "corvane/dos/temp_dir_for_test.h"

namespace corvane::dos {
namespace {

TEST(DeleteFile, FilesLinksAndEmptyDirectories) {
  TempDir dir;
  dir.WriteFile("file", "x");
  ASSERT_EQ(mkdir(dir.Host("empty").c_str(), 0755), 0);
  ASSERT_EQ(mkdir(dir.Host("full").c_str(), 0755), 0);
  dir.WriteFile("full/inner", "");
  ASSERT_EQ(symlink(dir.Host("full").c_str(), dir.Host("link").c_str()), 0);

  struct Case {
    const char* name;
    bool deleted;
    int32_t ioErr;
  };
  const Case cases[] = {
      {"file", true, 0},
      {"empty", true, 0},
      {"full", false, ERROR_DIRECTORY_NOT_EMPTY},
      {"link", true, 0},  // the link, not what it points to
      {"none", false, ERROR_OBJECT_NOT_FOUND},
  };
  for (const Case& c : cases) {
    SetIoErr(0);
    EXPECT_EQ(DeleteFile(dir.Amiga(c.name)), c.deleted) << c.name;
    EXPECT_EQ(IoErr(), c.ioErr) << c.name;
    EXPECT_FALSE(c.deleted && dir.Exists(c.name)) << c.name;
  }
  EXPECT_TRUE(dir.Exists("full/inner"));
}

TEST(Rename, NeverReplaces) {
  TempDir dir;
  dir.WriteFile("a", "A");
  dir.WriteFile("b", "B");
  EXPECT_FALSE(Rename(dir.Amiga("a"), dir.Amiga("b")));
  EXPECT_EQ(IoErr(), ERROR_OBJECT_EXISTS);
  EXPECT_EQ(dir.ReadFile("b"), "B");
  EXPECT_TRUE(Rename(dir.Amiga("a"), dir.Amiga("c")));
  EXPECT_FALSE(dir.Exists("a"));
  EXPECT_EQ(dir.ReadFile("c"), "A");
  EXPECT_FALSE(Rename(dir.Amiga("a"), dir.Amiga("d")));
  EXPECT_EQ(IoErr(), ERROR_OBJECT_NOT_FOUND);
}

TEST(Rename, ChangesOnlyTheCase) {
  TempDir dir;
  dir.WriteFile("name.c", "x");
  EXPECT_TRUE(Rename(dir.Amiga("name.c"), dir.Amiga("Name.C")));
  EXPECT_FALSE(dir.Exists("name.c"));
  EXPECT_EQ(dir.ReadFile("Name.C"), "x");
}

TEST(CreateDir, AnswersAnExclusiveLock) {
  TempDir dir;
  DosLock* lock = CreateDir(dir.Amiga("new"));
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(lock->dl_Mode, EXCLUSIVE_LOCK);
  ExamineData data;
  ASSERT_TRUE(Examine(lock, data));
  EXPECT_EQ(data.ed_Type, ST_USERDIR);
  UnLock(lock);
  EXPECT_EQ(CreateDir(dir.Amiga("new")), nullptr);
  EXPECT_EQ(IoErr(), ERROR_OBJECT_EXISTS);
}

TEST(SetFileDate, IsWhatExamineReports) {
  TempDir dir;
  dir.WriteFile("f", "");
  const DateStamp date{8035, 750, 123};
  ASSERT_TRUE(SetFileDate(dir.Amiga("f"), date));
  ExamineData data;
  ASSERT_TRUE(ExamineObject(dir.Amiga("f"), data));
  EXPECT_EQ(data.ed_Date.ds_Days, date.ds_Days);
  EXPECT_EQ(data.ed_Date.ds_Minute, date.ds_Minute);
  EXPECT_EQ(data.ed_Date.ds_Tick, date.ds_Tick);
  EXPECT_FALSE(SetFileDate(dir.Amiga("none"), date));
  EXPECT_EQ(IoErr(), ERROR_OBJECT_NOT_FOUND);
}

}  // namespace
}  // namespace corvane::dos
