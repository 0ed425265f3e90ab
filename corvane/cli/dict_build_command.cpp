// corvane dict build: the dictionary built from the SDK behind SDK:.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <optional>

#include "corvane/cli/desktop.h"
#include "corvane/cli/dict_support.h"
#include "corvane/cli/progress_view.h"
#include "corvane/cli/text_out.h"
#include "corvane/cli/window_session.h"
#include "corvane/host/dictionary_view.h"
#include "frame/plugin_interface.h"

namespace corvane::cli {

namespace {

constexpr const char* kCommand = "dict build";

// Ticks and defaults both settle the build options without asking, so they exclude each other and
// the window options that ask.
struct Options {
  // The options window's boxes in its order: syntax, structures, defines,
  // enumerations; set when any was given.
  std::optional<std::vector<bool>> ticks;
  bool defaults = false;
  std::vector<int32_t> answers;
  WindowOptions window;
};

// Reads the arguments from left to right, then rejects combinations that contradict each other, so
// the order of the flags does not matter. False means the reason has been printed, or left to
// TakeAnswer.
bool ParseOptions(Context& context, const std::vector<std::string>& args, Options& o) {
  static const std::pair<const char*, size_t> kBoxes[] = {{"--syntax", 0},
                                                          {"--functions", 0},
                                                          {"--structures", 1},
                                                          {"--defines", 2},
                                                          {"--enumerations", 3}};
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    bool box = false;
    for (const auto& [name, index] : kBoxes) {
      if (arg != name) continue;
      // The first box flag creates all four boxes unticked, so what is not named is off: --defines
      // alone gives false, false, true, false. Without any box flag ticks stays empty, which means
      // that nothing was chosen here.
      if (!o.ticks) o.ticks = std::vector<bool>(4, false);
      (*o.ticks)[index] = true;
      box = true;
    }
    if (box) continue;
    if (TakeWindowOption(args, i, o.window)) continue;
    if (arg == "--defaults") {
      o.defaults = true;
    } else if (arg == "--answer") {
      if (!TakeAnswer(context, kCommand, args, i, o.answers)) return false;
    } else {
      std::fprintf(context.err, "corvane %s: unexpected argument \"%s\"\n", kCommand, arg.c_str());
      return false;
    }
  }
  if (o.ticks && o.defaults) {
    std::fprintf(context.err, "corvane %s: --defaults takes no option flags\n", kCommand);
    return false;
  }
  if ((o.ticks || o.defaults) && (o.window.script || o.window.visible)) {
    std::fprintf(context.err,
                 "corvane %s: the option flags and --defaults skip the options window; "
                 "--script and --visible drive it\n",
                 kCommand);
    return false;
  }
  return true;
}

// The file's modification time, or 0.
int64_t ModifiedAt(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return 0;
  // Kept in nanoseconds so that two saves within the same second can still be told apart. A
  // missing file gives 0, so a first successful build counts as a change too.
  return int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec;
}

// The options chosen, by the names of their flags: as the host asked for
// them, else as the dictionary records them. A first build asked in the
// plug-in's window records none.
std::string ChosenOptions(const Dialogs& dialogs, const LexDictionary& dictionary) {
  // The names, the flags and the boxes of Options share one order, and positions are all that ties
  // them together. A new option has to take the same place in each.
  static const char* const kNames[] = {"syntax", "structures", "defines", "enumerations"};
  static const uint32_t kFlags[] = {LDB_SYNTAXFUNCTIONS, LDB_STRUCTURES, LDB_DEFINES,
                                    LDB_ENUMERATIONS};
  std::vector<bool> ticked;
  // The boxes last shown win over the dictionary's record, since they hold the answer given for
  // this build.
  if (!dialogs.checkBoxesShown().empty()) {
    for (const CheckBoxItem& box : dialogs.checkBoxesShown().back().chosen) {
      ticked.push_back(box.cb_Checked);
    }
  } else if (dictionary.ld_BuildFlags != 0) {
    for (uint32_t flag : kFlags) ticked.push_back((dictionary.ld_BuildFlags & flag) != 0);
  } else {
    return "as chosen in the window";
  }
  std::string names;
  // Stops at the shorter of the two, so a dialog with more boxes than there are names does not
  // read past the table.
  for (size_t i = 0; i < ticked.size() && i < std::size(kNames); ++i) {
    if (!ticked[i]) continue;
    if (!names.empty()) names += ", ";
    names += kNames[i];
  }
  return names.empty() ? "none" : names;
}

// Where the options are asked: the plug-in's window with a script, or on
// the desktop when a person runs the command (or --visible asks for it);
// else the host's terminal prompt or the last build's options. False, with
// the reason printed, when the window was asked for and cannot be had.
bool ChooseWindow(Context& context, Host& host, const Options& o, gui::ScriptRunner*& runner) {
  // Stays null unless a script is used, so the caller can tell whether there is a script whose
  // failure matters.
  runner = nullptr;
  if (o.ticks || o.defaults) return true;
  if (o.window.script) {
    std::unique_ptr<gui::Backend> backend = MakeWindowBackend(context, kCommand, o.window, runner);
    if (!backend) return false;
    host.SetGuiBackend(std::move(backend));
    return true;
  }
  // Without --visible and without a terminal on standard input, nobody is there to answer a
  // window, so no desktop is tried.
  if (!o.window.visible && !isatty(STDIN_FILENO)) return true;
  std::string why;
  std::unique_ptr<gui::Backend> desktop =
      MakeDesktopBackend(std::nullopt, context.out, context.err, why);
  if (!desktop) {
    // A missing desktop is an error only when --visible asked for one; otherwise the build carries
    // on with the terminal.
    if (!o.window.visible) return true;
    std::fprintf(context.err, "corvane %s: %s\n", kCommand, why.c_str());
    return false;
  }
  host.SetGuiBackend(std::move(desktop));
  return true;
}

void PrintSummary(Context& context, const LexDictionary& dictionary, const std::string& options,
                  const std::string& path) {
  const std::array<uint32_t, 16> kinds = CountKinds(dictionary);
  // Every entry held, interface globals too, which the build's own count
  // (the progress gauge's) leaves out.
  uint32_t total = 0;
  std::string counts;
  for (uint32_t type = 0; type < kinds.size(); ++type) {
    // Kinds without entries are left out of both the sum and the list, so the numbers in brackets
    // add up to the total.
    if (!kinds[type]) continue;
    total += kinds[type];
    if (!counts.empty()) counts += ", ";
    counts += KindName(type) + " " + std::to_string(kinds[type]);
  }
  std::fprintf(context.out, "Built %u entries (%s)\nOptions: %s\nSaved to %s\n", total,
               counts.c_str(), options.c_str(), path.c_str());
}

}  // namespace

// Arranges how the options will be answered, runs the build, then works out from what the dialogs
// recorded and from the dictionary file how it went. The answers must be queued before
// BuildDictionary, because the question comes up inside that call.
int RunDictBuild(Context& context, const std::vector<std::string>& args) {
  Options o;
  if (!ParseOptions(context, args, o)) return kExitUsage;
  std::unique_ptr<Host> host = StartHost(context);
  if (!host) return kExitUsage;
  HostLibrary& library = host->host();
  Dialogs& dialogs = library.dialogs();
  SetUpQuestions(*host, o.answers);
  gui::ScriptRunner* runner = nullptr;
  if (!ChooseWindow(context, *host, o, runner)) return kExitUsage;
  const bool inWindow = host->guiBackend() != nullptr;
  if (o.ticks) {
    // The leading 1 accepts the dialog, as against the 0 that is read as a cancel further down,
    // and the ticks replace its boxes.
    dialogs.QueueCheckBoxesAnswer({1, o.ticks});
  } else if (!inWindow && (o.defaults || !isatty(STDIN_FILENO))) {
    if (!o.defaults) {
      std::fprintf(context.err,
                   "corvane %s: no terminal to ask on; building with the options the last "
                   "build used\n",
                   kCommand);
    }
    // Accepts the dialog without setting any boxes. On a terminal without --defaults nothing is
    // queued here, which leaves the question to the host's prompt.
    dialogs.QueueCheckBoxesAnswer({1, std::nullopt});
  }
  ProgressView view(context.err, !context.global.noColor);
  view.Attach(dialogs);
  // The observer refers to local variables, so it is taken off again as soon as the build is over.
  dialogs.SetTextListObserver(
      [&](const TextListShown& shown) { PrintBuildIssues(context, host->app(), shown); });

  PluginInterface* main = host->main();
  HostApp* app = &host->app();
  ExamineData sdk;
  // Does not stop the build; it is kept to choose the right message and exit status if nothing
  // gets built.
  const bool sdkThere = host->dos().ExamineObject("SDK:", sdk);
  // A rebuild starts from the options of the dictionary there is.
  LexDictionary* start = nullptr;
  // The old dictionary is a starting point only when its file exists and loads with answer 0.
  // Otherwise start stays null and the build has no earlier options to go by.
  if (library.DictionaryExists(app, "Vendral.lex") &&
      main->LoadDictionary(main, app, nullptr) == 0) {
    start = main->GetDictionary(main);
  }
  const std::string path = DictionaryHostPath(*host);
  // Taken before the build, so that comparing it afterwards shows whether the file was really
  // written.
  const int64_t before = ModifiedAt(path);
  const size_t progressBefore = dialogs.progressWindows().size();
  const auto started = std::chrono::steady_clock::now();
  uint32_t built = 0;
  {
    // Lives only inside this block, so an interrupt is turned into a cancel for the length of the
    // build and no longer.
    InterruptAsCancel interrupt(*host);
    built = main->BuildDictionary(main, app, nullptr, start);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  dialogs.SetTextListObserver(nullptr);

  LexDictionary* current = main->GetDictionary(main);
  int status = kExitOk;
  if (!built) {
    // The plug-in only says that nothing was built, so the reason is pieced together. In a window,
    // an SDK that is there but no new progress window means the options were declined; on the
    // terminal the last answer of 0 says so. A progress window marked cancelled means the build
    // was stopped later. A missing SDK is named before any of these.
    bool cancelled = false;
    for (const ProgressWindow& window : dialogs.progressWindows()) {
      cancelled = cancelled || window.pw_Cancelled;
    }
    // The options are asked before the progress window opens.
    const bool declined = inWindow ? sdkThere && dialogs.progressWindows().size() == progressBefore
                                   : !dialogs.checkBoxesShown().empty() &&
                                         dialogs.checkBoxesShown().back().answer == 0;
    const char* why = !sdkThere   ? "there is no SDK: assign (see corvane sdk init)"
                      : declined  ? "the options were cancelled"
                      : cancelled ? "cancelled; the old dictionary stays"
                                  : "nothing was found to build from; the old dictionary stays";
    std::fprintf(context.err, "corvane %s: %s\n", kCommand, why);
    status = sdkThere ? kExitFailed : kExitUsage;
  } else if (!current || ModifiedAt(path) == before) {
    std::fprintf(context.err, "corvane %s: the dictionary was built but could not be saved to %s\n",
                 kCommand, path.c_str());
    status = kExitFailed;
  } else {
    PrintSummary(context, *current, ChosenOptions(dialogs, *current), path);
    std::fprintf(context.err, "corvane %s: %.1f s\n", kCommand, seconds);
  }
  // Comes after the summary, which still reads the dictionary through current.
  ReleaseDictionary(*host);
  // A failed script turns only a successful run into an error; a build that failed keeps its own
  // status.
  if (status == kExitOk && runner && runner->failed()) status = kExitUsage;
  return status;
}

}  // namespace corvane::cli
