// How the time of loading a project grows with its size: `corvane show` and
// `corvane makefile`, run as a user runs them, on projects of N sources in
// 20 directories with one target holding all of them and 2,000 headers that
// include one another, at dependency depth 3. Each command is timed three
// times and the best run counts, in wall-clock and in processor time (which
// other work on the machine does not change).
//
//   load_bench [N...]      (default: 1000 2000 5000 10000 20000)
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "corvane/host/config.h"
#include "corvane/host/host.h"
#include "corvane/host/project.h"
#include "corvane/host/project_file.h"
#include "corvane/paths/host_path.h"
#include "frame/library.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

extern char** environ;

namespace {

constexpr int kHeaders = 2000;
constexpr int kModuleSize = 20;
constexpr int kDirectories = 20;
constexpr int kRuns = 3;

PluginLibrary* Init(ExecServices* exec, void* segList) {
  return vendral::InitLibrary(exec, segList);
}

std::string Header(int n) {
  return "h" + std::to_string(n) + ".h";
}

// The sources and headers on disk; the sources' paths relative to root.
std::vector<std::string> WriteFiles(const fs::path& root, int sources) {
  std::mt19937 random(42);
  fs::create_directories(root / "include");
  for (int h = 0; h < kHeaders; ++h) {
    // Each includes two of its module, so chains run deeper than 3.
    std::string text = "#ifndef H" + std::to_string(h) + "\n#define H" + std::to_string(h) + "\n";
    const int module = h / kModuleSize * kModuleSize;
    for (int i = 0; i < 2; ++i) {
      text += "#include \"" + Header(module + static_cast<int>(random() % kModuleSize)) + "\"\n";
    }
    std::ofstream(root / "include" / Header(h)) << text << "#endif\n";
  }
  std::vector<std::string> written;
  for (int s = 0; s < sources; ++s) {
    const std::string relative =
        "src/d" + std::to_string(s % kDirectories) + "/s" + std::to_string(s) + ".c";
    fs::create_directories((root / relative).parent_path());
    std::string text;
    for (int i = 0; i < 4; ++i) text += "#include \"" + Header(random() % kHeaders) + "\"\n";
    std::ofstream(root / relative) << text << "int f" << s << "(void) { return 0; }\n";
    written.push_back(relative);
  }
  return written;
}

// The project file, saved as corvane saves it.
bool WriteProject(corvane::Host& host, const fs::path& root,
                  const std::vector<std::string>& sources) {
  corvane::Project project(host);
  HostProject& p = project.record();
  p.hp_Name = "load";
  p.hp_Directory = corvane::dos::ToAmigaDosPath(root.string());
  p.hp_MakefileName = "Makefile";
  p.hp_Compiler = "gcc";
  p.hp_Builder = "make -f";
  p.hp_DependDepth = 3;
  ListNode include;
  include.ln_Columns = {"include"};
  p.hp_IncludePaths.push_back(include);
  for (int h = 0; h < kHeaders; ++h) project.AddFile(p.hp_Directory + "/include/" + Header(h));
  for (const std::string& source : sources) project.AddFile(p.hp_Directory + "/" + source);
  PluginInterface* main = host.main();
  main->CreateDefaultTarget(main, &p, "load");
  std::string error;
  const bool saved = corvane::SaveProject(
      project, corvane::dos::ToAmigaDosPath((root / "load.qpx").string()), error);
  if (!saved) std::fprintf(stderr, "load_bench: %s\n", error.c_str());
  return saved;
}

struct Timing {
  double wall = 1e9;  // seconds, as the user waits
  double cpu = 1e9;   // seconds of user and system time: what a busy machine does not change
};

double Seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// The best of kRuns runs of corvane with args in root; negative times when
// a run failed.
Timing BestTime(const fs::path& root, const std::vector<std::string>& args) {
  const std::string program = std::string(VENDRAL_PROGDIR) + "/corvane";
  const std::string config = "CORVANE_CONFIG=" + (root / "config").string();
  std::vector<std::string> words = {program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  std::string configVariable = config;
  envp.push_back(configVariable.data());
  for (char** entry = environ; *entry; ++entry) envp.push_back(*entry);
  envp.push_back(nullptr);

  Timing best;
  for (int run = 0; run < kRuns; ++run) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, root.c_str());
    const Clock::time_point start = Clock::now();
    pid_t pid = -1;
    int status = -1;
    rusage usage{};
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
      wait4(pid, &status, 0, &usage);
    }
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {-1, -1};
    best.wall = std::min(best.wall, std::chrono::duration<double>(Clock::now() - start).count());
    best.cpu = std::min(best.cpu, Seconds(usage.ru_utime) + Seconds(usage.ru_stime));
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {1000, 2000, 5000, 10000, 20000};

  const fs::path base = fs::temp_directory_path() / ("load-bench-" + std::to_string(getpid()));
  std::vector<std::string> errors;
  corvane::HostConfig config =
      corvane::LoadConfig((base / "host").string(), corvane::ProgramDir(), {}, errors);
  corvane::Host host(std::move(config));
  host.host().requesters().SetQuiet(true);
  std::string error;
  if (!host.StartPlugin(Init, error)) {
    std::fprintf(stderr, "load_bench: %s\n", error.c_str());
    return 1;
  }

  std::printf("%8s  %-20s  %-20s  %s\n", "sources", "show: wall (cpu) s", "makefile: wall (cpu) s",
              "cpu per source: show, makefile");
  Timing firstShow, firstMake;
  int firstSize = 0;
  for (int sources : sizes) {
    const fs::path root = base / std::to_string(sources);
    const std::vector<std::string> written = WriteFiles(root, sources);
    if (!WriteProject(host, root, written)) return 1;
    const Timing show = BestTime(root, {"show", "load.qpx"});
    const Timing make = BestTime(root, {"makefile", "load.qpx"});
    if (show.wall < 0 || make.wall < 0) {
      std::fprintf(stderr, "load_bench: corvane failed for %d sources\n", sources);
      return 1;
    }
    std::printf("%8d  %7.3f (%7.3f)     %7.3f (%7.3f)       %5.1f us, %5.1f us\n", sources,
                show.wall, show.cpu, make.wall, make.cpu, show.cpu / sources * 1e6,
                make.cpu / sources * 1e6);
    if (firstSize == 0) {
      firstSize = sources;
      firstShow = show;
      firstMake = make;
    } else {
      std::printf("%8s  x%-6.1f (x%-6.1f)     x%-6.1f (x%-6.1f)       for x%.0f sources\n",
                  "growth", show.wall / firstShow.wall, show.cpu / firstShow.cpu,
                  make.wall / firstMake.wall, make.cpu / firstMake.cpu,
                  static_cast<double>(sources) / firstSize);
    }
    std::fflush(stdout);
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
  std::error_code ignored;
  fs::remove_all(base, ignored);
  return 0;
}
