#include "corvane/dos/file_replace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "corvane/dos/dos_error.h"
#include "corvane/dos/file_lock.h"
#include "corvane/dos/file_stream.h"
#include "corvane/dos/temp_dir_for_test.h"

namespace corvane::dos {
namespace {

// The names in the directory, hidden ones too.
std::set<std::string> Entries(const TempDir& dir, const std::string& sub = "") {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Host(sub))) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

bool Save(const std::string& name, const std::string& text) {
  DosFile* file = OpenReplacement(name);
  if (!file) return false;
  const bool written = FPuts(file, text);
  return CloseReplacement(file, written);
}

TEST(Replacement, PutsTheNewFileInPlaceAndLeavesNothingBeside) {
  TempDir dir;
  dir.WriteFile("p.qpx", "old");
  ASSERT_TRUE(Save(dir.Amiga("p.qpx"), "new"));
  EXPECT_EQ(dir.ReadFile("p.qpx"), "new");
  EXPECT_EQ(Entries(dir), std::set<std::string>{"p.qpx"});

  ASSERT_TRUE(Save(dir.Amiga("fresh.qpx"), "first"));
  EXPECT_EQ(dir.ReadFile("fresh.qpx"), "first");
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(ModeOf(dir.Host("fresh.qpx")) & 0777, 0666 & ~mask);
}

TEST(Replacement, WithoutKeepTheOldFileStays) {
  TempDir dir;
  dir.WriteFile("Makefile", "old");
  DosFile* file = OpenReplacement(dir.Amiga("Makefile"));
  ASSERT_NE(file, nullptr);
  // The new content is not visible before it is kept.
  ASSERT_TRUE(FPuts(file, "half"));
  ASSERT_TRUE(Flush(file));
  EXPECT_EQ(dir.ReadFile("Makefile"), "old");
  EXPECT_FALSE(CloseReplacement(file, false));
  EXPECT_EQ(dir.ReadFile("Makefile"), "old");
  EXPECT_EQ(Entries(dir), std::set<std::string>{"Makefile"});
}

TEST(Replacement, KeepsTheProtectionAndWritesThroughLinks) {
  TempDir dir;
  ASSERT_EQ(mkdir(dir.Host("real").c_str(), 0755), 0);
  dir.WriteFile("real/p.qpx", "old");
  ASSERT_EQ(chmod(dir.Host("real/p.qpx").c_str(), 0640), 0);
  ASSERT_EQ(symlink("real/p.qpx", dir.Host("p.qpx").c_str()), 0);
  ASSERT_EQ(symlink("p.qpx", dir.Host("again.qpx").c_str()), 0);  // a chain of two

  ASSERT_TRUE(Save(dir.Amiga("again.qpx"), "new"));
  EXPECT_TRUE(S_ISLNK(ModeOf(dir.Host("p.qpx"))));
  EXPECT_TRUE(S_ISLNK(ModeOf(dir.Host("again.qpx"))));
  EXPECT_EQ(dir.ReadFile("real/p.qpx"), "new");
  EXPECT_EQ(ModeOf(dir.Host("real/p.qpx")) & 07777, 0640u);
  EXPECT_EQ(Entries(dir, "real"), std::set<std::string>{"p.qpx"});
}

TEST(Replacement, ALinkToNothingGetsTheFileItNames) {
  TempDir dir;
  ASSERT_EQ(symlink("made.qpx", dir.Host("p.qpx").c_str()), 0);
  ASSERT_TRUE(Save(dir.Amiga("p.qpx"), "text"));
  EXPECT_TRUE(S_ISLNK(ModeOf(dir.Host("p.qpx"))));
  EXPECT_EQ(dir.ReadFile("made.qpx"), "text");
}

TEST(Replacement, RemovesWhatAKilledSaveLeftAndNothingElse) {
  TempDir dir;
  dir.WriteFile("p.qpx", "old");
  const std::string prefix = ReplacementPrefix("p.qpx");
  dir.WriteFile(prefix + "Ab3xY9", "half of a killed save");
  dir.WriteFile(prefix + "short", "not ours: the wrong length");
  dir.WriteFile("p.qpx.new", "the user's");
  dir.WriteFile(ReplacementPrefix("other.qpx") + "Ab3xY9", "another file's save");
  ASSERT_TRUE(Save(dir.Amiga("p.qpx"), "new"));
  EXPECT_EQ(Entries(dir), (std::set<std::string>{"p.qpx", prefix + "short", "p.qpx.new",
                                                 ReplacementPrefix("other.qpx") + "Ab3xY9"}));
}

TEST(Replacement, RefusesADirectoryAndAPlaceItCannotWrite) {
  TempDir dir;
  ASSERT_EQ(mkdir(dir.Host("sub").c_str(), 0755), 0);
  SetIoErr(0);
  EXPECT_EQ(OpenReplacement(dir.Amiga("sub")), nullptr);
  EXPECT_EQ(IoErr(), ERROR_OBJECT_WRONG_TYPE);
  EXPECT_EQ(OpenReplacement(dir.Amiga("missing/p.qpx")), nullptr);
  EXPECT_EQ(IoErr(), ERROR_OBJECT_NOT_FOUND);
}

// Threads stand in for processes here: each save opens the lock file anew,
// and flock tells such openings apart as it tells processes apart.
TEST(Replacement, SavesSideBySideEachLeaveAWholeFile) {
  TempDir dir;
  const std::string name = dir.Amiga("p.qpx");
  std::vector<std::string> texts;
  for (int writer = 0; writer < 4; ++writer) {
    // Larger than one write buffer, so a torn file would show.
    texts.push_back(std::string(20000, static_cast<char>('a' + writer)) + "\n");
  }
  ASSERT_TRUE(Save(name, texts[0]));
  std::atomic<bool> failed{false};
  std::vector<std::thread> writers;
  for (const std::string& text : texts) {
    writers.emplace_back([&, text] {
      for (int round = 0; round < 30; ++round) failed = failed || !Save(name, text);
    });
  }
  std::atomic<bool> done{false};
  std::set<std::string> seen;
  std::thread reader([&] {
    while (!done) seen.insert(dir.ReadFile("p.qpx"));
  });
  for (std::thread& writer : writers) writer.join();
  done = true;
  reader.join();
  EXPECT_FALSE(failed);
  for (const std::string& text : seen) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end())
        << "a reader saw " << text.size() << " bytes that no writer wrote whole";
  }
  EXPECT_EQ(Entries(dir), std::set<std::string>{"p.qpx"});
}

TEST(LockFile, RefusesASecondHolderUntilReleased) {
  TempDir dir;
  const std::string path = dir.Host(".p.qpx.build");
  LockFile first;
  ASSERT_TRUE(first.Acquire(path, false));
  first.Note("4242");
  LockFile second;
  EXPECT_FALSE(second.Acquire(path, false));
  EXPECT_EQ(errno, EWOULDBLOCK);
  EXPECT_EQ(LockFile::ReadNote(path), "4242");
  first.Release();
  EXPECT_FALSE(dir.Exists(".p.qpx.build"));
  EXPECT_TRUE(second.Acquire(path, false));
}

}  // namespace
}  // namespace corvane::dos
