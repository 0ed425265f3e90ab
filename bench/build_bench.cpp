// How fast the build process passes a builder's output on, and what a build
// through the plug-in costs over running make directly on the same Makefile.
//
//   build_bench [LINES] [SOURCES]
//   build_bench --log LOG
//
// Prints lines per second for a builder that prints LINES lines (default
// 1000000), then the times of a build of SOURCES generated sources
// (default 200) through the plug-in and through make alone.
//
// With --log, the builder prints the log (bench/make-gcc-log.sh writes one
// of real gcc output) and every line is classified, located, given its
// help and counted as in a real build; lines per second beside cat and
// grep -c error on the same log, and the memory the build output takes per
// line on top of the log's text.
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "bench/run_child.h"
#include "corvane/host/host.h"
#include "corvane/host/project.h"
#include "corvane/host/project_new.h"
#include "corvane/paths/host_path.h"
#include "frame/library.h"
#include "main/PluginData/PluginData.h"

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

// A project in front whose hand-kept Makefile runs one command, silently.
HostProject& UseRecipe(corvane::Host& host, corvane::Project& project, const fs::path& root,
                       const std::string& name, const std::string& command) {
  fs::create_directories(root / name);
  std::ofstream(root / name / "Makefile") << "all:\n\t@" << command << "\n";
  HostProject& p = project.record();
  p.hp_Name = name;
  p.hp_Directory = corvane::dos::ToAmigaDosPath((root / name).string());
  p.hp_MakefileName = "Makefile";
  p.hp_Builder = "make -f";
  p.hp_Compiler = "gcc";
  host.app().ha_CurrentProject = &p;
  return p;
}

// A build whose builder prints the log, as a build of a real project with
// help switched on sees it.
int BuildLog(corvane::Host& host, const fs::path& root, const std::string& log) {
  long lines = 0;
  long bytes = 0;
  {
    std::ifstream in(log, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
      ++lines;
      bytes += static_cast<long>(line.size()) + 1;
    }
  }
  if (lines == 0) {
    std::fprintf(stderr, "build_bench: %s is empty or cannot be read\n", log.c_str());
    return 1;
  }
  std::printf("%s: %ld lines, %.1f MB\n", log.c_str(), lines, bytes / 1048576.0);
  auto report = [&](const char* what, double seconds, double cpu) {
    std::printf("  %-26s %6.2f s %10.0f lines/s   cpu %6.2f s %10.0f lines/s\n", what, seconds,
                lines / seconds, cpu, lines / cpu);
  };
  std::printf("  load average %.1f\n", bench::LoadAverage());
  const bench::ChildRun cat = bench::BestOf(3, {"cat", log});
  report("cat LOG >/dev/null", cat.seconds, cat.cpuSeconds);
  const bench::ChildRun grep = bench::BestOf(3, {"grep", "-c", "error", log});
  report("grep -c error LOG", grep.seconds, grep.cpuSeconds);

  corvane::Project project(host);
  HostProject& p =
      UseRecipe(host, project, root, "log", "cat '" + fs::absolute(log).string() + "'");
  if (PluginData* data = p.hp_PluginData) data->pd_ReportErrors = 1;
  const long before = bench::ResidentKb();
  bench::ResetPeak();
  Clock::time_point start = Clock::now();
  const double cpuBefore = bench::OwnCpuSeconds();
  size_t rows = Build(host, p);
  // The plug-in's and the host's threads; make and cat run as children.
  report("build through the plug-in", Seconds(start), bench::OwnCpuSeconds() - cpuBefore);
  const double beyond = static_cast<double>(bench::PeakKb() - before) * 1024 - bytes;
  std::printf(
      "  %zu rows, %zu with a place; memory beyond the text: %.0f bytes per line, %.0f MB "
      "per 1,000,000 lines\n",
      rows, p.hp_OutputInfo.size(), beyond / lines, beyond / lines * 1e6 / 1048576.0);
  for (const ListNode& row : p.hp_Output) {
    if (row.Text().rfind("Build of ", 0) == 0) std::printf("  %s\n", row.Text().c_str());
  }
  host.app().ha_CurrentProject = nullptr;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string log;
  std::vector<std::string> numbers;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--log" && i + 1 < argc) {
      log = argv[++i];
    } else {
      numbers.push_back(argv[i]);
    }
  }
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  long lines = numbers.size() > 0 ? std::atol(numbers[0].c_str()) : 1000000;
  int sources = numbers.size() > 1 ? std::atoi(numbers[1].c_str()) : 200;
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
  if (!log.empty()) {
    const int status = BuildLog(host, root, log);
    fs::remove_all(root);
    return status;
  }

  // 1. A builder that prints a lot.
  {
    corvane::Project project(host);
    HostProject& p = UseRecipe(host, project, root, "chatty", "seq 1 " + std::to_string(lines));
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
