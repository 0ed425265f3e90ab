// The Quick-Link scan on real sources, beside Universal Ctags on the same
// files in the same run: the SQLite amalgamation (one 9 MB file) and every
// header under /usr/include. Both sides read the files from disk (the page
// cache, after a warm-up pass); the best of --repeat runs counts.
// Then the functions ctags finds in the amalgamation are looked up among the
// scan's, and the ones the scan misses are sorted by cause.
//
//   bench/fetch-sqlite.sh build/bench-data
//   build/bench/quicklink_bench [--sqlite FILE] [--include DIR] [--ctags PROGRAM]
//                               [--repeat N] [--show-misses N]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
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
  std::string ctags = "ctags";
  int repeat = 3;
  int showMisses = 0;
};

struct FileSet {
  std::string name;
  std::vector<fs::path> files;
  uintmax_t bytes = 0;
};

struct Timing {
  double seconds = 0;
  double mbPerSecond(uintmax_t bytes) const { return seconds > 0 ? bytes / 1e6 / seconds : 0; }
};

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

FileSet Headers(const std::string& root) {
  FileSet set{root + " (*.h)", {}, 0};
  std::error_code error;
  for (fs::recursive_directory_iterator it(root, error), end; !error && it != end;
       it.increment(error)) {
    if (it->is_regular_file() && it->path().extension() == ".h") {
      set.files.push_back(it->path());
      set.bytes += it->file_size();
    }
  }
  std::sort(set.files.begin(), set.files.end());
  return set;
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
  size_t Scan(const fs::path& path, std::vector<FoundFunction>* found) {
    return ScanText(ReadAll(path), path.extension() == ".h" ? HFT_HEADER : HFT_SOURCE, found);
  }

  size_t ScanText(std::string text, int32_t type, std::vector<FoundFunction>* found) {
    PluginInterface* main = host_->main();
    HostApp* app = &host_->app();
    HostFile file;
    file.hf_Text = std::move(text);
    file.hf_Type = type;
    file.hf_Flags = HFF_SCANNABLE;
    main->GetPluginFileData(main, app, &project_, &file);
    main->ScanSource(main, app, &project_, &file, 1);
    size_t functions = file.hf_Functions.size();
    if (found) {
      for (const Function* f : file.hf_Functions)
        found->push_back({f->func_Name, f->func_StartLine, f->func_EndLine});
    }
    host_->host().FreeFunctionList(app, &project_, &file.hf_Functions);
    host_->host().FreeFunctionList(app, &project_, &file.hf_Bookmarks);
    main->FreePluginFileData(main, app, &project_, &file);
    return functions;
  }

 private:
  std::unique_ptr<corvane::Host> host_;
  PluginData settings_;
  HostProject project_;
  bool ok_ = false;
};

// Runs a program with its output to a file; its exit status, or -1.
int Run(const std::vector<std::string>& args, const fs::path& out) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

template <typename Work>
Timing Best(int repeat, Work work) {
  Timing best;
  for (int i = 0; i < repeat; ++i) {
    Clock::time_point start = Clock::now();
    work();
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (i == 0 || seconds < best.seconds) best.seconds = seconds;
  }
  return best;
}

// Times both tools on one set of files; ctags' cross-reference goes to out.
bool Compare(const Options& options, Scanner& scanner, const FileSet& set, const fs::path& work,
             const fs::path& out) {
  fs::path list = work / "files.txt";
  {
    std::ofstream listing(list);
    for (const fs::path& file : set.files) listing << file.string() << '\n';
  }
  std::vector<std::string> ctags = {options.ctags, "-x", "--c-kinds=+p", "-L", list.string()};
  size_t functions = 0;
  for (const fs::path& file : set.files) scanner.Scan(file, nullptr);  // warm the page cache
  Timing scan = Best(options.repeat, [&] {
    functions = 0;
    for (const fs::path& file : set.files) functions += scanner.Scan(file, nullptr);
  });
  int status = 0;
  Timing tags = Best(options.repeat, [&] { status = Run(ctags, out); });
  if (status != 0) {
    std::fprintf(stderr, "quicklink_bench: %s failed (status %d)\n", options.ctags.c_str(), status);
    return false;
  }
  std::printf("%s: %zu files, %.1f MB\n", set.name.c_str(), set.files.size(), set.bytes / 1e6);
  std::printf("  Quick-Link scan   %7.3f s  %7.1f MB/s  (%zu functions)\n", scan.seconds,
              scan.mbPerSecond(set.bytes), functions);
  std::printf("  ctags -x          %7.3f s  %7.1f MB/s\n", tags.seconds,
              tags.mbPerSecond(set.bytes));
  std::printf("  ratio             %7.1fx the speed of ctags\n", tags.seconds / scan.seconds);
  return true;
}

std::vector<CtagsFunction> CtagsFunctions(const fs::path& xref) {
  std::vector<CtagsFunction> functions;
  std::ifstream in(xref);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    CtagsFunction f;
    std::string kind;
    if (fields >> f.name >> kind >> f.line && kind == "function") functions.push_back(f);
  }
  return functions;
}

void ReportMisses(const Options& options, Scanner& scanner, const fs::path& source,
                  const fs::path& xref) {
  std::vector<FoundFunction> found;
  scanner.Scan(source, &found);
  std::vector<CtagsFunction> expected = CtagsFunctions(xref);
  std::string text = ReadAll(source);
  MissReport report = ClassifyMisses(text, expected, found, [&](const std::string& snippet) {
    std::vector<FoundFunction> inSnippet;
    scanner.ScanText(snippet, HFT_SOURCE, &inSnippet);
    return inSnippet;
  });

  std::printf("\nfunctions in %s: ctags %zu, found by the scan %zu (%.1f%%), missed %zu\n",
              source.filename().c_str(), expected.size(), report.found,
              expected.empty() ? 0.0 : 100.0 * report.found / expected.size(),
              report.misses.size());
  std::map<std::string, std::vector<const Miss*>> byCause;
  for (const Miss& miss : report.misses) byCause[CauseName(miss.cause)].push_back(&miss);
  for (const auto& [cause, misses] : byCause) {
    std::printf("  %5zu  %s\n", misses.size(), cause.c_str());
    for (int i = 0; i < options.showMisses && i < static_cast<int>(misses.size()); ++i) {
      std::printf("           %s:%u %s\n", source.filename().c_str(), misses[i]->function.line,
                  misses[i]->function.name.c_str());
    }
  }
  std::printf("  scan entries ctags has no function for: %zu\n", report.extra.size());
  for (int i = 0; i < options.showMisses && i < static_cast<int>(report.extra.size()); ++i) {
    std::printf("           %s:%u %s\n", source.filename().c_str(), report.extra[i].start,
                report.extra[i].name.c_str());
  }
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
    if (arg == "--ctags" && value(options.ctags)) continue;
    if (arg == "--repeat" && value(number) && (options.repeat = std::atoi(number.c_str())) > 0)
      continue;
    if (arg == "--show-misses" && value(number)) {
      options.showMisses = std::atoi(number.c_str());
      continue;
    }
    std::fprintf(stderr,
                 "usage: quicklink_bench [--sqlite FILE] [--include DIR] [--ctags PROGRAM] "
                 "[--repeat N] [--show-misses N]\n");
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
  fs::path work =
      fs::temp_directory_path() / ("vendral-quicklink-bench-" + std::to_string(getpid()));
  fs::create_directories(work / "config");
  int status = 0;
  {
    Scanner scanner(work / "config");
    if (!scanner.ok()) return 1;
    if (fs::is_regular_file(options.sqlite)) {
      FileSet sqlite{options.sqlite, {options.sqlite}, fs::file_size(options.sqlite)};
      if (Compare(options, scanner, sqlite, work, work / "sqlite.xref")) {
        ReportMisses(options, scanner, options.sqlite, work / "sqlite.xref");
      } else {
        status = 1;
      }
    } else {
      std::fprintf(stderr,
                   "quicklink_bench: no %s; bench/fetch-sqlite.sh build/bench-data brings it\n",
                   options.sqlite.c_str());
      status = 1;
    }
    std::printf("\n");
    FileSet headers = Headers(options.include);
    if (headers.files.empty() || !Compare(options, scanner, headers, work, work / "include.xref"))
      status = 1;
  }
  std::error_code ignored;
  fs::remove_all(work, ignored);
  return status;
}
