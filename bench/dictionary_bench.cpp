// The dictionary side by side with what it stands beside, in one run:
//   load   a dictionary file of 100,000 entries through the plug-in, against
//          pugixml parsing the same file (its default options, from disk);
//   lookup the host's lookup of a name in that dictionary, one bucket a name;
//   build  the dictionary built from a directory of headers (/usr/include)
//          by corvane, against "ctags -R" over the same directory: entries,
//          seconds and peak memory of each, each in a process of its own.
// Medians of --repeat runs (builds: the best).
//
//   build/bench/dictionary_bench [--entries N] [--include DIR] [--ctags PROGRAM]
//                                [--corvane PROGRAM] [--repeat N] [--no-build]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "corvane/host/dictionary_view.h"
#include "corvane/host/host.h"
#include "frame/library.h"

// Sets the plug-in's dictionary work against other programs in two independent parts that share
// the parsed options and a temporary work directory. The first writes a made-up dictionary file,
// starts a host in this process, times pugixml and the plug-in on that file by turns, then times
// lookups in the dictionary the last round leaves loaded. The second runs corvane and ctags as
// children through Run, so that the peak memory the kernel reports for each is apart from this
// process's, and compares the quickest run of each. A failed start, build or ctags run is printed
// and ends only its own part; main still removes the directory and returns 0.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The defaults stand for a run without arguments. A bare name such as ctags is looked up in PATH
// by posix_spawnp, while corvane is taken from the program directory fixed at compile time.
struct Options {
  int entries = 100000;
  std::string include = "/usr/include";
  std::string ctags = "ctags";
  std::string corvane = VENDRAL_PROGDIR "/corvane";
  int repeat = 5;
  bool build = true;
};

// The process's processor time: on a machine others share, the fair
// measure of work done, where wall-clock time also counts waiting turns.
double CpuNow() {
  timespec now{};
  // This clock adds up all threads of the process, so a load that used several threads could show
  // more processor time than wall time. Children are not in it, which is why Run measures them by
  // other means.
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

// Takes its values by copy, so the caller's vector keeps its order. With an even count it answers
// the upper of the two middle values: of 4 values, the one at index 2. An empty vector gives 0.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

PluginLibrary* Init(ExecServices* exec, void* segList) {
  return vendral::InitLibrary(exec, segList);
}

// A dictionary file as a build of an SDK makes it: functions with their
// autodoc pages, structures with members, defines and enumeration values.
// Answers the names written.
std::vector<std::string> WriteDictionary(const fs::path& path, int entries) {
  // A fixed seed gives the same names and the same file in every run, so that figures of separate
  // runs can be compared.
  std::mt19937 random(6);
  const char* verbs[] = {"Open", "Close", "Alloc", "Free", "Set", "Get", "Obtain", "Find"};
  const std::string help =
      "\n   NAME\n\tFunction -- does what its name says.\n\n   SYNOPSIS\n\tLONG result = "
      "Function( APTR object, LONG mode );\n\n   FUNCTION\n\tA page of help as long as an "
      "autodoc's, with a &quot;quoted&quot; word and an\n\tapostrophe&apos;s worth of "
      "escaping in it, over a few lines.\n\n   RESULT\n\tresult -- 0 for failure.\n\n";
  std::vector<std::string> names;
  std::string out =
      "<!-- Dictionary created by Vendral.CCPlugin 6.25 (16.10.2017) -->\n\n"
      "<Corvane_Dictionary name=\"Vendral.lex\" version=\"6\" buildflags=\"0xf\" "
      "created=\"1544974699\">\n";
  for (int i = 0; i < entries; ++i) {
    // The running number at the end keeps the names distinct, though only eight verbs are drawn
    // from.
    std::string name =
        verbs[random() % std::size(verbs)] + std::string("Thing") + std::to_string(i);
    // Of every ten entries, 0 to 2 are functions with a help page, 3 is a structure with eight
    // members, 4 to 8 have type 11 and 9 has type 13. Entry 14, for instance, has kind 4 and is
    // written with type 11.
    const int kind = i % 10;
    if (kind < 3) {
      out += "  <entry type=\"1\"\n    target=\"" + name + "\"\n    extended=\"" + name +
             "( APTR object, LONG mode )\"\n    description=\"" + help +
             "\"\n    result=\"LONG\"\n    interface=\"IThing\"\n    />\n";
    } else if (kind < 4) {
      out += "  <entry type=\"4\" target=\"" + name +
             "\" file=\"SDK:include/include_h/things/things.h\" line=\"" + std::to_string(i) +
             "\">\n";
      for (int m = 0; m < 8; ++m)
        out += "    <field def=\"ULONG member" + std::to_string(m) + "\"/>\n";
      out += "  </entry>\n";
    } else {
      // The name is changed in place before it is added to names, so the lookups later ask for the
      // spelling that stands in the file.
      for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      out += "  <entry type=\"" + std::string(kind < 9 ? "11" : "13") + "\" target=\"" + name +
             "\" result=\"(" + std::to_string(i) +
             ")\" extended=\"things/things.h\" file=\"SDK:include/include_h/things/things.h\" "
             "line=\"" +
             std::to_string(i) + "\"/>\n";
    }
    names.push_back(name);
  }
  out += "</Corvane_Dictionary>\n";
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << out;
  return names;
}

// A status of -1 covers a program that could not be started, could not be waited for or was ended
// by a signal; otherwise it is the exit code. On Linux ru_maxrss, and so peakKb, counts in
// kilobytes.
struct ChildRun {
  int status = -1;
  double seconds = 0;
  long peakKb = 0;
};

// Runs a program with its output going to out; its peak memory from the kernel.
ChildRun Run(const std::vector<std::string>& args, const fs::path& out) {
  std::vector<char*> argv;
  // posix_spawnp wants an array of writable pointers ended by a null one. The strings stay owned
  // by args, which outlives the call.
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // O_TRUNC makes each run replace the output of the one before, so out holds only the last run's
  // text.
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  ChildRun run;
  const Clock::time_point started = Clock::now();
  pid_t pid = 0;
  // posix_spawnp answers an error number rather than -1, and pid means something only when that is
  // 0. The child gets this process's environment unchanged.
  const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return run;
  int status = 0;
  rusage usage{};
  // wait4 hands back the usage of this one child; getrusage with RUSAGE_CHILDREN would give the
  // largest peak among all children waited for so far, which would mix corvane's with ctags's.
  if (wait4(pid, &status, 0, &usage) < 0) return run;
  run.seconds = Seconds(started);
  run.peakKb = usage.ru_maxrss;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void BenchLoadAndLookup(const Options& options, const fs::path& work) {
  const fs::path config = work / "load";
  // The file lies below the directory that LoadConfig is given further down, and it is written
  // before the host is made.
  const fs::path file = config / "Dictionaries/Vendral.lex";
  const std::vector<std::string> names = WriteDictionary(file, options.entries);
  std::printf("load: %d entries, %.1f MB\n", options.entries, fs::file_size(file) / 1e6);

  std::vector<std::string> errors;
  corvane::Host host(corvane::LoadConfig(config.string(), corvane::ProgramDir(), {}, errors));
  host.host().requesters().SetQuiet(true);
  std::string error;
  if (!host.StartPlugin(Init, error)) {
    std::printf("  the plug-in did not start: %s\n", error.c_str());
    return;
  }
  PluginInterface* main = host.main();
  HostApp* app = &host.app();
  // Turn about, so that both meet the page cache and the allocator alike;
  // the first round warms them and is not counted.
  std::vector<double> pugi, pugiCpu;
  std::vector<double> loads, loadsCpu;
  // One round more than repeat is run, because round 0 only warms up: with the default of 5 there
  // are 6 rounds and 5 times in each vector.
  for (int i = 0; i <= options.repeat; ++i) {
    Clock::time_point started = Clock::now();
    double cpu = CpuNow();
    {
      pugi::xml_document document;
      if (!document.load_file(file.c_str())) std::printf("  pugixml could not parse the file\n");
      // The times are taken inside the block, so freeing pugixml's tree is not counted, and the
      // tree is gone before the plug-in's load starts.
      if (i > 0) pugi.push_back(Seconds(started));
      if (i > 0) pugiCpu.push_back(CpuNow() - cpu);
    }
    started = Clock::now();
    cpu = CpuNow();
    if (main->LoadDictionary(main, app, nullptr) != 0) std::printf("  the load failed\n");
    if (i > 0) loads.push_back(Seconds(started));
    if (i > 0) loadsCpu.push_back(CpuNow() - cpu);
    // The last round skips the freeing, since the lookups below need a loaded dictionary; it is
    // freed at the end of the function.
    if (i < options.repeat) main->FreeDictionary(main, app, nullptr, nullptr);
  }
  const double pugiSeconds = Median(pugi);
  const double loadSeconds = Median(loads);
  const double pugiCpuSeconds = Median(pugiCpu);
  const double loadCpuSeconds = Median(loadsCpu);
  std::printf("  pugixml parse (load_file)  %8.1f ms wall %8.1f ms processor\n", pugiSeconds * 1e3,
              pugiCpuSeconds * 1e3);
  std::printf("  LoadDictionary             %8.1f ms wall %8.1f ms processor\n", loadSeconds * 1e3,
              loadCpuSeconds * 1e3);
  std::printf("  %.2fx pugixml wall, %.2fx processor (goal: 1.5x at most)\n",
              pugiSeconds > 0 ? loadSeconds / pugiSeconds : 0,
              pugiCpuSeconds > 0 ? loadCpuSeconds / pugiCpuSeconds : 0);

  // The dictionary is current again after the last run.
  const LexDictionary* dictionary = main->GetDictionary(main);
  if (!dictionary) return;
  std::mt19937 random(15);
  std::vector<double> lookups;
  size_t found = 0;
  for (int i = 0; i < 20000; ++i) {
    corvane::LookupQuery query;
    query.name = names[random() % names.size()];
    // Every fourth query, 5,000 of the 20,000, asks for a name that was never written, as the
    // written ones end in a digit. The query is put together before the clock starts, so only the
    // lookup itself is timed.
    if (i % 4 == 0) query.name += "Missing";
    const Clock::time_point started = Clock::now();
    found += corvane::LookupEntries(host.host(), *dictionary, query).size();
    lookups.push_back(Seconds(started));
  }
  size_t largest = 0;
  // Empty buckets may be null pointers and are passed over.
  for (const auto& bucket : dictionary->ld_Buckets) {
    if (bucket) largest = std::max(largest, bucket->size());
  }
  std::printf("lookup: median %.2f us over %zu lookups (%zu found); largest bucket %zu entries\n",
              Median(lookups) * 1e6, lookups.size(), found, largest);
  main->FreeDictionary(main, app, nullptr, nullptr);
}

void BenchBuild(const Options& options, const fs::path& work) {
  if (!fs::is_directory(options.include)) {
    std::printf("build: %s is not there; skipped\n", options.include.c_str());
    return;
  }
  const fs::path sdk = work / "sdk";
  fs::create_directories(sdk / "include");
  // The target has to be absolute, because a relative one would be resolved from the directory the
  // link lies in and not from the current one.
  fs::create_directory_symlink(fs::absolute(options.include), sdk / "include/include_h");
  const fs::path config = work / "build";
  const fs::path out = work / "out.txt";
  ChildRun best;
  // Builds take long, so half the repeats are run, but at least one: 5 gives 2 runs, and 1 gives
  // 1.
  for (int i = 0; i < std::max(1, options.repeat / 2); ++i) {
    ChildRun run =
        Run({options.corvane, "--config", config.string(), "--assign", "SDK=" + sdk.string(),
             "dict", "build", "--structures", "--defines", "--enumerations"},
            out);
    if (run.status != 0) {
      std::printf("build: corvane failed (%d)\n", run.status);
      return;
    }
    // best starts with status -1, so the first good run is always taken and later ones only when
    // quicker. The peak memory printed is that of the quickest run, not the lowest one seen.
    if (best.status != 0 || run.seconds < best.seconds) best = run;
  }
  // This has to be read before ctags runs, since that sends its output to the same file and
  // truncates it.
  const std::string report = ReadAll(out);
  unsigned long entries = 0;
  const size_t built = report.find("Built ");
  // 6 is the length of "Built ", so the number is read from right behind it and ends at the first
  // character that is no digit. Without that text entries stays 0.
  if (built != std::string::npos) entries = std::strtoul(report.c_str() + built + 6, nullptr, 10);

  const fs::path tags = work / "tags";
  ChildRun ctags;
  for (int i = 0; i < std::max(1, options.repeat / 2); ++i) {
    ChildRun run = Run({options.ctags, "-R", "-f", tags.string(), options.include}, out);
    if (run.status != 0) {
      std::printf("build: %s failed (%d); install universal-ctags\n", options.ctags.c_str(),
                  run.status);
      return;
    }
    if (ctags.status != 0 || run.seconds < ctags.seconds) ctags = run;
  }
  unsigned long tagged = 0;
  std::ifstream in(tags);
  // Lines starting with !_TAG describe the tags file itself and are not tags. The comparison is
  // true for all other lines and adds 1 for each.
  for (std::string line; std::getline(in, line);) tagged += line.rfind("!_TAG", 0) != 0;

  std::printf("build: %s\n", options.include.c_str());
  std::printf("  corvane dict build   %9lu entries  %7.2f s  %7.1f MB peak\n", entries,
              best.seconds, best.peakKb / 1024.0);
  std::printf("  ctags -R             %9lu tags     %7.2f s  %7.1f MB peak\n", tagged,
              ctags.seconds, ctags.peakKb / 1024.0);
  std::printf("  %.2fx ctags's time (goal: below 1)\n",
              ctags.seconds > 0 ? best.seconds / ctags.seconds : 0);
}

// An option that needs a value but stands last matches no branch and ends in the usage text.
// Numbers go through atoi and are raised to at least 1, so a word in place of a number counts as
// 1.
bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool value = i + 1 < argc;
    if (arg == "--entries" && value) {
      options.entries = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--include" && value) {
      options.include = argv[++i];
    } else if (arg == "--ctags" && value) {
      options.ctags = argv[++i];
    } else if (arg == "--corvane" && value) {
      options.corvane = argv[++i];
    } else if (arg == "--repeat" && value) {
      options.repeat = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--no-build") {
      options.build = false;
    } else {
      std::fprintf(stderr,
                   "usage: dictionary_bench [--entries N] [--include DIR] [--ctags PROGRAM] "
                   "[--corvane PROGRAM] [--repeat N] [--no-build]\n");
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) return 2;
  std::string pattern = (fs::temp_directory_path() / "dictionary-bench-XXXXXX").string();
  // mkdtemp writes the final name over the X's, so it needs a writable string, and work can be set
  // only afterwards.
  if (!mkdtemp(pattern.data())) return 1;
  const fs::path work = pattern;
  BenchLoadAndLookup(options, work);
  if (options.build) BenchBuild(options, work);
  std::error_code ignored;
  // remove_all deletes the link to the include directory, not the headers behind it. With an error
  // code given it does not throw, so a leftover file does not spoil the run.
  fs::remove_all(work, ignored);
  return 0;
}
