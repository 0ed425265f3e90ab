// Help as you type per keystroke: a session of typing real source text
// replayed one character at a time, UpdateHelpList after each, against a
// dictionary of 100,000 entries and a project whose documents hold at least
// 20,000 Quick-Link records. Prints the median and the 99th percentile per
// keystroke beside the time of one MatchScore call.
//
//   help_bench [--project-dir DIR] [--typed FILE...]
//     DIR: headers and sources scanned into the project (default /usr/include)
//     FILE: the text typed (default this repository's main/ sources), at
//           least 10,000 keystrokes of it
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "corvane/host/config.h"
#include "corvane/host/host.h"
#include "frame/library.h"
#include "host/dictionary.h"
#include "main/PluginData/PluginData.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// An upper limit on the names collected. If the scanned directory runs out of identifiers first,
// the dictionary is smaller, and the report prints the real number.
constexpr size_t kDictionaryEntries = 100000;
// A lower goal: files are scanned whole until the sum reaches it, so the project usually ends
// somewhat above it, or below it when the directory has too little.
constexpr size_t kProjectRecords = 20000;
// The number of characters typed, and so of calls measured. The typed files must hold at least
// this many or the run stops with status 2.
constexpr size_t kKeystrokes = 12000;

PluginLibrary* Init(ExecServices* exec, void* segList) {
  return vendral::InitLibrary(exec, segList);
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The comparison includes the dot and minds upper and lower case, so headers without an extension
// are left out.
bool IsSource(const fs::path& path) {
  std::string ext = path.extension().string();
  return ext == ".h" || ext == ".c" || ext == ".cpp" || ext == ".hpp";
}

std::vector<fs::path> SourcesBelow(const fs::path& dir) {
  std::vector<fs::path> files;
  std::error_code error;
  // Errors go into the error code instead of being thrown: a directory that does not exist simply
  // gives an empty list, and directories without read permission are skipped.
  for (fs::recursive_directory_iterator
           it(dir, fs::directory_options::skip_permission_denied, error),
       end;
       it != end; it.increment(error)) {
    if (error) break;
    if (it->is_regular_file(error) && IsSource(it->path())) files.push_back(it->path());
  }
  // The file system gives entries in no fixed order; sorting makes each run over the same tree
  // scan and type the same text.
  std::sort(files.begin(), files.end());
  return files;
}

// The identifiers of a text, in order, each once.
void Identifiers(const std::string& text, std::vector<std::string>& out,
                 std::unordered_set<std::string>& seen, size_t limit) {
  // The limit is checked against out as a whole, which the caller passes again for each file, so
  // it bounds the names of all files together. The text is not parsed, so words in comments and
  // strings count as well.
  for (size_t i = 0; i < text.size() && out.size() < limit;) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (std::isalpha(c) || c == '_') {
      size_t end = i;
      while (end < text.size() &&
             (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) {
        ++end;
      }
      std::string word = text.substr(i, end - i);
      // Words of one or two characters are dropped. seen is shared between files too, so a name
      // met again in a later header is not added twice: "int x; int foo_1;" adds int and foo_1.
      if (word.size() > 2 && seen.insert(word).second) out.push_back(word);
      i = end;
    } else {
      ++i;
    }
  }
}

size_t Records(const HostFile& file) {
  size_t n = file.hf_Functions.size();
  // A file without plug-in data counts with its functions alone.
  if (const PluginFileData* data = file.hf_FileData) {
    n += data->pfd_Structures.size() + data->pfd_Unions.size() + data->pfd_Defines.size() +
         data->pfd_Enumerations.size() + data->pfd_Classes.size() + data->pfd_Typedefs.size();
  }
  return n;
}

// This thread's processor time in microseconds: on a machine others share,
// the fair measure beside the wall clock.
double ThreadCpuMicros() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  // Rounds the position down: with 12,000 values, 0.5 gives index 5999, 0.99 gives 11879 and 1.0
  // the last one, the worst. The vector must not be empty, since size() - 1 would wrap around.
  // Sorting works on a copy, so the caller's values stay in keystroke order.
  size_t at = static_cast<size_t>(p * static_cast<double>(values.size() - 1));
  return values[at];
}

}  // namespace

int main(int argc, char** argv) {
  fs::path projectDir = "/usr/include";
  std::vector<fs::path> typed;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--project-dir" && i + 1 < argc) {
      projectDir = argv[++i];
    } else if (arg == "--typed") {
      while (i + 1 < argc && argv[i + 1][0] != '-') typed.push_back(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: help_bench [--project-dir DIR] [--typed FILE...]\n");
      return 2;
    }
  }
  if (typed.empty()) typed = SourcesBelow(fs::path(VENDRAL_SOURCE_DIR) / "main");

  std::string configDir = (fs::temp_directory_path() / "vendral-help-bench-XXXXXX").string();
  if (!mkdtemp(configDir.data())) return 1;
  std::vector<std::string> errors;
  // The host is held by pointer so that it can be destroyed by hand at the end, before its
  // configuration directory is deleted.
  auto host = std::make_unique<corvane::Host>(
      corvane::LoadConfig(configDir, corvane::ProgramDir(), {}, errors));
  std::string error;
  if (!host->StartPlugin(Init, error)) {
    std::fprintf(stderr, "help_bench: %s\n", error.c_str());
    return 1;
  }
  PluginInterface* main = host->main();
  HostApp* app = &host->app();
  // The plug-in's own base is needed because the dictionary below is built in memory and put in
  // place directly, without a file being loaded.
  auto* base = static_cast<vendral::LibraryBase*>(main->Data);

  // The project: headers and sources scanned until the records are enough.
  HostProject project;
  project.hp_Plugin = main;
  project.hp_PluginData = main->AllocPluginData(main, app);
  project.hp_Flags = PRJF_PROTOTYPES | PRJF_INTERFACE;
  app->ha_CurrentProject = &project;
  // These pointers own the documents, while the project's nodes carry only their addresses.
  // Holding each document on its own heap block keeps its address the same while the vector grows.
  std::vector<std::unique_ptr<HostFile>> files;
  size_t records = 0;
  std::vector<std::string> names;
  std::unordered_set<std::string> seen;
  for (const fs::path& path : SourcesBelow(projectDir)) {
    std::string text = ReadAll(path);
    // Once there are enough records, further files are still read, but only for their identifiers;
    // the loop ends when both goals are met or the files run out.
    if (records < kProjectRecords) {
      auto file = std::make_unique<HostFile>();
      file->hf_Type = path.extension() == ".h" ? HFT_HEADER : HFT_SOURCE;
      file->hf_Path = file->hf_MatchPath = "Work:" + path.filename().string();
      file->hf_Text = text;
      file->hf_Flags = HFF_SCANNABLE;
      main->GetPluginFileData(main, app, &project, file.get());
      main->ScanSource(main, app, &project, file.get(), 1);
      // Counted after the scan, which is what fills the lists that Records adds up.
      records += Records(*file);
      ListNode node;
      node.ln_Generation = 2;
      node.ln_UserData = reinterpret_cast<uintptr_t>(file.get());
      project.hp_Files.push_back(node);
      files.push_back(std::move(file));
    }
    Identifiers(text, names, seen, kDictionaryEntries);
    if (records >= kProjectRecords && names.size() >= kDictionaryEntries) break;
  }

  // The dictionary: the identifiers met, as functions, defines, structures
  // and enumeration values, and interfaces with methods.
  LexDictionary* dictionary = host->host().AllocDictionary(app, "Vendral.lex");
  // Of each 1,000 names, 150 become defines, 100 structures, 50 enumeration values, 1 an interface
  // and 699 functions. The kind follows from the index alone, so the same names always give the
  // same dictionary.
  for (size_t i = 0; i < names.size(); ++i) {
    LexNode* entry = main->AllocLexNode(main, app);
    entry->lx_Target = names[i];
    entry->lx_File = "SDK:include/include_h/bench/names.h";
    entry->lx_Line = static_cast<int32_t>(i % 5000);
    switch (i % 20) {
      case 0:
      case 1:
      case 2:
        entry->lx_Type = LXT_DEFINE;
        entry->lx_Result = std::to_string(i);
        break;
      case 3:
      case 4:
        entry->lx_Type = LXT_STRUCTURE;
        break;
      case 5:
        entry->lx_Type = LXT_ENUMVALUE;
        entry->lx_Result = std::to_string(i);
        break;
      case 6:
        // Only indexes such as 6, 1006 and 2006 become interfaces. The others in this case, 26 for
        // instance, fall through and become functions.
        if (i % 1000 == 6) {
          entry->lx_Type = LXT_INTERFACE;
          entry->lx_Result = names[i] + "IFace";
          break;
        }
        [[fallthrough]];
      default:
        entry->lx_Type = LXT_FUNCTION;
        entry->lx_Result = "LONG";
        entry->lx_Interface = "IBench";
        entry->lx_Extended = names[i] + "( CONST_STRPTR name, LONG mode )";
        entry->lx_Description = "Help for " + names[i] + ".";
        break;
    }
    main->AddLexNode(main, dictionary, entry);
  }
  // With the nodes added one by one, the count and the use count are set by hand before the
  // dictionary is made the current one.
  dictionary->ld_Count = static_cast<uint32_t>(names.size());
  dictionary->ld_UseCount = 1;
  base->lb_Dictionary = dictionary;

  // The typed text: real sources, typed into the middle of the first one.
  std::string typedText;
  for (const fs::path& path : typed) {
    typedText += ReadAll(path);
    if (typedText.size() >= kKeystrokes) break;
  }
  if (typedText.size() < kKeystrokes) {
    std::fprintf(stderr, "help_bench: the typed files hold fewer than %zu characters\n",
                 kKeystrokes);
    return 2;
  }
  // The rest has to be copied before the resize cuts it off. It stands behind the cursor during
  // the whole session, as when typing into a file that already has text below.
  std::string after = typedText.substr(kKeystrokes);
  typedText.resize(kKeystrokes);
  HostFile document;
  document.hf_Type = HFT_SOURCE;
  document.hf_Path = document.hf_MatchPath = "Work:typed.c";
  document.hf_Text = after;
  document.hf_Flags = HFF_SCANNABLE;
  document.hf_Displayed = 1;
  main->GetPluginFileData(main, app, &project, &document);
  // The document is scanned once, holding only the text behind the cursor. The loop below does not
  // call ScanSource again, so its times are those of UpdateHelpList alone.
  main->ScanSource(main, app, &project, &document, 1);
  project.hp_CurrentFile = &document;

  std::vector<double> micros;
  std::vector<double> cpuMicros;
  std::vector<int32_t> counts;
  micros.reserve(kKeystrokes);
  cpuMicros.reserve(kKeystrokes);
  size_t listed = 0;
  std::string text;
  text.reserve(typedText.size() + after.size());
  int32_t line = 1;
  int32_t column = 0;
  for (size_t i = 0; i < typedText.size(); ++i) {
    // After keystroke i the text is the first i + 1 typed characters followed by the rest of the
    // file. Thanks to the reserve above, putting it together does not allocate again.
    text.assign(typedText, 0, i + 1);
    text += after;
    if (typedText[i] == '\n') {
      ++line;
      column = 0;
    } else {
      // Lines count from 1 and columns from 0, and a tab goes on to the next multiple of 8: from
      // column 3 to 8, from 8 to 16.
      column = typedText[i] == '\t' ? (column / 8 + 1) * 8 : column + 1;
    }
    document.hf_Text = text;
    document.hf_CursorLine = line;
    document.hf_CursorColumn = column;
    int32_t count = 0;
    int32_t scroll = 0;
    // Both clocks start only after the text and the cursor are set, so the copying of the whole
    // document is not counted as part of the keystroke.
    double cpuStart = ThreadCpuMicros();
    auto start = Clock::now();
    // The position i + 1 is the offset just behind the character typed last, which is where the
    // cursor stands.
    main->UpdateHelpList(main, app, &project, document.hf_Text.c_str(), static_cast<int32_t>(i + 1),
                         0, &count, &scroll);
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    cpuMicros.push_back(ThreadCpuMicros() - cpuStart);
    listed += static_cast<size_t>(count);
    // Kept beside the sum because the slowest keystrokes are looked up by index later: counts[i],
    // micros[i] and cpuMicros[i] belong to the same keystroke.
    counts.push_back(count);
  }

  // One MatchScore call, timed over many.
  constexpr int kScoreCalls = 1000000;
  // Writing to a volatile keeps the compiler from dropping calls whose result nobody uses. The
  // loop runs through the names in turn, so the time is an average over names of many lengths and
  // includes the small cost of the loop.
  volatile int32_t sink = 0;
  auto scoreStart = Clock::now();
  for (int i = 0; i < kScoreCalls; ++i) {
    const std::string& name = names[static_cast<size_t>(i) % names.size()];
    sink = sink + host->host().MatchScore("Open", name.c_str());
  }
  double scoreNanos =
      std::chrono::duration<double, std::nano>(Clock::now() - scoreStart).count() / kScoreCalls;

  std::printf("dictionary entries        %zu\n", names.size());
  std::printf("project documents         %zu, Quick-Link records %zu\n", files.size(), records);
  std::printf("keystrokes                %zu (%.1f nodes listed on average)\n", micros.size(),
              static_cast<double>(listed) / static_cast<double>(micros.size()));
  std::printf("                          wall        processor\n");
  std::printf("UpdateHelpList median     %8.1f us %8.1f us (goal: under 100 us)\n",
              Percentile(micros, 0.5), Percentile(cpuMicros, 0.5));
  std::printf("UpdateHelpList 99th pct   %8.1f us %8.1f us (goal: under 1,000 us)\n",
              Percentile(micros, 0.99), Percentile(cpuMicros, 0.99));
  std::printf("UpdateHelpList worst      %8.1f us %8.1f us\n", Percentile(micros, 1.0),
              Percentile(cpuMicros, 1.0));
  // What the slowest keystrokes list: long lists cost their nodes.
  double slow = Percentile(cpuMicros, 0.99);
  size_t slowKeys = 0, slowNodes = 0;
  for (size_t i = 0; i < cpuMicros.size(); ++i) {
    if (cpuMicros[i] < slow) continue;
    ++slowKeys;
    slowNodes += static_cast<size_t>(counts[i]);
  }
  std::printf("slowest 1%% of keystrokes  %.0f nodes listed on average\n",
              static_cast<double>(slowNodes) / static_cast<double>(std::max<size_t>(slowKeys, 1)));
  std::printf("MatchScore, one call      %.1f ns\n", scoreNanos);

  // Taken down from the outside in: the help list, then each document's lists and plug-in data,
  // then the dictionary and the project's data. The host comes last, because main and app, through
  // which all of this is freed, belong to it.
  main->ClearHelpList(main, app, &app->ha_HelpList.hl_Nodes);
  for (auto& file : files) {
    host->host().FreeFunctionList(app, &project, &file->hf_Functions);
    host->host().FreeFunctionList(app, &project, &file->hf_Bookmarks);
    main->FreePluginFileData(main, app, &project, file.get());
  }
  host->host().FreeFunctionList(app, &project, &document.hf_Functions);
  host->host().FreeFunctionList(app, &project, &document.hf_Bookmarks);
  main->FreePluginFileData(main, app, &project, &document);
  main->FreeDictionary(main, app, &project, nullptr);
  main->FreePluginData(main, app, project.hp_PluginData);
  // The project is a local variable, so the host must not keep pointing to it when it is destroyed
  // on the next line.
  app->ha_CurrentProject = nullptr;
  host.reset();
  fs::remove_all(configDir);
  return 0;
}
