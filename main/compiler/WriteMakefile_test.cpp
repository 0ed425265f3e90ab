// The generator as the host sees it: its messages, the project's flags, the
// Makefile's document, and what happens when the file cannot be written.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "corvane/host/project.h"
#include "corvane/paths/host_path.h"
#include "main/PluginData/PluginData.h"
#include "testsupport/plugin_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Row {
  std::string text;
  int32_t pen;
  bool operator==(const Row&) const = default;
};

void PrintTo(const Row& row, std::ostream* out) {
  *out << "{\"" << row.text << "\", " << row.pen << "}";
}

class WriteMakefileTest : public testsupport::PluginFixture {
 protected:
  void SetUp() override {
    PluginFixture::SetUp();
    StartPlugin();
    corvane::dos::SetCurrentHostDir(dir_.path());
  }
  void TearDown() override {
    corvane::dos::SetCurrentHostDir("");
    projects_.clear();
    PluginFixture::TearDown();
  }

  // A project in dir with sources main.c and util.c including a header, in
  // one default target, its Makefile out of date.
  HostProject& MakeProject(const std::string& dir, int32_t depth = 2) {
    auto project = std::make_unique<corvane::Project>(host());
    HostProject& p = project->record();
    p.hp_Name = "demo";
    p.hp_Directory = corvane::dos::ToAmigaDosPath(dir);
    p.hp_MakefileName = "Makefile";
    p.hp_Compiler = "gcc";
    p.hp_DependDepth = depth;
    p.hp_Flags = PRJF_AUTOMAKE | PRJF_MAKESTALE;
    for (const char* name : {"main.c", "util.c", "util.h"}) {
      std::ofstream(dir + "/" + name) << (name[5] == 'h' ? "" : "#include \"util.h\"\n");
      project->AddFile(p.hp_Directory + "/" + name);
    }
    main()->CreateDefaultTarget(main(), &p, "demo");
    app()->ha_CurrentProject = &p;
    projects_.push_back(std::move(project));
    return p;
  }

  std::vector<Row> Rows(const HostProject& p) {
    std::vector<Row> rows;
    for (const ListNode& row : p.hp_Output) rows.push_back({row.Text(), row.ln_Pen});
    return rows;
  }

  // The failure with the system's reason after it.
  std::vector<Row> Failed(const std::string& reason) {
    return {{"Creating Makefile...", 0},
            {"Failed to create Makefile: " + reason, app()->ha_ErrorPen}};
  }

  // What a generation left beside the Makefile: its temporary and lock files.
  std::vector<std::string> LeftBeside() {
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir_.path())) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(".Makefile", 0) == 0 || name.rfind("Makefile.", 0) == 0) left.push_back(name);
    }
    return left;
  }

  testsupport::TempDir dir_;
  std::vector<std::unique_ptr<corvane::Project>> projects_;
};

TEST_F(WriteMakefileTest, ReportsWhatItDoesAndClearsTheStaleFlag) {
  HostProject& p = MakeProject(dir_.path());
  EXPECT_EQ(main()->WriteMakefile(main(), app(), &p), 0u);
  EXPECT_EQ(Rows(p), (std::vector<Row>{
                         {"Creating Makefile...", 0},
                         {"Generating dependencies for file: " + p.hp_Directory + "/main.c", 0},
                         {"Generating dependencies for file: " + p.hp_Directory + "/util.c", 0},
                     }));
  EXPECT_FALSE(p.hp_Flags & PRJF_MAKESTALE);
  EXPECT_TRUE(p.hp_Flags & PRJF_AUTOMAKE);
  EXPECT_TRUE(host().host().guiEnabled());
  EXPECT_NE(ReadFile(dir_.path() + "/Makefile").find("/main.o: " + dir_.path() + "/main.c util.h"),
            std::string::npos);
  EXPECT_EQ(LeftBeside(), std::vector<std::string>{});

  // Without a dependency depth nothing is scanned, and nothing said about it.
  p.hp_Output.clear();
  p.hp_DependDepth = 0;
  main()->WriteMakefile(main(), app(), &p);
  EXPECT_EQ(Rows(p), (std::vector<Row>{{"Creating Makefile...", 0}}));
}

TEST_F(WriteMakefileTest, AMakefileThatCannotBeCreated) {
  HostProject& p = MakeProject(dir_.path());
  p.hp_MakefileName = "no/such/dir/Makefile";
  main()->WriteMakefile(main(), app(), &p);
  EXPECT_EQ(Rows(p), Failed("object not found"));
  EXPECT_TRUE(p.hp_Flags & PRJF_MAKESTALE);
  EXPECT_TRUE(host().host().guiEnabled());
}

// A write that fails half way (here: the file size limit) must neither
// leave a cut Makefile behind nor pass for a success.
TEST_F(WriteMakefileTest, AFailedWriteKeepsTheOldMakefile) {
  HostProject& p = MakeProject(dir_.path());
  const std::string old = "# the Makefile as it was\nall:\n";
  std::ofstream(dir_.path() + "/Makefile") << old;

  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  small.rlim_cur = 512;
  setrlimit(RLIMIT_FSIZE, &small);
  main()->WriteMakefile(main(), app(), &p);
  setrlimit(RLIMIT_FSIZE, &saved);

  EXPECT_EQ(Rows(p).back(), Failed("object too large").back());
  EXPECT_EQ(ReadFile(dir_.path() + "/Makefile"), old);
  EXPECT_EQ(LeftBeside(), std::vector<std::string>{});
  EXPECT_TRUE(p.hp_Flags & PRJF_MAKESTALE);
}

TEST_F(WriteMakefileTest, AMakefileThatCannotBeReplaced) {
  HostProject& p = MakeProject(dir_.path());
  fs::create_directories(dir_.path() + "/Makefile/in-the-way");
  main()->WriteMakefile(main(), app(), &p);
  EXPECT_EQ(Rows(p).back(), Failed("object is not of required type").back());
  EXPECT_TRUE(fs::exists(dir_.path() + "/Makefile/in-the-way"));
  EXPECT_EQ(LeftBeside(), std::vector<std::string>{});
  EXPECT_TRUE(p.hp_Flags & PRJF_MAKESTALE);
}

TEST_F(WriteMakefileTest, TheOpenMakefileDocumentFollows) {
  HostProject& p = MakeProject(dir_.path());
  HostFile document;
  document.hf_Path = p.hp_Directory + "/Makefile";
  document.hf_Flags = HFF_SCANNABLE;
  document.hf_Displayed = 1;
  document.hf_Text = "old text";
  main()->GetPluginFileData(main(), app(), &p, &document);
  p.hp_ScriptFile = &document;
  main()->WriteMakefile(main(), app(), &p);
  const std::vector<std::string> events = host().host().makefileUI().documentEvents;
  EXPECT_EQ(events,
            (std::vector<std::string>{"release " + document.hf_Path, "reload " + document.hf_Path,
                                      "refresh " + document.hf_Path}));
  EXPECT_EQ(document.hf_Text, ReadFile(dir_.path() + "/Makefile"));
  // Rescanned: the section banners are bookmarks.
  EXPECT_FALSE(document.hf_Bookmarks.empty());
  host().host().FreeFunctionList(app(), &p, &document.hf_Bookmarks);
  host().host().FreeFunctionList(app(), &p, &document.hf_Functions);
  main()->FreePluginFileData(main(), app(), &p, &document);

  // A failure leaves the document as it was, but it is still let go and redrawn.
  p.hp_MakefileName = "no/such/dir/Makefile";
  document.hf_Path = p.hp_Directory + "/" + p.hp_MakefileName;
  main()->WriteMakefile(main(), app(), &p);
  const std::vector<std::string> after = host().host().makefileUI().documentEvents;
  EXPECT_EQ(
      std::vector<std::string>(after.begin() + 3, after.end()),
      (std::vector<std::string>{"release " + document.hf_Path, "refresh " + document.hf_Path}));
  p.hp_ScriptFile = nullptr;
}

TEST_F(WriteMakefileTest, OpensTheMakefileWhenTheProjectAsksForIt) {
  HostProject& p = MakeProject(dir_.path());
  p.hp_OpenScript = 1;
  main()->WriteMakefile(main(), app(), &p);
  EXPECT_TRUE(host().host().buildUI().scriptOpened);
}

// The include scan keeps its depth per generation: two generators at once
// write what each writes alone.
TEST_F(WriteMakefileTest, GeneratorsSideBySide) {
  testsupport::TempDir other;
  HostProject* projects[] = {&MakeProject(dir_.path(), 10), &MakeProject(other.path(), 1)};
  const std::string dirs[] = {dir_.path(), other.path()};
  auto written = [&](int i) {
    std::string text = ReadFile(dirs[i] + "/Makefile");
    return std::regex_replace(text, std::regex("# Created on: [^\n]*"), "");
  };
  std::string alone[2];
  for (int i = 0; i < 2; ++i) {
    corvane::dos::SetCurrentHostDir(dirs[i]);
    main()->WriteMakefile(main(), app(), projects[i]);
    alone[i] = written(i);
  }
  for (int round = 0; round < 5; ++round) {
    std::vector<std::thread> threads;
    for (int i = 0; i < 2; ++i) {
      threads.emplace_back([&, i] {
        corvane::dos::SetCurrentHostDir(dirs[i]);
        main()->WriteMakefile(main(), app(), projects[i]);
      });
    }
    for (std::thread& thread : threads) thread.join();
    for (int i = 0; i < 2; ++i) EXPECT_EQ(written(i), alone[i]) << "project " << i;
  }
}

}  // namespace
