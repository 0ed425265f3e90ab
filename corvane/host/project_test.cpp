/*
 * Checks that a project keeps one entry per path, whatever its case, and groups entries under
 * their headings.
 */
#include "corvane/host/project.h"

#include <gtest/gtest.h>

#include "testsupport/plugin_fixture.h"

namespace {

class ProjectTest : public testsupport::PluginFixture {
 protected:
  void SetUp() override {
    // The fixture's own setup has to run before the plug-in is started.
    PluginFixture::SetUp();
    StartPlugin();
  }
};

TEST_F(ProjectTest, AddsEachPathOnceUnderItsCategory) {
  corvane::Project project(host());
  HostFile* main = project.AddFile("Work:p/src/main.c");
  project.AddFile("Work:p/README");
  project.AddFile("Work:p/include/a.h");
  project.AddFile("Work:p/lib/libx.a");
  HostFile* second = project.AddFile("Work:p/src/b.c");
  EXPECT_EQ(project.AddFile("WORK:P/SRC/MAIN.C"), main);

  std::vector<std::string> tree;
  // Headings carry no file in ln_UserData and show up as "#".
  for (const ListNode& node : project.record().hp_Files) {
    auto* file = reinterpret_cast<const HostFile*>(node.ln_UserData);
    tree.push_back(file ? file->hf_Path : "#");
  }
  // The file b.c was added last, yet stands right behind main.c, because a new file goes before
  // the next category's heading.
  const std::vector<std::string> expected = {
      "#", "Work:p/include/a.h", "#", "Work:p/src/main.c", "Work:p/src/b.c",
      "#", "Work:p/lib/libx.a",  "#", "Work:p/README"};
  EXPECT_EQ(tree, expected);
  EXPECT_EQ(project.FindFile("work:p/src/B.c"), second);
  EXPECT_EQ(project.FindFile("Work:p/src/none.c"), nullptr);
  EXPECT_EQ(project.Files().size(), 5u);
}

}  // namespace
