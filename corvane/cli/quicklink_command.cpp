// corvane quicklink: source files' Quick-Link panels as the host shows them,
// one file or many (named, or found in directories) in one run.
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "corvane/cli/cli.h"
#include "corvane/cli/project_args.h"
#include "corvane/cli/quicklink_print.h"
#include "corvane/cli/text_out.h"
#include "corvane/host/documents.h"
#include "corvane/host/project.h"
#include "corvane/paths/pattern.h"
#include "main/PluginData/PluginData.h"

namespace corvane::cli {

namespace {

namespace fs = std::filesystem;

constexpr const char* kCommand = "quicklink";
// More files than this get a progress line on a terminal.
constexpr size_t kProgressFrom = 8;

struct Options {
  std::vector<std::string> paths;
  bool recursive = false;
  std::string project;
  // Stays 0 unless --cursor-line is given. The parser accepts only 1 and up, so later code can
  // test the number itself to see whether a cursor was asked for.
  int32_t cursorLine = 0;
  bool json = false;
  std::string fold;  // a category to fold or open
  bool unfold = false;
};

void Usage(Context& context) {
  std::fprintf(context.err,
               "usage: corvane %s FILE... | DIR [--recursive] [--project PROJECT.qpx] "
               "[--cursor-line N] [--fold|--unfold CATEGORY] [--json]\n",
               kCommand);
}

bool ParseOptions(Context& context, Options& options) {
  const std::vector<std::string>& args = context.args;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Options that need a value are turned away below when nothing follows them, so each later
    // args[++i] stays inside the list.
    bool hasValue = i + 1 < args.size();
    if (arg == "--json") {
      options.json = true;
    } else if (arg == "--recursive" || arg == "-R") {
      options.recursive = true;
    } else if ((arg == "--project" || arg == "--cursor-line" || arg == "--fold" ||
                arg == "--unfold") &&
               !hasValue) {
      std::fprintf(context.err, "corvane %s: %s needs a value\n", kCommand, arg.c_str());
      return false;
    } else if (arg == "--project") {
      options.project = args[++i];
    } else if (arg == "--cursor-line") {
      char* end = nullptr;
      long line = std::strtol(args[++i].c_str(), &end, 10);
      // *end catches trailing text such as "12x". An empty string leaves nothing over but converts
      // to 0, so the lower bound rejects it.
      if (*end || line < 1 || line > INT32_MAX) {
        std::fprintf(context.err, "corvane %s: bad line \"%s\"\n", kCommand, args[i].c_str());
        return false;
      }
      options.cursorLine = static_cast<int32_t>(line);
    } else if (arg == "--fold" || arg == "--unfold") {
      // Both options store their category in the same field, so a name already there means a
      // second request, as in "--fold 3 --unfold 4".
      if (!options.fold.empty()) {
        std::fprintf(context.err, "corvane %s: one --fold or --unfold at a time\n", kCommand);
        return false;
      }
      options.unfold = arg == "--unfold";
      options.fold = args[++i];
    } else if (arg == "--") {
      // Everything after "--" is a path, which lets a file name start with a dash.
      options.paths.insert(options.paths.end(), args.begin() + static_cast<ptrdiff_t>(i) + 1,
                           args.end());
      break;
    } else if (arg.empty() || arg[0] != '-') {
      options.paths.push_back(arg);
    } else {
      std::fprintf(context.err, "corvane %s: unexpected argument \"%s\"\n", kCommand, arg.c_str());
      return false;
    }
  }
  if (options.paths.empty()) {
    Usage(context);
    return false;
  }
  return true;
}

// The project the documents belong to: the one loaded with --project, else
// one with the plug-in's default settings.
class Workspace {
 public:
  bool Open(Host& host, Context& context, const Options& options) {
    // Read in both modes, because CategoryOf matches against these patterns whether or not a
    // project is loaded.
    categories_ = QueryCategories(host);
    if (!options.project.empty()) {
      loaded_ = OpenProjectArg(host, context, kCommand, options.project);
      return loaded_ != nullptr;
    }
    defaults_.pd_StartFold = "{";
    defaults_.pd_EndFold = "}";
    defaults_.pd_BookmarkId = "////";
    standalone_.hp_Plugin = host.main();
    // The host's application now points to standalone_, which points to defaults_. Both are
    // members, so the workspace must stay where it is in memory once Open has run.
    standalone_.hp_PluginData = &defaults_;
    host.app().ha_CurrentProject = &standalone_;
    return true;
  }

  HostProject* project() { return loaded_ ? &loaded_->record() : &standalone_; }
  Project* loaded() { return loaded_.get(); }

  // The project's own entry for the file, or a document of its own.
  HostFile* Document(const std::string& path) {
    if (loaded_) {
      if (HostFile* entry = loaded_->FindFile(path)) return entry;
    }
    // The same member serves one file after another. A pointer returned earlier then shows the new
    // document, so FreeEntries has to run on the old one before the next call.
    own_ = HostFile{};
    own_.hf_Type = loaded_ ? loaded_->CategoryOf(path) : CategoryOf(path);
    own_.hf_TabSize = project()->hp_TabWidth;
    return &own_;
  }

  // The file-type category of a file name (the plug-in's patterns).
  int32_t CategoryOf(const std::string& path) const {
    // A colon ends a volume name just as a slash ends a directory, so "Work:a.c" and
    // "Work:src/a.c" both give "a.c".
    size_t slash = path.find_last_of(":/");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    for (int i = 0; i < 3; ++i) {
      // The pattern at index i stands for category i + 1. When a name fits several patterns, the
      // lowest index wins.
      if (dos::MatchWildcard(categories_.patterns[i], name, false)) return i + 1;
    }
    return HFT_OTHER;
  }

 private:
  std::unique_ptr<Project> loaded_;
  PluginData defaults_;
  HostProject standalone_;
  Categories categories_;
  HostFile own_;
};

// The files to scan: each FILE as given; the C and C++ sources and headers
// of each DIR (and of its subdirectories with --recursive), sorted.
bool CollectFiles(Context& context, const Options& options, const Workspace& workspace,
                  std::vector<std::string>& files, bool& many) {
  // This depends on the arguments and not on how many files turn up: a directory sets it too, even
  // if it holds a single file. It picks the output format and rules out folding.
  many = options.paths.size() > 1;
  bool ok = true;
  for (const std::string& path : options.paths) {
    std::error_code error;
    // A path that doesn't exist also lands here and is kept as a file. ScanOne then reports it
    // when loading fails, and the other paths are still handled.
    if (!fs::is_directory(path, error)) {
      files.push_back(path);
      continue;
    }
    many = true;
    std::vector<std::string> found;
    auto take = [&](const fs::directory_entry& entry) {
      std::error_code ignored;
      if (!entry.is_regular_file(ignored)) return;
      // Only directory entries are filtered by type; a file named on the command line is taken
      // whatever its name. The workspace's own patterns decide here, even when a project is
      // loaded.
      int32_t type = workspace.CategoryOf(entry.path().filename().string());
      if (type == HFT_SOURCE || type == HFT_HEADER) found.push_back(entry.path().string());
    };
    // Directories that may not be opened are passed over without setting an error, so they don't
    // affect the result.
    auto walk = fs::directory_options::skip_permission_denied;
    if (options.recursive) {
      // increment(error) reports a failure through the variable, where ++ would throw. Entries
      // found before the failure are still used.
      for (fs::recursive_directory_iterator it(path, walk, error), end; !error && it != end;
           it.increment(error)) {
        take(*it);
      }
    } else {
      for (fs::directory_iterator it(path, walk, error), end; !error && it != end;
           it.increment(error)) {
        take(*it);
      }
    }
    if (error) {
      std::fprintf(context.err, "corvane %s: %s: %s\n", kCommand, VisibleName(path).c_str(),
                   error.message().c_str());
      ok = false;
    }
    // Directory iteration has no defined order. Sorting each directory by itself makes the output
    // repeatable and keeps the arguments in the order given.
    std::sort(found.begin(), found.end());
    files.insert(files.end(), found.begin(), found.end());
  }
  return ok;
}

// "quicklink: 120/2000 files" on a terminal's stderr, at most every tenth
// of a second; wiped at the end.
class Progress {
 public:
  Progress(FILE* stream, size_t total)
      : stream_(stream), total_(total), shown_(total >= kProgressFrom && isatty(fileno(stream))) {}
  ~Progress() {
    // Goes back to the start of the line and erases to its end, but only if a line was ever drawn.
    if (shown_ && drawn_) std::fprintf(stream_, "\r\033[K");
  }
  void Step(size_t done) {
    if (!shown_) return;
    auto now = std::chrono::steady_clock::now();
    // The first call gets past this test because drawn_ is still false; until then last_ holds no
    // real time.
    if (drawn_ && now - last_ < std::chrono::milliseconds(100)) return;
    last_ = now;
    drawn_ = true;
    constexpr int kWidth = 30;
    // With 120 of 2000 files done, 30 * 120 / 2000 rounds down to 1, giving one # and 29 spaces.
    // total_ can't be 0 here, since shown_ requires at least kProgressFrom files.
    int filled = static_cast<int>(kWidth * done / total_);
    std::fprintf(stream_, "\r%s [%s%s] %zu/%zu files", kCommand,
                 std::string(static_cast<size_t>(filled), '#').c_str(),
                 std::string(static_cast<size_t>(kWidth - filled), ' ').c_str(), done, total_);
    // The text has no line end, so a buffered stream could hold it back without this.
    std::fflush(stream_);
  }

 private:
  FILE* stream_;
  size_t total_;
  bool shown_;
  bool drawn_ = false;
  std::chrono::steady_clock::time_point last_;
};

// --- folding ----------------------------------------------------------------

// A heading by its text (case ignored) or its category number.
QuickLinkNode* FindHeading(HostApp& app, const std::string& name, QuickLinkNode& made) {
  // Heading text is tried before numbers. The result may point into the panel's own list, so it
  // must not be used after that list is rebuilt.
  for (QuickLinkNode& node : app.ha_QuickLink.ql_Nodes) {
    if (node.qn_Generation == 1 && strcasecmp(node.qn_Text.c_str(), name.c_str()) == 0) {
      return &node;
    }
  }
  char* end = nullptr;
  long number = std::strtol(name.c_str(), &end, 10);
  // The whole name must be a number from 1 to 13: "3" passes, while "3x", "0" and "14" give null.
  if (name.empty() || *end || number < 1 || number > 13) return nullptr;
  // A category without entries has no heading; the user may still fold it.
  made.qn_Generation = 1;
  made.qn_UserData = static_cast<uintptr_t>(number);
  for (QuickLinkNode& node : app.ha_QuickLink.ql_Nodes) {
    if (node.qn_Generation == 1 && node.qn_UserData == made.qn_UserData) return &node;
  }
  return &made;
}

// Folds or opens the category, saving the fold state with the project.
int ApplyFold(Host& host, Context& context, const Options& options, Workspace& workspace,
              HostFile* file, uint32_t savedFlags) {
  PluginInterface* main = host.main();
  HostApp& app = host.app();
  HostProject* project = workspace.project();
  QuickLinkNode made;
  QuickLinkNode* heading = FindHeading(app, options.fold, made);
  if (!heading) {
    std::fprintf(context.err, "corvane %s: no category \"%s\" (a heading or 1-13)\n", kCommand,
                 options.fold.c_str());
    return kExitUsage;
  }
  main->SetCategoryFolded(main, &app, project, project->hp_PluginData, heading,
                          options.unfold ? 1 : 0);
  // The panel was built with the former fold state, so it is built again before printing. heading
  // may point into the old list and is not used past this call.
  main->BuildQuickLinkList(main, &app, project, file);
  // ScanOne marked the cursor's function before the rebuild, so the mark is set again on the new
  // list.
  if (options.cursorLine) main->MarkCurrentFunction(main, &app, options.cursorLine);
  file->hf_Flags = savedFlags;  // the document's own flags are saved
  // Without a project the fold still shows in the panel printed by this run, and the command
  // counts as successful.
  if (!workspace.loaded()) {
    std::fprintf(context.err, "corvane %s: no project given, the fold state is not kept\n",
                 kCommand);
    return kExitOk;
  }
  return SaveProjectArg(*workspace.loaded(), context, kCommand, options.project) ? kExitOk
                                                                                 : kExitFailed;
}

void FreeEntries(Host& host, HostProject* project, HostFile* file) {
  PluginInterface* main = host.main();
  HostApp* app = &host.app();
  // The nodes go first because their user values can be pointers to the function records freed
  // next.
  app->ha_QuickLink.ql_Nodes.clear();
  host.host().FreeFunctionList(app, project, &file->hf_Functions);
  host.host().FreeFunctionList(app, project, &file->hf_Bookmarks);
  main->FreePluginFileData(main, app, project, file);
  file->hf_Text.clear();
  // clear() alone keeps the buffer. A project's file entries outlive the scan, so a long run would
  // otherwise hold on to the text of each file it had read.
  file->hf_Text.shrink_to_fit();
}

// Scans one file and prints its panel: the single file's panel alone, or
// one part of the listing of many.
int ScanOne(Host& host, Context& context, const Options& options, Workspace& workspace,
            const std::string& path, bool many, bool first) {
  PluginInterface* main = host.main();
  HostApp& app = host.app();
  HostProject* project = workspace.project();
  std::string amigaPath = AmigaPathOf(path);
  HostFile* file = workspace.Document(amigaPath);
  std::string error;
  if (!LoadDocumentFile(amigaPath, *file, error)) {
    std::fprintf(context.err, "corvane %s: %s: %s\n", kCommand, VisibleName(path).c_str(),
                 error.c_str());
    // In a JSON listing the failed file gets a line of its own too, so a program reading the
    // output can tell which file is absent and why.
    if (many && options.json) PrintJsonLineError(context, path, error);
    return kExitFailed;
  }
  if (!main->GetPluginFileData(main, &app, project, file)) {
    std::fprintf(context.err, "corvane %s: %s: out of memory\n", kCommand,
                 VisibleName(path).c_str());
    return kExitFailed;
  }
  // Loaded into the editor: scannable, shown, in front, with the panel open.
  uint32_t savedFlags = file->hf_Flags;
  // Set only for the scan. savedFlags was taken just before, so the file's own flags can be put
  // back afterwards, and in ApplyFold before the project is saved.
  file->hf_Flags |= HFF_SCANNABLE;
  file->hf_Displayed = 1;
  file->hf_CursorLine = options.cursorLine;
  project->hp_CurrentFile = file;
  app.ha_QuickLink.ql_Shown = 1;
  // The print functions fetch each entry's hint through this hook, so it has to be in place before
  // they run.
  app.ha_QuickLink.ql_HintHook = HintHook{main->QuickLinkHint, main};

  main->ScanSource(main, &app, project, file, 0);
  if (options.cursorLine) main->MarkCurrentFunction(main, &app, options.cursorLine);

  int status = kExitOk;
  if (!options.fold.empty())
    status = ApplyFold(host, context, options, workspace, file, savedFlags);
  // Printing reads the live panel and its records, so it must come before FreeEntries. If the
  // category is unknown or the project can't be saved, no panel is printed.
  if (status == kExitOk) {
    if (many && options.json) {
      PrintJsonLine(context, app, path);
    } else if (options.json) {
      PrintJson(context, app);
    } else if (many) {
      PrintTextOfFile(context, app, path, first);
    } else {
      PrintText(context, app);
    }
  }
  file->hf_Flags = savedFlags;
  // The document is about to be emptied and may be reused for the next file, so the project must
  // not go on pointing to it.
  project->hp_CurrentFile = nullptr;
  FreeEntries(host, project, file);
  return status;
}

}  // namespace

int RunQuickLink(Context& context) {
  Options options;
  if (!ParseOptions(context, options)) return kExitUsage;
  std::unique_ptr<Host> host = StartHost(context);
  if (!host) return kExitUsage;

  Workspace workspace;
  if (!workspace.Open(*host, context, options)) return kExitUsage;
  // Only a project given with --project can lack settings; the standalone one has them from Open.
  if (!workspace.project()->hp_PluginData) {
    std::fprintf(context.err, "corvane %s: the project has no plug-in settings\n", kCommand);
    return kExitFailed;
  }
  std::vector<std::string> files;
  bool many = false;
  bool listed = CollectFiles(context, options, workspace, files, many);
  // Tested before the first scan, so a refused run prints no panels and changes no fold state.
  if (many && !options.fold.empty()) {
    std::fprintf(context.err, "corvane %s: --fold and --unfold take one file\n", kCommand);
    return kExitUsage;
  }
  // A named file is kept even if it doesn't exist, so an empty list means that only directories
  // were given and none held a match.
  if (files.empty()) {
    std::fprintf(context.err, "corvane %s: no C or C++ files found\n", kCommand);
    return listed ? kExitOk : kExitFailed;
  }

  // A directory that could not be read in full keeps the exit status at failed, even if every file
  // found scans well.
  int status = listed ? kExitOk : kExitFailed;
  Progress progress(context.err, files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    progress.Step(i);
    int result = ScanOne(*host, context, options, workspace, files[i], many, i == 0);
    // This comes from an unknown fold category. Other failures are remembered in status while the
    // remaining files are still scanned.
    if (result == kExitUsage) return result;
    if (result != kExitOk) status = kExitFailed;
  }
  progress.Step(files.size());
  return status;
}

}  // namespace corvane::cli
