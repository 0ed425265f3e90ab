#include "corvane/dos/current_dir.h"

#include <gtest/gtest.h>

#include <barrier>
#include <thread>

#include "corvane/dos/file_stream.h"
#include "corvane/dos/temp_dir_for_test.h"
#include "corvane/paths/host_path.h"

namespace corvane::dos {
namespace {

TEST(CurrentDir, AnswersTheLockGivenBefore) {
  TempDir dir;
  std::thread([&] {
    DosLock* mine = Lock(dir.Amiga(""), SHARED_LOCK);
    EXPECT_EQ(CurrentDir(mine), nullptr);  // the start directory
    EXPECT_EQ(CurrentHostDir(), dir.Path());
    EXPECT_EQ(CurrentDir(nullptr), mine);
    EXPECT_FALSE(CurrentHostDirIsSet());
    UnLock(mine);

    SetCurrentHostDir(dir.Path());  // set some other way: a new lock
    DosLock* made = CurrentDir(nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->dl_HostPath, dir.Path());
    UnLock(made);
  }).join();
}

TEST(CurrentDir, IsPerThread) {
  TempDir dir;
  ASSERT_EQ(mkdir(dir.Host("a").c_str(), 0755), 0);
  ASSERT_EQ(mkdir(dir.Host("b").c_str(), 0755), 0);
  std::barrier bothInPlace(2);
  auto worker = [&](const std::string& name) {
    DosLock* lock = Lock(dir.Amiga(name), SHARED_LOCK);
    CurrentDir(lock);
    bothInPlace.arrive_and_wait();
    DosFile* file = Open("which", MODE_NEWFILE);
    FPuts(file, name);
    Close(file);
    CurrentDir(nullptr);
    UnLock(lock);
  };
  std::thread a(worker, "a");
  std::thread b(worker, "b");
  a.join();
  b.join();
  EXPECT_EQ(dir.ReadFile("a/which"), "a");
  EXPECT_EQ(dir.ReadFile("b/which"), "b");
}

}  // namespace
}  // namespace corvane::dos
