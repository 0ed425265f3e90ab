// How fast the build process passes a builder's output on, and what a build
// through the plug-in costs over running make directly on the same Makefile.
//
//   build_bench [LINES] [SOURCES]
//
// Prints lines per second for a builder that prints LINES lines (default
// 1000000), then the times of a build of SOURCES generated sources
// (default 200) through the plug-in and through make alone.
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "corvane/host/host.h"
#include "corvane/host/project.h"
#include "corvane/host/project_new.h"
#include "corvane/paths/host_path.h"
#include "frame/library.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

PluginLibrary* Init(ExecServices* exec, void* segList) {
  return vendral::InitLibrary(exec, segList);
}

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

// Runs one build of the project to its end; the rows it added.
size_t Build(corvane::Host& host, HostProject& project) {
  project.hp_Output.clear();
  project.hp_OutputInfo.clear();
  PluginInterface* main = host.main();
  main->StartBuild(main, &host.app(), &project, nullptr);
  DosTask* task = nullptr;
  while (!(task = host.host().TakeBuildTask()))
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  while (project.hp_BuildProcess) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  host.dos().WaitTask(task);
  return project.hp_Output.size();
}

}  // namespace

int main(int argc, char** argv) {
  long lines = argc > 1 ? std::atol(argv[1]) : 1000000;
  int sources = argc > 2 ? std::atoi(argv[2]) : 200;
  fs::path root = fs::temp_directory_path() / ("vendral-build-bench-" + std::to_string(getpid()));
  fs::create_directories(root / "chatty");
  fs::create_directories(root / "many/src");

  std::vector<std::string> errors;
  corvane::HostConfig config =
      corvane::LoadConfig((root / "config").string(), corvane::ProgramDir(), {}, errors);
  corvane::Host host(std::move(config));
  host.host().requesters().SetQuiet(true);
  std::string error;
  if (!host.StartPlugin(Init, error)) {
    std::fprintf(stderr, "build_bench: %s\n", error.c_str());
    return 1;
  }

  // 1. A builder that prints a lot.
  {
    std::ofstream(root / "chatty/Makefile") << "all:\n\t@seq 1 " << lines << "\n";
    corvane::Project project(host);
    HostProject& p = project.record();
    p.hp_Name = "chatty";
    p.hp_Directory = corvane::dos::ToAmigaDosPath((root / "chatty").string());
    p.hp_MakefileName = "Makefile";
    p.hp_Builder = "make -f";
    p.hp_Compiler = "gcc";
    host.app().ha_CurrentProject = &p;
    Clock::time_point start = Clock::now();
    size_t rows = Build(host, p);
    double seconds = Seconds(start);
    std::printf("builder output: %zu rows in %.2f s, %.0f lines per second\n", rows, seconds,
                lines / seconds);
    host.app().ha_CurrentProject = nullptr;
  }

  // 2. A real build: through the plug-in, then make alone on the same Makefile.
  {
    fs::path dir = root / "many";
    for (int i = 0; i < sources; ++i) {
      std::ofstream(dir / "src" / ("unit" + std::to_string(i) + ".c"))
          << "int unit" << i << "(int x) { return x * " << i << " + 1; }\n";
    }
    std::ofstream(dir / "src/main.c") << "int main(void) { return 0; }\n";
    corvane::NewProjectSpec spec;
    spec.directory = corvane::dos::ToAmigaDosPath(dir.string());
    spec.name = "many";
    std::unique_ptr<corvane::Project> project = corvane::NewProject(host, spec, error);
    if (!project) {
      std::fprintf(stderr, "build_bench: %s\n", error.c_str());
      return 1;
    }
    HostProject& p = project->record();
    host.app().ha_CurrentProject = &p;
    p.hp_Flags |= PRJF_BUILDALL;
    Clock::time_point start = Clock::now();
    Build(host, p);
    double plugin = Seconds(start);
    std::string make = "cd '" + dir.string() + "' && make -B -f Makefile >/dev/null 2>&1";
    start = Clock::now();
    int status = std::system(make.c_str());
    double direct = Seconds(start);
    std::printf(
        "build of %d sources: %.2f s through the plug-in, %.2f s with make alone "
        "(ratio %.2f)%s\n",
        sources + 1, plugin, direct, plugin / direct, status == 0 ? "" : " [make failed]");
    host.app().ha_CurrentProject = nullptr;
  }
  fs::remove_all(root);
  return 0;
}
