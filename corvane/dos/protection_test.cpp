#include "corvane/dos/protection.h"

#include <gtest/gtest.h>

#include "corvane/dos/dos_error.h"
#include "corvane/dos/examine.h"
#include "corvane/dos/file_manage.h"
#include "corvane/dos/temp_dir_for_test.h"

namespace corvane::dos {
namespace {

TEST(Protection, RoundTripsThroughExamine) {
  TempDir dir;
  dir.WriteFile("f", "");
  const uint32_t values[] = {
      0,
      FIBF_READ,
      FIBF_WRITE,
      FIBF_EXECUTE,
      FIBF_READ | FIBF_WRITE | FIBF_EXECUTE,
      FIBF_DELETE,
      FIBF_ARCHIVE | FIBF_PURE | FIBF_SCRIPT,
      FIBF_DELETE | FIBF_EXECUTE | FIBF_WRITE | FIBF_READ | FIBF_ARCHIVE | FIBF_PURE | FIBF_SCRIPT,
  };
  for (uint32_t protection : values) {
    ASSERT_TRUE(SetProtection(dir.Amiga("f"), protection));
    ExamineData data;
    ASSERT_TRUE(ExamineObject(dir.Amiga("f"), data));
    EXPECT_EQ(data.ed_Protection, protection);
  }
  ASSERT_TRUE(SetProtection(dir.Amiga("f"), 0));
}

TEST(Protection, OwnerBitsOnlyAndInverted) {
  struct Case {
    uint32_t protection;
    mode_t before;
    mode_t after;
  };
  const Case cases[] = {
      {0, 0000, 0700},
      {FIBF_EXECUTE, 0755, 0655},
      {FIBF_WRITE | FIBF_EXECUTE, 0777, 0477},
      {FIBF_READ | FIBF_WRITE | FIBF_EXECUTE | FIBF_DELETE, 04751, 04051},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ModeFromProtection(c.protection, S_IFREG | c.before), c.after)
        << std::oct << c.before << " with " << c.protection;
  }
}

TEST(Protection, DeleteBitStopsDeleteFile) {
  TempDir dir;
  dir.WriteFile("f", "");
  ASSERT_TRUE(SetProtection(dir.Amiga("f"), FIBF_DELETE));
  EXPECT_FALSE(DeleteFile(dir.Amiga("f")));
  EXPECT_EQ(IoErr(), ERROR_DELETE_PROTECTED);
  EXPECT_TRUE(dir.Exists("f"));
  ASSERT_TRUE(SetProtection(dir.Amiga("f"), 0));
  EXPECT_TRUE(DeleteFile(dir.Amiga("f")));
}

TEST(Protection, MissingObject) {
  TempDir dir;
  EXPECT_FALSE(SetProtection(dir.Amiga("none"), 0));
  EXPECT_EQ(IoErr(), ERROR_OBJECT_NOT_FOUND);
}

}  // namespace
}  // namespace corvane::dos
