#include "targets/ProjectFileIndex.h"

#include <gtest/gtest.h>

#include <memory>

#include "corvane/paths/host_path.h"
#include "targets/targets.h"
#include "testsupport/plugin_fixture.h"

namespace {

class ProjectFileIndexTest : public testsupport::PluginFixture {
 protected:
  void SetUp() override {
    PluginFixture::SetUp();
    StartPlugin();
    corvane::dos::SetAssign("Proj", {dir_.path()});
  }
  void TearDown() override {
    corvane::dos::SetAssign("Proj", {});
    PluginFixture::TearDown();
  }
  HostFile* Add(const std::string& matchPath) {
    auto file = std::make_unique<HostFile>();
    file->hf_Path = file->hf_MatchPath = matchPath;
    ListNode node;
    node.ln_UserData = reinterpret_cast<uintptr_t>(file.get());
    project_.hp_Files.push_back(node);
    files_.push_back(std::move(file));
    return files_.back().get();
  }

  testsupport::TempDir dir_;
  HostProject project_;
  std::vector<std::unique_ptr<HostFile>> files_;
};

// Whatever the index answers, a walk of the tree asking the host about
// every file answers too.
TEST_F(ProjectFileIndexTest, AnswersAsAWalkOfTheTree) {
  dir_.Write("src/a.c", "");
  dir_.Write("src/c.c", "");
  const std::string elsewhere = corvane::dos::ToAmigaDosPath(dir_.path());  // the same directory
  ListNode heading;
  project_.hp_Files.push_back(heading);
  Add("Proj:src/a.c");
  Add("Proj:src/B.c");
  Add(elsewhere + "/src/a.c");  // a later entry for the first file
  Add("Proj:src/x/../c.c");
  Add("Proj:src/b.c");  // the same name as an earlier one but for case

  const std::string queries[] = {
      "Proj:src/a.c",         "PROJ:SRC/A.C",
      elsewhere + "/src/a.c",  // the text names the third entry; the first is the same file
      "Proj:src/b.c",
      "Proj:src/c.c",         // only the host sees that the fourth entry is this
      "Proj:src/sub/../a.c",  // not normal: the host compares
      "Proj:src/missing.c",   "Other:src/a.c",
  };
  vendral::ProjectFileIndex index(base()->lb_IHost, &project_);
  for (const std::string& query : queries) {
    EXPECT_EQ(index.Find(query), vendral::FindTargetFile(base(), &project_, query)) << query;
  }
  EXPECT_EQ(index.Find(elsewhere + "/src/a.c"), files_[0].get());
  EXPECT_EQ(index.Find("Proj:src/b.c"), files_[1].get());
  EXPECT_EQ(index.Find("Proj:src/c.c"), files_[3].get());
  EXPECT_EQ(index.Find("Proj:src/missing.c"), nullptr);
}

}  // namespace
