#include "corvane/dos/file_stream.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "corvane/dos/dos_error.h"
#include "corvane/dos/temp_dir_for_test.h"

namespace corvane::dos {
namespace {

// A line that exactly fills the read-ahead, one far longer than it, and a
// last line without a newline.
std::string Text() {
  return std::string(kReadAheadSize - 1, 'a') + "\n" + "short\n" + "\n" +
         std::string(3 * kReadAheadSize + 7, 'b') + "\n" + "tail";
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
    lines.push_back(text.substr(start, end - start));
    start = end;
  }
  return lines;
}

std::vector<std::string> ReadLines(DosFile* file, uint32_t size) {
  std::vector<std::string> lines;
  std::vector<char> buffer(size);
  while (char* line = FGets(file, buffer.data(), size)) {
    lines.emplace_back(line);
  }
  return lines;
}

TEST(FGets, ReadsLinesAcrossTheReadAhead) {
  TempDir dir;
  dir.WriteFile("text", Text());
  DosFile* file = Open(dir.Amiga("text"), MODE_OLDFILE);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(ReadLines(file, 8 * kReadAheadSize), Lines(Text()));
  EXPECT_EQ(IoErr(), 0);  // the end, not an error
  EXPECT_TRUE(Close(file));
}

TEST(FGets, SplitsLinesLongerThanTheBuffer) {
  TempDir dir;
  dir.WriteFile("text", Text());
  for (uint32_t size : {2u, 10u, static_cast<uint32_t>(kReadAheadSize)}) {
    DosFile* file = Open(dir.Amiga("text"), MODE_OLDFILE);
    ASSERT_NE(file, nullptr);
    std::string joined;
    for (const std::string& piece : ReadLines(file, size)) {
      EXPECT_TRUE(piece.size() == size - 1 || piece.back() == '\n' || piece == "tail")
          << "size " << size;
      joined += piece;
    }
    EXPECT_EQ(joined, Text()) << "size " << size;
    Close(file);
  }
}

TEST(FGets, ReadsLinesFromAPipeWrittenInPieces) {
  DosFile* reader = nullptr;
  DosFile* writer = nullptr;
  ASSERT_TRUE(CreatePipe(&reader, &writer));
  std::thread feeder([writer] {
    const std::string text = Text();
    for (size_t at = 0; at < text.size(); at += 1000) {
      Write(writer, text.data() + at,
            static_cast<int32_t>(std::min<size_t>(1000, text.size() - at)));
      Flush(writer);
    }
    Close(writer);
  });
  EXPECT_EQ(ReadLines(reader, 8 * kReadAheadSize), Lines(Text()));
  feeder.join();
  Close(reader);
}

TEST(FileStream, ReadTakesOverWhereFGetsStopped) {
  TempDir dir;
  dir.WriteFile("text", "first\nsecond\nthird");
  DosFile* file = Open(dir.Amiga("text"), MODE_OLDFILE);
  char line[64];
  ASSERT_NE(FGets(file, line, sizeof line), nullptr);
  char rest[64] = {};
  EXPECT_EQ(Read(file, rest, sizeof rest), 12);
  EXPECT_STREQ(rest, "second\nthird");
  EXPECT_EQ(Read(file, rest, sizeof rest), 0);
  Close(file);
}

TEST(FileStream, WriteAfterFGetsLandsAfterTheLine) {
  TempDir dir;
  dir.WriteFile("text", "aaa\nbbb\n");
  DosFile* file = Open(dir.Amiga("text"), MODE_OLDFILE);
  char line[64];
  ASSERT_NE(FGets(file, line, sizeof line), nullptr);
  EXPECT_TRUE(FPuts(file, "XYZ"));
  EXPECT_TRUE(Close(file));
  EXPECT_EQ(dir.ReadFile("text"), "aaa\nXYZ\n");
}

TEST(FileStream, WritesAreBufferedUntilFlush) {
  TempDir dir;
  DosFile* file = Open(dir.Amiga("out"), MODE_NEWFILE);
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(FPuts(file, "hello"));
  EXPECT_EQ(dir.ReadFile("out"), "");
  EXPECT_TRUE(Flush(file));
  EXPECT_EQ(dir.ReadFile("out"), "hello");
  const std::string big(2 * kWriteBufferSize, 'x');
  EXPECT_EQ(Write(file, big.data(), static_cast<int32_t>(big.size())),
            static_cast<int32_t>(big.size()));
  EXPECT_TRUE(Close(file));
  EXPECT_EQ(dir.ReadFile("out"), "hello" + big);
}

TEST(FileStream, OpenModes) {
  struct Case {
    int32_t mode;
    bool exists;
    bool opens;
    const char* after;  // content after writing "xy" at the start
  };
  const Case cases[] = {
      {MODE_OLDFILE, true, true, "xyd"},   {MODE_OLDFILE, false, false, nullptr},
      {MODE_NEWFILE, true, true, "xy"},    {MODE_NEWFILE, false, true, "xy"},
      {MODE_READWRITE, true, true, "xyd"}, {MODE_READWRITE, false, true, "xy"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    if (c.exists) {
      dir.WriteFile("f", "old");
    }
    DosFile* file = Open(dir.Amiga("f"), c.mode);
    ASSERT_EQ(file != nullptr, c.opens) << "mode " << c.mode << " exists " << c.exists;
    if (file == nullptr) {
      EXPECT_EQ(IoErr(), ERROR_OBJECT_NOT_FOUND);
      EXPECT_FALSE(dir.Exists("f"));
      continue;
    }
    EXPECT_EQ(Write(file, "xy", 2), 2);
    EXPECT_TRUE(Close(file));
    EXPECT_EQ(dir.ReadFile("f"), c.after) << "mode " << c.mode << " exists " << c.exists;
  }
}

TEST(FileStream, OpenRefusesDirectoriesAndUnknownModes) {
  TempDir dir;
  ASSERT_EQ(mkdir(dir.Host("sub").c_str(), 0755), 0);
  EXPECT_EQ(Open(dir.Amiga("sub"), MODE_OLDFILE), nullptr);
  EXPECT_EQ(IoErr(), ERROR_OBJECT_WRONG_TYPE);
  EXPECT_EQ(Open(dir.Amiga("new"), 42), nullptr);
  EXPECT_FALSE(dir.Exists("new"));
}

TEST(FileStream, OldFileFallsBackToReadOnly) {
  if (geteuid() == 0) {
    GTEST_SKIP() << "root may write anything";
  }
  TempDir dir;
  dir.WriteFile("f", "text");
  ASSERT_EQ(chmod(dir.Host("f").c_str(), 0444), 0);
  DosFile* file = Open(dir.Amiga("f"), MODE_OLDFILE);
  ASSERT_NE(file, nullptr);
  char buffer[8] = {};
  EXPECT_EQ(Read(file, buffer, 4), 4);
  EXPECT_EQ(Write(file, "x", 1), 1);  // buffered; the error comes with the flush
  EXPECT_FALSE(Close(file));
  EXPECT_EQ(IoErr(), ERROR_WRITE_PROTECTED);
  EXPECT_EQ(Open(dir.Amiga("f"), MODE_NEWFILE), nullptr);
  EXPECT_EQ(IoErr(), ERROR_WRITE_PROTECTED);
}

TEST(FileStream, SeekAnswersTheOldPosition) {
  TempDir dir;
  dir.WriteFile("f", "0123456789");
  DosFile* file = Open(dir.Amiga("f"), MODE_OLDFILE);
  char buffer[4] = {};
  ASSERT_EQ(Read(file, buffer, 3), 3);
  EXPECT_EQ(Seek(file, 0, OFFSET_END), 3);  // read-ahead does not count
  EXPECT_EQ(Seek(file, 0, OFFSET_BEGINNING), 10);
  EXPECT_EQ(Seek(file, 4, OFFSET_CURRENT), 0);
  ASSERT_EQ(Read(file, buffer, 2), 2);
  EXPECT_EQ(std::string(buffer, 2), "45");
  EXPECT_EQ(Seek(file, 11, OFFSET_BEGINNING), -1);
  EXPECT_EQ(IoErr(), ERROR_SEEK_ERROR);
  EXPECT_EQ(Seek(file, -1, OFFSET_BEGINNING), -1);
  EXPECT_EQ(Seek(file, 0, OFFSET_CURRENT), 6);
  EXPECT_TRUE(FPuts(file, "ab"));
  EXPECT_EQ(Seek(file, 0, OFFSET_CURRENT), 8);  // flushed first
  Close(file);
  EXPECT_EQ(dir.ReadFile("f"), "012345ab89");
}

TEST(FileStream, PipeEnds) {
  DosFile* reader = nullptr;
  DosFile* writer = nullptr;
  ASSERT_TRUE(CreatePipe(&reader, &writer));
  EXPECT_NE(fcntl(reader->df_Fd, F_GETFD) & FD_CLOEXEC, 0);
  EXPECT_EQ(BytesWaiting(reader), 0);
  EXPECT_TRUE(FPuts(writer, "hello"));
  EXPECT_EQ(BytesWaiting(reader), 0);  // still in the write buffer
  EXPECT_TRUE(Flush(writer));
  EXPECT_EQ(BytesWaiting(reader), 5);
  char buffer[8] = {};
  EXPECT_EQ(Read(reader, buffer, 2), 2);
  EXPECT_EQ(BytesWaiting(reader), 3);     // the rest sits in the read-ahead
  EXPECT_EQ(Read(reader, buffer, 8), 3);  // answers what there is
  EXPECT_EQ(Seek(reader, 0, OFFSET_BEGINNING), -1);
  EXPECT_TRUE(Close(writer));
  EXPECT_EQ(Read(reader, buffer, 8), 0);
  EXPECT_TRUE(Close(reader));
}

TEST(FileStream, SpecialNames) {
  DosFile* nil = Open("nil:", MODE_NEWFILE);
  ASSERT_NE(nil, nullptr);
  EXPECT_TRUE(FPuts(nil, "gone"));
  char buffer[8];
  EXPECT_EQ(FGets(nil, buffer, sizeof buffer), nullptr);
  EXPECT_TRUE(Close(nil));

  for (const char* name : {"*", "CONSOLE:"}) {
    DosFile* in = Open(name, MODE_OLDFILE);
    DosFile* out = Open(name, MODE_NEWFILE);
    ASSERT_NE(in, nullptr);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(in->df_Fd, STDIN_FILENO);
    EXPECT_EQ(out->df_Fd, STDOUT_FILENO);
    EXPECT_TRUE(Close(in));
    EXPECT_TRUE(Close(out));
    EXPECT_NE(fcntl(STDOUT_FILENO, F_GETFD), -1) << "stdout was closed";
  }
}

}  // namespace
}  // namespace corvane::dos
