// corvane classify over long build logs, beside the plain reading of the
// same log by cat and grep in the same run: lines per second, and the peak
// memory the classification needs per line on top of the log's text.
//
//   bench/make-gcc-log.sh build/bench-data/gcc.log              (real gcc 12 output)
//   bench/make-gcc-log.sh --unlocated build/bench-data/unlocated.log
//   build/bench/classify_bench [--corvane PROGRAM] [--repeat N] LOG...
//
// corvane runs with --json and its output thrown away, in a configuration
// directory of its own; cat and grep take the best of N runs (default 3).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/run_child.h"

namespace fs = std::filesystem;

namespace {

struct LogFile {
  std::string path;
  long lines = 0;
  long bytes = 0;
};

LogFile Measure(const std::string& path) {
  LogFile log{path};
  std::ifstream in(path, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    ++log.lines;
    log.bytes += static_cast<long>(line.size()) + 1;
  }
  return log;
}

// Wall time, and the lines per second the program's own processor time
// would give on an idle machine.
void Report(const char* what, const LogFile& log, const bench::ChildRun& run) {
  std::printf("  %-26s %6.2f s %10.0f lines/s   cpu %6.2f s %10.0f lines/s   peak %7.1f MB%s\n",
              what, run.seconds, run.seconds > 0 ? log.lines / run.seconds : 0.0, run.cpuSeconds,
              run.cpuSeconds > 0 ? log.lines / run.cpuSeconds : 0.0, run.peakKb / 1024.0,
              run.status < 0 ? "  [failed]" : "");
}

}  // namespace

int main(int argc, char** argv) {
  std::string corvane =
      (fs::canonical("/proc/self/exe").parent_path().parent_path() / "bin" / "corvane").string();
  int repeat = 3;
  std::vector<std::string> logs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--corvane" && i + 1 < argc) {
      corvane = argv[++i];
    } else if (arg == "--repeat" && i + 1 < argc) {
      repeat = std::max(1, std::atoi(argv[++i]));
    } else {
      logs.push_back(arg);
    }
  }
  if (logs.empty()) {
    std::fprintf(stderr,
                 "usage: classify_bench [--corvane PROGRAM] [--repeat N] LOG...\n"
                 "  (bench/make-gcc-log.sh OUT writes a log of real gcc output)\n");
    return 2;
  }
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const fs::path scratch =
      fs::temp_directory_path() / ("classify-bench-" + std::to_string(getpid()));
  fs::create_directories(scratch / "config");
  setenv("CORVANE_CONFIG", (scratch / "config").c_str(), 1);
  setenv("NO_COLOR", "1", 1);

  // What corvane needs before it reads a line: the host, the plug-in, the help.
  std::ofstream(scratch / "empty.log").flush();
  const bench::ChildRun idle =
      bench::RunChild({corvane, "classify", "--json", (scratch / "empty.log").string()});
  std::printf("corvane classify of an empty log: peak %.1f MB; load average %.1f\n",
              idle.peakKb / 1024.0, bench::LoadAverage());

  for (const std::string& path : logs) {
    const LogFile log = Measure(path);
    std::printf("\n%s: %ld lines, %.1f MB\n", path.c_str(), log.lines, log.bytes / 1048576.0);
    Report("cat LOG >/dev/null", log, bench::BestOf(repeat, {"cat", path}));
    Report("grep -c error LOG", log, bench::BestOf(repeat, {"grep", "-c", "error", path}));
    const bench::ChildRun classify = bench::RunChild({corvane, "classify", "--json", path});
    Report("corvane classify --json", log, classify);
    const double beyond = static_cast<double>(classify.peakKb - idle.peakKb) * 1024 - log.bytes;
    std::printf(
        "  classify memory beyond the text: %.0f bytes per line, %.0f MB per 1,000,000 "
        "lines\n",
        beyond / log.lines, beyond / log.lines * 1e6 / 1048576.0);
  }
  fs::remove_all(scratch);
  return 0;
}
