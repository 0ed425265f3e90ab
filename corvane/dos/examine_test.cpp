#include "corvane/dos/examine.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "corvane/dos/date_stamp.h"
#include "corvane/dos/dos_error.h"
#include "corvane/dos/temp_dir_for_test.h"

namespace corvane::dos {
namespace {

class ExamineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.WriteFile("file.c", "int x;\n");
    ASSERT_EQ(mkdir(dir_.Host("sub").c_str(), 0755), 0);
    ASSERT_EQ(symlink("file.c", dir_.Host("rel-link").c_str()), 0);
    ASSERT_EQ(symlink(dir_.Host("sub").c_str(), dir_.Host("dir-link").c_str()), 0);
  }

  TempDir dir_;
};

TEST_F(ExamineTest, File) {
  const timespec times[2] = {{0, UTIME_OMIT}, {1'000'000'000, 40'000'000}};
  ASSERT_EQ(utimensat(AT_FDCWD, dir_.Host("file.c").c_str(), times, 0), 0);
  ExamineData data;
  ASSERT_TRUE(ExamineObject(dir_.Amiga("file.c"), data));
  EXPECT_EQ(data.ed_Name, "file.c");
  EXPECT_EQ(data.ed_Type, ST_FILE);
  EXPECT_TRUE(data.IsFile());
  EXPECT_EQ(data.ed_FileSize, 7);
  EXPECT_TRUE(data.ed_Link.empty());
  const DateStamp expected = DateStampFromTime(1'000'000'000, 40'000'000);
  EXPECT_EQ(data.ed_Date.ds_Days, expected.ds_Days);
  EXPECT_EQ(data.ed_Date.ds_Minute, expected.ds_Minute);
  EXPECT_EQ(data.ed_Date.ds_Tick, expected.ds_Tick);
}

TEST_F(ExamineTest, DirectoryAndRoot) {
  ExamineData data;
  ASSERT_TRUE(ExamineObject(dir_.Amiga("sub"), data));
  EXPECT_EQ(data.ed_Type, ST_USERDIR);
  EXPECT_EQ(data.ed_FileSize, -1);
  EXPECT_TRUE(data.IsDir());
  ASSERT_TRUE(ExamineHostPath("/", data));
  EXPECT_EQ(data.ed_Type, ST_ROOT);
}

TEST_F(ExamineTest, LinksAreReportedAsLinks) {
  ExamineData data;
  ASSERT_TRUE(ExamineObject(dir_.Amiga("rel-link"), data));
  EXPECT_EQ(data.ed_Type, ST_SOFTLINK);
  EXPECT_TRUE(data.IsLink());
  EXPECT_EQ(data.ed_Link, dir_.Amiga("file.c"));  // relative target made absolute
  EXPECT_EQ(data.ed_FileSize, 7);

  DosLock* lock = Lock(dir_.Amiga("dir-link"), SHARED_LOCK);
  ASSERT_NE(lock, nullptr);
  ASSERT_TRUE(Examine(lock, data));
  EXPECT_EQ(data.ed_Type, ST_SOFTLINK);
  EXPECT_EQ(data.ed_Link, dir_.Amiga("sub"));
  EXPECT_EQ(data.ed_FileSize, -1);
  UnLock(lock);
}

TEST_F(ExamineTest, MissingObjects) {
  ExamineData data;
  EXPECT_FALSE(ExamineObject(dir_.Amiga("none"), data));
  EXPECT_EQ(IoErr(), ERROR_OBJECT_NOT_FOUND);
  EXPECT_EQ(Lock(dir_.Amiga("none"), SHARED_LOCK), nullptr);
  EXPECT_EQ(IoErr(), ERROR_OBJECT_NOT_FOUND);
}

TEST_F(ExamineTest, DirectoryOrderIsByName) {
  dir_.WriteFile("B", "");
  dir_.WriteFile("a", "");
  DosLock* lock = Lock(dir_.Amiga(""), SHARED_LOCK);
  ASSERT_NE(lock, nullptr);
  std::vector<ExamineData> entries(1);  // replaced, not appended to
  ASSERT_TRUE(ExamineDir(lock, entries));
  EXPECT_EQ(IoErr(), ERROR_NO_MORE_ENTRIES);
  std::vector<std::string> names;
  for (const ExamineData& entry : entries) {
    names.push_back(entry.ed_Name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"B", "a", "dir-link", "file.c", "rel-link", "sub"}));
  EXPECT_EQ(entries[2].ed_Type, ST_SOFTLINK);
  EXPECT_EQ(entries[5].ed_Type, ST_USERDIR);
  UnLock(lock);
}

TEST_F(ExamineTest, ExamineDirThroughALinkAndOnAFile) {
  dir_.WriteFile("sub/inner", "");
  DosLock* link = Lock(dir_.Amiga("dir-link"), SHARED_LOCK);
  std::vector<ExamineData> entries;
  ASSERT_TRUE(ExamineDir(link, entries));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].ed_Name, "inner");
  UnLock(link);

  DosLock* file = Lock(dir_.Amiga("file.c"), SHARED_LOCK);
  EXPECT_FALSE(ExamineDir(file, entries));
  EXPECT_EQ(IoErr(), ERROR_OBJECT_WRONG_TYPE);
  UnLock(file);
}

TEST_F(ExamineTest, LockRelations) {
  DosLock* file = Lock(dir_.Amiga("file.c"), SHARED_LOCK);
  DosLock* dir = Lock(dir_.Amiga(""), SHARED_LOCK);
  DosLock* link = Lock(dir_.Amiga("rel-link"), SHARED_LOCK);
  DosLock* sub = Lock(dir_.Amiga("sub"), SHARED_LOCK);
  ASSERT_TRUE(file && dir && link && sub);

  DosLock* parent = ParentDir(file);
  EXPECT_TRUE(SameLock(parent, dir));
  EXPECT_TRUE(SameLock(link, file));
  EXPECT_FALSE(SameLock(sub, file));
  DosLock* copy = DupLock(file);
  EXPECT_TRUE(SameLock(copy, file));

  std::string name;
  ASSERT_TRUE(NameFromLock(file, name));
  EXPECT_EQ(name, dir_.Amiga("file.c"));

  DosLock* root = LockHostPath("/", SHARED_LOCK);
  DosLock* above = ParentDir(root);
  EXPECT_EQ(above, nullptr);
  EXPECT_EQ(IoErr(), 0);
  DosLock* top = LockHostPath("/tmp", SHARED_LOCK);
  DosLock* rootAgain = ParentDir(top);
  EXPECT_TRUE(SameLock(rootAgain, root));

  for (DosLock* lock : {file, dir, link, sub, parent, copy, root, top, rootAgain}) {
    UnLock(lock);
  }
}

}  // namespace
}  // namespace corvane::dos
