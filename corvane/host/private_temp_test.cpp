#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "corvane/host/host.h"
#include "corvane/paths/host_path.h"
#include "testsupport/plugin_fixture.h"

namespace {

namespace fs = std::filesystem;

// T: is a host's own: a new directory inside the configured one that no
// other host shares and nobody else can look into, gone with the host.
TEST(PrivateTemp, EachHostHasItsOwnTAndRemovesIt) {
  testsupport::TempDir tmp;
  auto config = [&] {
    corvane::HostConfig c;
    c.configDir = tmp.path() + "/config";
    c.assigns["T"] = tmp.path() + "/t";
    return c;
  };
  std::string first;
  {
    corvane::Host host(config());
    first = corvane::dos::ToHostPath("T:");
    EXPECT_EQ(fs::path(first).parent_path(), fs::path(tmp.path() + "/t"));
    struct stat st {};
    ASSERT_EQ(stat(first.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    tmp.Write("t/" + fs::path(first).filename().string() + "/ver", "left by a build");

    corvane::Host other(config());
    EXPECT_NE(corvane::dos::ToHostPath("T:"), first);
  }
  EXPECT_FALSE(fs::exists(first));
  EXPECT_TRUE(fs::is_empty(tmp.path() + "/t"));
}

}  // namespace
