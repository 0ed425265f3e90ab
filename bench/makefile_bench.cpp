// The Makefile generator on a synthetic project: 2,000 sources in
// subdirectories, 300 headers in modules of 15 that include one another,
// dependency depth 10. Beside it, in the same run, gcc -MM on the same sources (one gcc for
// all of them), which answers the same question for make.
//
//   build/bench/makefile_bench [--sources=N] [benchmark options]
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "corvane/host/host.h"
#include "corvane/host/project.h"
#include "corvane/paths/host_path.h"
#include "frame/library.h"

namespace {

namespace fs = std::filesystem;

int g_sources = 2000;
constexpr int kHeaders = 300;
constexpr int kModuleSize = 15;
constexpr int kDirectories = 20;

PluginLibrary* InitPlugin(ExecServices* exec, void* segList) {
  return vendral::InitLibrary(exec, segList);
}

// The project on disk, the host with the plug-in, and the project record.
class Workspace {
 public:
  Workspace() {
    std::string pattern = (fs::temp_directory_path() / "makefile-bench-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    WriteFiles();
    corvane::HostConfig config;
    config.configDir = dir_ + "/config";
    config.progDir = dir_ + "/progdir";
    config.assigns["T"] = dir_ + "/t";
    fs::create_directories(config.configDir);
    host_ = std::make_unique<corvane::Host>(std::move(config));
    host_->host().requesters().SetQuiet(true);
    std::string error;
    if (!host_->StartPlugin(InitPlugin, error)) std::abort();
    MakeProject();
    corvane::dos::SetCurrentHostDir(dir_);
  }
  ~Workspace() {
    corvane::dos::SetCurrentHostDir("");
    project_.reset();
    host_.reset();
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  void Generate() {
    PluginInterface* main = host_->main();
    project_->record().hp_Output.clear();
    main->WriteMakefile(main, &host_->app(), &project_->record());
  }
  bool Written() const { return fs::file_size(dir_ + "/Makefile") > 0; }

  int GccDependencies() const {
    return std::system(
        ("cd '" + dir_ + "' && gcc -MM -Iinclude " + sourceList_ + " >gcc-deps.txt 2>&1").c_str());
  }

 private:
  static std::string Header(int n) {
    std::string name = "h";
    name += std::to_string(n);
    return name += ".h";
  }

  void WriteFiles() {
    std::mt19937 random(42);
    fs::create_directories(dir_ + "/include");
    for (int h = 0; h < kHeaders; ++h) {
      // Headers come in modules; each includes two of its own module,
      // earlier and later ones alike, so the include graph is full of cycles
      // (guards keep gcc from looping) and chains run deeper than 10.
      std::string text = "#ifndef H" + std::to_string(h) + "\n#define H" + std::to_string(h) + "\n";
      const int module = h / kModuleSize * kModuleSize;
      for (int i = 0; i < 2; ++i) {
        text += "#include \"" + Header(module + static_cast<int>(random() % kModuleSize)) + "\"\n";
      }
      text += "#define V" + std::to_string(h) + " " + std::to_string(h) + "\n#endif\n";
      std::ofstream(dir_ + "/include/" + Header(h)) << text;
    }
    for (int s = 0; s < g_sources; ++s) {
      const std::string relative =
          "src/d" + std::to_string(s % kDirectories) + "/s" + std::to_string(s) + ".c";
      fs::create_directories(fs::path(dir_ + "/" + relative).parent_path());
      std::string text;
      for (int i = 0; i < 4; ++i) text += "#include \"" + Header(random() % kHeaders) + "\"\n";
      text += "int f" + std::to_string(s) + "(void) { return 0; }\n";
      std::ofstream(dir_ + "/" + relative) << text;
      sources_.push_back(relative);
      sourceList_ += " " + relative;
    }
  }

  void MakeProject() {
    project_ = std::make_unique<corvane::Project>(*host_);
    HostProject& p = project_->record();
    p.hp_Name = "bench";
    p.hp_Directory = corvane::dos::ToAmigaDosPath(dir_);
    p.hp_MakefileName = "Makefile";
    p.hp_Compiler = "gcc";
    p.hp_DependDepth = 10;
    ListNode include;
    include.ln_Columns = {"include"};
    p.hp_IncludePaths.push_back(include);
    for (int h = 0; h < kHeaders; ++h) project_->AddFile(p.hp_Directory + "/include/" + Header(h));
    for (const std::string& source : sources_) project_->AddFile(p.hp_Directory + "/" + source);
    PluginInterface* main = host_->main();
    main->CreateDefaultTarget(main, &p, "bench");
    host_->app().ha_CurrentProject = &p;
  }

  std::string dir_;
  std::vector<std::string> sources_;
  std::string sourceList_;
  std::unique_ptr<corvane::Host> host_;
  std::unique_ptr<corvane::Project> project_;
};

// Made and taken down in main, not at exit, after the libraries it uses.
Workspace* g_workspace = nullptr;

Workspace& TheWorkspace() {
  return *g_workspace;
}

void BM_WriteMakefile(benchmark::State& state) {
  Workspace& workspace = TheWorkspace();
  for (auto _ : state) workspace.Generate();
  if (!workspace.Written()) state.SkipWithError("no Makefile was written");
  state.counters["sources"] = g_sources;
}
BENCHMARK(BM_WriteMakefile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GccMM(benchmark::State& state) {
  Workspace& workspace = TheWorkspace();
  for (auto _ : state) {
    if (workspace.GccDependencies() != 0) state.SkipWithError("gcc -MM failed");
  }
  state.counters["sources"] = g_sources;
}
BENCHMARK(BM_GccMM)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg.rfind("--sources=", 0) == 0) g_sources = std::atoi(arg.c_str() + 10);
  }
  benchmark::Initialize(&argc, argv);
  {
    Workspace workspace;
    g_workspace = &workspace;
    benchmark::RunSpecifiedBenchmarks();
    g_workspace = nullptr;
  }
  benchmark::Shutdown();
  return 0;
}
