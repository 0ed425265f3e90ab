// The Quick-Link scan on real sources, beside Universal Ctags on the same
// files in the same run.
//
// Speed: the in-process scan against ctags -x on the SQLite amalgamation
// (one 9 MB file) and on every header under /usr/include; both read the
// files from disk (the page cache, after a warm-up pass) and the best of
// --repeat runs counts. Then whole processes: corvane quicklink DIR
// --recursive against ctags -R -x DIR, output thrown away.
//
// Recall: the function definitions ctags reports at file or namespace
// level (its function kind, scope none or a namespace) are looked up among
// the scan's, per corpus: Lua's sources (--lua), sqlite3.c, the C headers
// and the C++ headers of /usr/include. The misses are sorted by cause.
// C++ functions that ctags puts at namespace level but that are defined in
// a class body (friends) are counted apart: the scan lists them as the
// class's members.
//
// Memory: the peak of a corvane quicklink process on a generated file of
// --generated functions (one a line), against the file's size.
//
//   bench/fetch-sqlite.sh build/bench-data
//   build/bench/quicklink_bench [--sqlite FILE] [--include DIR] [--lua DIR]
//       [--ctags PROGRAM] [--corvane PROGRAM] [--generated N] [--repeat N]
//       [--show-misses N]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bench/quicklink_misses.h"
#include "corvane/host/host.h"
#include "frame/library.h"
#include "main/GetFunctions/Function.h"
#include "main/PluginData/PluginData.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Options {
  std::string sqlite = "build/bench-data/sqlite3.c";
  std::string include = "/usr/include";
  std::string lua;
  std::string ctags = "ctags";
  std::string corvane;
  long generated = 1140000;
  int repeat = 3;
  int showMisses = 0;
};

struct FileSet {
  std::string name;
  std::vector<fs::path> files;
  uintmax_t bytes = 0;
};

// Wall-clock time, and processor time (user and system), which a machine
// busy with other work disturbs far less; each the best of the runs.
struct Timing {
  double seconds = 0;
  double cpu = 0;
  double mbPerSecond(uintmax_t bytes) const { return cpu > 0 ? bytes / 1e6 / cpu : 0; }
};

double Seconds(const struct timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

double ProcessorSeconds(const struct rusage& usage) {
  return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

double OwnProcessorSeconds() {
  struct rusage usage {};
  getrusage(RUSAGE_SELF, &usage);
  return ProcessorSeconds(usage);
}

PluginLibrary* Init(ExecServices* exec, void* segList) {
  return vendral::InitLibrary(exec, segList);
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  std::string text(in ? static_cast<size_t>(in.tellg()) : 0, '\0');
  in.seekg(0);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  return text;
}

// The files under root whose extension is one of extensions, sorted.
FileSet Files(const std::string& name, const std::string& root,
              const std::set<std::string>& extensions) {
  FileSet set{name, {}, 0};
  std::error_code error;
  for (fs::recursive_directory_iterator it(root, error), end; !error && it != end;
       it.increment(error)) {
    if (it->is_regular_file() && extensions.count(it->path().extension().string())) {
      set.files.push_back(it->path());
      set.bytes += it->file_size();
    }
  }
  std::sort(set.files.begin(), set.files.end());
  return set;
}

// A header is C++ when it lies in a c++ directory or declares what C has
// not: a namespace, a template, a class, an operator.
bool IsCppHeader(const fs::path& path) {
  if (path.string().find("/c++/") != std::string::npos) return true;
  std::istringstream text(ReadAll(path));
  for (std::string line; std::getline(text, line);) {
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) continue;
    std::string word = line.substr(start, line.find_first_of(" \t<{:(", start) - start);
    if (word == "namespace" || word == "template" || word == "class") return true;
    size_t op = line.find("operator");
    if (op != std::string::npos && op + 8 < line.size() &&
        std::strchr("=!<>+-*/[(", line[line.find_first_not_of(" \t", op + 8)])) {
      return true;
    }
  }
  return false;
}

// The plug-in, started in the stand-in host, scanning documents as the
// editor hands them over.
class Scanner {
 public:
  explicit Scanner(const fs::path& config) {
    std::vector<std::string> errors;
    host_ = std::make_unique<corvane::Host>(
        corvane::LoadConfig(config.string(), corvane::ProgramDir(), {}, errors));
    host_->host().requesters().SetQuiet(true);
    std::string error;
    ok_ = host_->StartPlugin(Init, error);
    if (!ok_) std::fprintf(stderr, "quicklink_bench: %s\n", error.c_str());
    settings_.pd_StartFold = "{";
    settings_.pd_EndFold = "}";
    settings_.pd_BookmarkId = "////";
    project_.hp_Plugin = host_->main();
    project_.hp_PluginData = &settings_;
    host_->app().ha_CurrentProject = &project_;
  }
  bool ok() const { return ok_; }

  // Reads and scans one file; found, when given, receives its functions.
  // The document keeps its buffer from file to file, as an editor keeps
  // its own: the text is read into memory that is there already.
  size_t Scan(const fs::path& path, std::vector<FoundFunction>* found) {
    std::string extension = path.extension().string();
    bool header = extension == ".h" || extension == ".hpp" || extension == ".hh";
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return 0;
    std::error_code error;
    size_t size = static_cast<size_t>(fs::file_size(path, error));
    file_.hf_Text.resize(size);
    size_t read = std::fread(file_.hf_Text.data(), 1, size, in);
    std::fclose(in);
    file_.hf_Text.resize(read);
    return ScanDocument(header ? HFT_HEADER : HFT_SOURCE, found);
  }

  size_t ScanText(const std::string& text, int32_t type, std::vector<FoundFunction>* found) {
    file_.hf_Text = text;
    return ScanDocument(type, found);
  }

 private:
  size_t ScanDocument(int32_t type, std::vector<FoundFunction>* found) {
    PluginInterface* main = host_->main();
    HostApp* app = &host_->app();
    file_.hf_Type = type;
    file_.hf_Flags = HFF_SCANNABLE;
    main->GetPluginFileData(main, app, &project_, &file_);
    main->ScanSource(main, app, &project_, &file_, 1);
    size_t functions = file_.hf_Functions.size();
    if (found) {
      for (const Function* f : file_.hf_Functions)
        found->push_back({f->func_Name, f->func_StartLine, f->func_EndLine});
    }
    host_->host().FreeFunctionList(app, &project_, &file_.hf_Functions);
    host_->host().FreeFunctionList(app, &project_, &file_.hf_Bookmarks);
    main->FreePluginFileData(main, app, &project_, &file_);
    return functions;
  }

  std::unique_ptr<corvane::Host> host_;
  PluginData settings_;
  HostProject project_;
  HostFile file_;
  bool ok_ = false;
};

struct RunResult {
  int status = -1;   // the exit status, or -1
  long peakKiB = 0;  // the process's peak resident size
  double seconds = 0;
  double cpu = 0;
};

// Runs a program with its output to a file; its status, peak and time.
RunResult Run(const std::vector<std::string>& args, const fs::path& out) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  RunResult result;
  Clock::time_point start = Clock::now();
  pid_t pid = 0;
  int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return result;
  int status = 0;
  struct rusage usage {};
  if (wait4(pid, &status, 0, &usage) < 0) return result;
  result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.peakKiB = usage.ru_maxrss;
  result.cpu = ProcessorSeconds(usage);
  return result;
}

// Work done in this process; its processor time is this process's.
template <typename Work>
Timing Best(int repeat, Work work) {
  Timing best;
  for (int i = 0; i < repeat; ++i) {
    Clock::time_point start = Clock::now();
    double cpu = OwnProcessorSeconds();
    work();
    cpu = OwnProcessorSeconds() - cpu;
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (i == 0 || seconds < best.seconds) best.seconds = seconds;
    if (i == 0 || cpu < best.cpu) best.cpu = cpu;
  }
  return best;
}

// A program run again and again; its processor time is the child's.
Timing BestRun(int repeat, const std::vector<std::string>& args, RunResult& last) {
  Timing best;
  for (int i = 0; i < repeat; ++i) {
    last = Run(args, "/dev/null");
    if (i == 0 || last.seconds < best.seconds) best.seconds = last.seconds;
    if (i == 0 || last.cpu < best.cpu) best.cpu = last.cpu;
  }
  return best;
}

void PrintTimes(const char* what, const Timing& time, uintmax_t bytes) {
  std::printf("  %-34s %7.3f s cpu %7.3f s wall", what, time.cpu, time.seconds);
  if (bytes) std::printf("  %6.1f MB/s", time.mbPerSecond(bytes));
  std::printf("\n");
}

fs::path ListFile(const FileSet& set, const fs::path& work) {
  fs::path list = work / "files.txt";
  std::ofstream listing(list);
  for (const fs::path& file : set.files) listing << file.string() << '\n';
  return list;
}

// --- speed --------------------------------------------------------------------

// Times both tools on one set of files, in process against ctags -x.
bool CompareInProcess(const Options& options, Scanner& scanner, const FileSet& set,
                      const fs::path& work) {
  std::vector<std::string> ctags = {options.ctags, "-x", "--c-kinds=+p", "-L",
                                    ListFile(set, work).string()};
  size_t functions = 0;
  for (const fs::path& file : set.files) scanner.Scan(file, nullptr);  // warm the page cache
  Timing scan = Best(options.repeat, [&] {
    functions = 0;
    for (const fs::path& file : set.files) functions += scanner.Scan(file, nullptr);
  });
  RunResult last;
  Timing tags = BestRun(options.repeat, ctags, last);
  if (last.status != 0) {
    std::fprintf(stderr, "quicklink_bench: %s failed (status %d)\n", options.ctags.c_str(),
                 last.status);
    return false;
  }
  std::printf("%s: %zu files, %.1f MB, %zu functions found by the scan\n", set.name.c_str(),
              set.files.size(), set.bytes / 1e6, functions);
  PrintTimes("Quick-Link scan (in process)", scan, set.bytes);
  PrintTimes("ctags -x", tags, set.bytes);
  std::printf("  ratio %.1fx the speed of ctags (processor time; %.1fx by the clock)\n",
              tags.cpu / scan.cpu, tags.seconds / scan.seconds);
  return true;
}

// Whole processes over a directory tree.
bool CompareProcesses(const Options& options, const std::string& dir) {
  std::vector<std::string> corvane = {options.corvane, "quicklink", dir, "--recursive"};
  std::vector<std::string> ctags = {options.ctags, "-R", "-x", dir};
  RunResult ours, theirs;
  Run(corvane, "/dev/null");  // warm the page cache
  Timing scan = BestRun(options.repeat, corvane, ours);
  Timing tags = BestRun(options.repeat, ctags, theirs);
  if (ours.status != 0 || theirs.status != 0) {
    std::fprintf(stderr, "quicklink_bench: corvane (status %d) or ctags (status %d) failed\n",
                 ours.status, theirs.status);
    return false;
  }
  std::printf("\nwhole processes over %s:\n", dir.c_str());
  PrintTimes("corvane quicklink DIR --recursive", scan, 0);
  PrintTimes("ctags -R -x DIR", tags, 0);
  std::printf("  ratio %.1fx the speed of ctags (processor time; %.1fx by the clock)\n",
              tags.cpu / scan.cpu, tags.seconds / scan.seconds);
  return true;
}

// --- memory -------------------------------------------------------------------

bool MeasureMemory(const Options& options, const fs::path& work) {
  fs::path file = work / "generated.c";
  {
    std::ofstream out(file);
    char line[96];
    for (long i = 0; i < options.generated; ++i) {
      std::snprintf(line, sizeof line, "static int fn%07ld(int a) { return a + %ld; }\n", i,
                    i % 10);
      out << line;
    }
  }
  uintmax_t bytes = fs::file_size(file);
  RunResult run = Run({options.corvane, "quicklink", file.string()}, "/dev/null");
  fs::remove(file);
  if (run.status != 0) return false;
  double mib = run.peakKiB / 1024.0;
  std::printf("\nmemory: corvane quicklink on %ld generated functions (%.1f MB):\n",
              options.generated, bytes / 1e6);
  std::printf("  peak %.0f MiB, %.1fx the input, %.0f bytes an entry, %.2f s\n", mib,
              mib * 1048576 / static_cast<double>(bytes), run.peakKiB * 1024.0 / options.generated,
              run.seconds);
  return true;
}

// --- recall -------------------------------------------------------------------

// ctags' function definitions at file or namespace level, and the bodies of
// classes, structures and unions, per file.
struct CtagsView {
  std::map<std::string, std::vector<CtagsFunction>> functions;
  std::map<std::string, std::vector<std::pair<uint32_t, uint32_t>>> bodies;
};

bool ReadCtags(const Options& options, const FileSet& set, const fs::path& work, CtagsView& view) {
  fs::path out = work / "recall.xref";
  std::vector<std::string> ctags = {
      options.ctags,      "-x", "--_xformat=%N|%K|%n|%F|%p|%e", "--c-kinds=fcsu",
      "--c++-kinds=fcsu", "-L", ListFile(set, work).string()};
  if (Run(ctags, out).status != 0) {
    std::fprintf(stderr, "quicklink_bench: %s failed\n", options.ctags.c_str());
    return false;
  }
  std::ifstream in(out);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> field;
    std::istringstream parts(line);
    for (std::string part; std::getline(parts, part, '|');) field.push_back(part);
    if (field.size() < 5) continue;
    uint32_t number = static_cast<uint32_t>(std::strtoul(field[2].c_str(), nullptr, 10));
    if (field[1] == "function" && (field[4].empty() || field[4] == "namespace")) {
      view.functions[field[3]].push_back({field[0], number});
    } else if (field[1] != "function" && field.size() >= 6 && !field[5].empty()) {
      uint32_t end = static_cast<uint32_t>(std::strtoul(field[5].c_str(), nullptr, 10));
      view.bodies[field[3]].push_back({number, end});
    }
  }
  return true;
}

struct Recall {
  size_t expected = 0;
  size_t found = 0;
  size_t inBodies = 0;  // ctags' namespace-level functions defined in class bodies
  size_t inBodiesFound = 0;
  size_t extra = 0;
  std::map<std::string, std::vector<std::pair<std::string, Miss>>> byCause;
};

void AddFile(Scanner& scanner, const fs::path& path, const CtagsView& view, Recall& recall) {
  auto functions = view.functions.find(path.string());
  std::vector<FoundFunction> found;
  scanner.Scan(path, &found);
  if (functions == view.functions.end()) {
    recall.extra += found.size();
    return;
  }
  std::vector<CtagsFunction> expected, inBodies;
  auto bodies = view.bodies.find(path.string());
  for (const CtagsFunction& f : functions->second) {
    bool inBody = false;
    if (bodies != view.bodies.end()) {
      for (auto [first, last] : bodies->second)
        inBody = inBody || (first < f.line && f.line <= last);
    }
    (inBody ? inBodies : expected).push_back(f);
  }
  std::string text = ReadAll(path);
  MissReport report = ClassifyMisses(text, expected, found, [&](const std::string& snippet) {
    std::vector<FoundFunction> inSnippet;
    scanner.ScanText(snippet, HFT_SOURCE, &inSnippet);
    return inSnippet;
  });
  recall.expected += expected.size();
  recall.found += report.found;
  recall.extra += report.extra.size();
  for (Miss& miss : report.misses) {
    recall.byCause[CauseName(miss.cause)].push_back({path.string(), std::move(miss)});
  }
  MissReport bodyReport = ClassifyMisses(
      text, inBodies, found, [](const std::string&) { return std::vector<FoundFunction>{}; });
  recall.inBodies += inBodies.size();
  recall.inBodiesFound += bodyReport.found;
}

void PrintRecall(const Options& options, const std::string& name, size_t files,
                 const Recall& recall) {
  std::printf("\n%s (%zu files): ctags %zu, found by the scan %zu (%.2f%%), missed %zu\n",
              name.c_str(), files, recall.expected, recall.found,
              recall.expected ? 100.0 * recall.found / recall.expected : 100.0,
              recall.expected - recall.found);
  for (const auto& [cause, misses] : recall.byCause) {
    std::printf("  %5zu  %s\n", misses.size(), cause.c_str());
    for (int i = 0; i < options.showMisses && i < static_cast<int>(misses.size()); ++i) {
      std::printf("           %s:%u %s\n", misses[i].first.c_str(), misses[i].second.function.line,
                  misses[i].second.function.name.c_str());
    }
  }
  if (recall.inBodies) {
    std::printf(
        "  apart: %zu functions ctags puts at namespace level are defined in class\n"
        "         bodies (friends), where the scan lists them as members (%zu found)\n",
        recall.inBodies, recall.inBodiesFound);
  }
  std::printf("  scan entries ctags has no function for: %zu\n", recall.extra);
}

bool RecallOf(const Options& options, Scanner& scanner, const FileSet& set, const fs::path& work,
              const std::string& name) {
  CtagsView view;
  if (!ReadCtags(options, set, work, view)) return false;
  Recall recall;
  for (const fs::path& file : set.files) AddFile(scanner, file, view, recall);
  PrintRecall(options, name, set.files.size(), recall);
  return true;
}

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    std::string number;
    if (arg == "--sqlite" && value(options.sqlite)) continue;
    if (arg == "--include" && value(options.include)) continue;
    if (arg == "--lua" && value(options.lua)) continue;
    if (arg == "--ctags" && value(options.ctags)) continue;
    if (arg == "--corvane" && value(options.corvane)) continue;
    if (arg == "--repeat" && value(number) && (options.repeat = std::atoi(number.c_str())) > 0)
      continue;
    if (arg == "--generated" && value(number)) {
      options.generated = std::atol(number.c_str());
      continue;
    }
    if (arg == "--show-misses" && value(number)) {
      options.showMisses = std::atoi(number.c_str());
      continue;
    }
    std::fprintf(stderr,
                 "usage: quicklink_bench [--sqlite FILE] [--include DIR] [--lua DIR] "
                 "[--ctags PROGRAM] [--corvane PROGRAM] [--generated N] [--repeat N] "
                 "[--show-misses N]\n");
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) return 2;
#ifndef NDEBUG
  std::fprintf(stderr, "quicklink_bench: an unoptimised build; time a Release build\n");
#endif
  if (options.corvane.empty()) {
    options.corvane =
        (fs::canonical("/proc/self/exe").parent_path().parent_path() / "bin" / "corvane").string();
  }
  fs::path work =
      fs::temp_directory_path() / ("vendral-quicklink-bench-" + std::to_string(getpid()));
  fs::create_directories(work / "config");
  int status = 0;
  {
    Scanner scanner(work / "config");
    if (!scanner.ok()) return 1;
    FileSet sqlite{options.sqlite, {}, 0};
    if (fs::is_regular_file(options.sqlite)) {
      sqlite.files.push_back(options.sqlite);
      sqlite.bytes = fs::file_size(options.sqlite);
      if (!CompareInProcess(options, scanner, sqlite, work)) status = 1;
    } else {
      std::fprintf(stderr,
                   "quicklink_bench: no %s; bench/fetch-sqlite.sh build/bench-data brings it\n",
                   options.sqlite.c_str());
      status = 1;
    }
    std::printf("\n");
    FileSet headers = Files(options.include + " (*.h)", options.include, {".h"});
    if (headers.files.empty() || !CompareInProcess(options, scanner, headers, work)) status = 1;
    if (!CompareProcesses(options, options.include)) status = 1;
    if (options.generated > 0 && !MeasureMemory(options, work)) status = 1;

    std::printf("\nrecall against ctags: function definitions at file or namespace level\n");
    if (!options.lua.empty()) {
      FileSet lua = Files("Lua", options.lua, {".c", ".h"});
      if (!RecallOf(options, scanner, lua, work, "Lua " + options.lua)) status = 1;
    }
    if (!sqlite.files.empty() && !RecallOf(options, scanner, sqlite, work, "sqlite3.c")) {
      status = 1;
    }
    FileSet c{"C", {}, 0}, cpp{"C++", {}, 0};
    for (const fs::path& file : headers.files) (IsCppHeader(file) ? cpp : c).files.push_back(file);
    if (!RecallOf(options, scanner, c, work, "C headers of " + options.include)) status = 1;
    if (!RecallOf(options, scanner, cpp, work, "C++ headers of " + options.include)) status = 1;
  }
  std::error_code ignored;
  fs::remove_all(work, ignored);
  return status;
}
