#include "corvane/dos/dos_error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <thread>

namespace corvane::dos {
namespace {

TEST(IoErrFromErrno, MapsToAmigaDosCodes) {
  struct Case {
    int err;
    Access access;
    int32_t code;
  };
  const Case cases[] = {
      {ENOENT, Access::kRead, ERROR_OBJECT_NOT_FOUND},
      {EEXIST, Access::kWrite, ERROR_OBJECT_EXISTS},
      {EACCES, Access::kRead, ERROR_READ_PROTECTED},
      {EACCES, Access::kWrite, ERROR_WRITE_PROTECTED},
      {EPERM, Access::kDelete, ERROR_DELETE_PROTECTED},
      {ENOTEMPTY, Access::kDelete, ERROR_DIRECTORY_NOT_EMPTY},
      {ENOSPC, Access::kWrite, ERROR_DISK_FULL},
      {ENOTDIR, Access::kRead, ERROR_OBJECT_WRONG_TYPE},
      {EISDIR, Access::kWrite, ERROR_OBJECT_WRONG_TYPE},
      {EXDEV, Access::kWrite, ERROR_RENAME_ACROSS_DEVICES},
      {EBADF, Access::kWrite, ERROR_WRITE_PROTECTED},
      {EIO, Access::kRead, kErrnoCodeBase + EIO},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IoErrFromErrno(c.err, c.access), c.code) << "errno " << c.err;
  }
}

TEST(FaultText, GivesAmigaDosTexts) {
  struct Case {
    int32_t code;
    const char* text;
  };
  const Case cases[] = {
      {0, ""},
      {ERROR_OBJECT_NOT_FOUND, "object not found"},
      {ERROR_OBJECT_EXISTS, "object already exists"},
      {ERROR_DIRECTORY_NOT_EMPTY, "directory not empty"},
      {ERROR_DISK_FULL, "disk is full"},
      {ERROR_WRITE_PROTECTED, "file is write protected"},
      {ERROR_NO_MORE_ENTRIES, "no more entries in directory"},
      {ERROR_BREAK, "***Break"},
      {999, "Error code 999"},
      {kErrnoCodeBase + EIO, "Input/output error"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FaultText(c.code), c.text) << "code " << c.code;
  }
}

TEST(IoErr, IsPerThread) {
  SetIoErr(ERROR_DISK_FULL);
  int32_t seenByOther = -1;
  std::thread([&] {
    seenByOther = IoErr();
    SetIoErr(ERROR_OBJECT_EXISTS);
  }).join();
  EXPECT_EQ(seenByOther, 0);
  EXPECT_EQ(IoErr(), ERROR_DISK_FULL);
}

}  // namespace
}  // namespace corvane::dos
