// Include dependencies: which project headers a source's rule lists, in
// which order and under which names.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "corvane/host/project.h"
#include "corvane/paths/host_path.h"
#include "main/compiler/DependencyScanner.h"
#include "testsupport/plugin_fixture.h"

namespace {

// Files in a project directory that is the current one while the test runs.
class DependencyScanTest : public testsupport::PluginFixture {
 protected:
  void SetUp() override {
    PluginFixture::SetUp();
    StartPlugin();
    project_ = std::make_unique<corvane::Project>(host());
    project_->record().hp_Directory = Amiga("");
    corvane::dos::SetCurrentHostDir(dir_.path());
  }
  void TearDown() override {
    corvane::dos::SetCurrentHostDir("");
    project_.reset();
    PluginFixture::TearDown();
  }

  std::string Amiga(const std::string& relative) {
    return corvane::dos::ToAmigaDosPath(relative.empty() ? dir_.path()
                                                         : dir_.path() + "/" + relative);
  }
  // A file on disk; a project file unless told otherwise.
  void Add(const std::string& relative, const std::string& content, bool inProject = true) {
    dir_.Write(relative, content);
    if (inProject) project_->AddFile(Amiga(relative));
  }
  void AddIncludePath(const std::string& path) {
    ListNode node;
    node.ln_Columns = {path};
    project_->record().hp_IncludePaths.push_back(node);
  }

  std::vector<std::string> Names(const std::string& source, int32_t depth) {
    vendral::DependencyScan scan(main(), app(), &project_->record());
    DependencyList list;
    scan.ScanIncludes(&list, Amiga(source), depth);
    vendral::RemoveDuplicateDependencies(main(), app(), &list);
    std::vector<std::string> names;
    for (const DepNode& node : list) names.push_back(node.dn_Name);
    return names;
  }

  // What follows the source on its rule line.
  std::string Written(const std::string& source, int32_t depth) {
    vendral::DependencyScan scan(main(), app(), &project_->record());
    DependencyList list;
    scan.ScanIncludes(&list, Amiga(source), depth);
    vendral::RemoveDuplicateDependencies(main(), app(), &list);
    std::string out;
    scan.WriteDependencies(list, out, [&](const std::string& name) {
      char converted[2048];
      return std::string(main()->ToUnixPath(main(), name.c_str(), converted, sizeof converted));
    });
    return out;
  }

  testsupport::TempDir dir_;
  std::unique_ptr<corvane::Project> project_;
};

TEST_F(DependencyScanTest, WhatALineIncludes) {
  Add("main.c",
      "#include \"a.h\"\n"
      "   #INCLUDE \"b.h\"\n"
      "# include \"c.h\"\n"
      "#include<d.h>\n"
      "#include \"a.h\"\n"
      "#include \"missing.h\"\n"
      "#include e.h\n"
      "// #include \"f.h\" is not a comment to this scan\n"
      "#include \"f.h\"\n");
  for (const char* header : {"a.h", "b.h", "c.h", "d.h", "f.h"}) Add(header, "");
  Add("Xe.h", "");
  // "e.h" without a delimiter loses its first character as if it were one.
  EXPECT_EQ(Written("main.c", 1), " a.h b.h \\\n\t d.h f.h");
}

TEST_F(DependencyScanTest, DepthCountsTheFilesOpen) {
  Add("main.c", "#include \"one.h\"\n");
  Add("one.h", "#include \"two.h\"\n");
  Add("two.h", "#include \"three.h\"\n");
  Add("three.h", "");
  EXPECT_EQ(Names("main.c", 0), std::vector<std::string>{});
  EXPECT_EQ(Names("main.c", 1), (std::vector<std::string>{"one.h"}));
  EXPECT_EQ(Names("main.c", 2), (std::vector<std::string>{"one.h", "two.h"}));
  EXPECT_EQ(Names("main.c", 10), (std::vector<std::string>{"one.h", "two.h", "three.h"}));
  EXPECT_EQ(Written("main.c", 0), "");
}

TEST_F(DependencyScanTest, AHeaderIncludingItselfIsListedOnce) {
  Add("main.c", "#include \"self.h\"\n");
  Add("self.h", "#include \"self.h\"\n#include \"self.h\"\n");
  EXPECT_EQ(Names("main.c", 5), std::vector<std::string>{"self.h"});
}

TEST_F(DependencyScanTest, OnlyProjectFilesAreListed) {
  Add("main.c", "#include <exec/types.h>\n#include \"mine.h\"\n#include \"other.h\"\n");
  Add("sdk/exec/types.h", "#include \"mine.h\"\n", false);
  Add("other.h", "", false);
  Add("mine.h", "");
  AddIncludePath(Amiga("sdk"));
  EXPECT_EQ(Names("main.c", 3), std::vector<std::string>{"mine.h"});
}

TEST_F(DependencyScanTest, NamesAsTheyWereFound) {
  Add("src/main.c", "#include \"near.h\"\n#include \"far.h\"\n#include \"here.h\"\n");
  Add("src/near.h", "#include \"deep.h\"\n");
  Add("include/far.h", "");
  Add("include/deep.h", "");
  Add("here.h", "");
  Add("src/here.h", "");
  AddIncludePath("include");
  // Next to the source: the source's directory joined with the name; along
  // an include path: the path joined with it; from the current directory
  // first of all: the name itself.
  EXPECT_EQ(Names("src/main.c", 3), (std::vector<std::string>{Amiga("src/near.h"), "include/deep.h",
                                                              "include/far.h", "here.h"}));
  // Written relative to the project directory, in make's form.
  EXPECT_EQ(Written("src/main.c", 3), " src/near.h include/deep.h \\\n\t include/far.h here.h");
}

TEST_F(DependencyScanTest, OutsideTheProjectDirectoryNamesStayWhole) {
  testsupport::TempDir elsewhere;
  elsewhere.Write("lib.h", "");
  project_->AddFile(corvane::dos::ToAmigaDosPath(elsewhere.path() + "/lib.h"));
  AddIncludePath(corvane::dos::ToAmigaDosPath(elsewhere.path()));
  Add("main.c", "#include \"lib.h\"\n");
  EXPECT_EQ(Written("main.c", 2), " " + elsewhere.path() + "/lib.h");
}

// The scan must list what the plain recursive walk lists, in the same order
// once repeats go: headers including one another at random, some outside
// the project, some missing.
TEST_F(DependencyScanTest, SameAsTheWalkThatReadsEveryHeaderEachTime) {
  constexpr int kHeaders = 10;
  auto projectFile = [](int header) { return header % 5 != 4; };
  auto exists = [](int header) { return header % 7 != 6; };
  for (unsigned seed = 1; seed <= 20; ++seed) {
    std::mt19937 random(seed);
    const std::string dir = std::string("s") + std::to_string(seed) + "/";
    // Found next to the including file: named with its directory.
    auto name = [&](int header) { return Amiga(dir + "h" + std::to_string(header) + ".h"); };
    std::vector<std::vector<int>> includes(kHeaders + 1);  // the last one is the source
    for (int file = 0; file <= kHeaders; ++file) {
      int count = static_cast<int>(random() % 5);
      std::string text;
      for (int i = 0; i < count; ++i) {
        int header = static_cast<int>(random() % kHeaders);
        includes[file].push_back(header);
        text += "#include \"h" + std::to_string(header) + ".h\"\n";
      }
      if (file == kHeaders) {
        Add(dir + "main.c", text);
      } else if (exists(file)) {
        Add(dir + "h" + std::to_string(file) + ".h", text, projectFile(file));
      }
    }
    for (int depth = 1; depth <= 7; ++depth) {
      std::vector<std::string> walked;
      std::function<void(int, int)> walk = [&](int file, int open) {
        if (open >= depth) return;
        for (int header : includes[file]) {
          if (!exists(header) || !projectFile(header)) continue;
          walked.push_back(name(header));
          walk(header, open + 1);
        }
      };
      walk(kHeaders, 0);
      DependencyList expected;
      for (const std::string& header : walked) expected.push_back(DepNode{header});
      vendral::RemoveDuplicateDependencies(main(), app(), &expected);
      std::vector<std::string> names;
      for (const DepNode& node : expected) names.push_back(node.dn_Name);
      EXPECT_EQ(Names(dir + "main.c", depth), names) << "seed " << seed << ", depth " << depth;
    }
  }
}

TEST(RemoveDuplicateDependencies, KeepsTheFirstOfEachNameCaseCounting) {
  DependencyList list{{"a.h"}, {"b.h"}, {"a.h"}, {"A.h"}, {"b.h"}, {"c.h"}};
  EXPECT_EQ(vendral::RemoveDuplicateDependencies(nullptr, nullptr, &list), 4u);
  std::vector<std::string> names;
  for (const DepNode& node : list) names.push_back(node.dn_Name);
  EXPECT_EQ(names, (std::vector<std::string>{"a.h", "b.h", "A.h", "c.h"}));
}

}  // namespace
