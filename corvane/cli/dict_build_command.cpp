// corvane dict build: the dictionary built from the SDK behind SDK:.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <optional>

#include "corvane/cli/dict_support.h"
#include "corvane/cli/progress_view.h"
#include "corvane/cli/text_out.h"
#include "corvane/host/dictionary_view.h"
#include "frame/plugin_interface.h"

namespace corvane::cli {

namespace {

constexpr const char* kCommand = "dict build";

struct Options {
  // The options window's boxes in its order: syntax, structures, defines,
  // enumerations; set when any was given.
  std::optional<std::vector<bool>> ticks;
  bool defaults = false;
  std::vector<int32_t> answers;
};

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
      if (!o.ticks) o.ticks = std::vector<bool>(4, false);
      (*o.ticks)[index] = true;
      box = true;
    }
    if (box) continue;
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
  return true;
}

// The file's modification time, or 0.
int64_t ModifiedAt(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return 0;
  return int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec;
}

void PrintIssues(Context& context, const HostApp& app, const TextListShown& shown) {
  Style style(context.out, !context.global.noColor);
  std::fprintf(context.out, "%s\n", Latin1ToUtf8(shown.text).c_str());
  for (const auto& [text, pen] : shown.lines) {
    Colour colour = pen == app.ha_ErrorPen ? Colour::kRed : Colour::kNone;
    std::fprintf(context.out, "  %s\n", style.Paint(Latin1ToUtf8(text), colour).c_str());
  }
  std::fprintf(context.out, "\n");
}

// The options chosen, by the names of their flags.
std::string ChosenOptions(const Dialogs& dialogs) {
  static const char* const kNames[] = {"syntax", "structures", "defines", "enumerations"};
  if (dialogs.checkBoxesShown().empty()) return "none";
  const std::vector<CheckBoxItem>& chosen = dialogs.checkBoxesShown().back().chosen;
  std::string names;
  for (size_t i = 0; i < chosen.size() && i < std::size(kNames); ++i) {
    if (!chosen[i].cb_Checked) continue;
    if (!names.empty()) names += ", ";
    names += kNames[i];
  }
  return names.empty() ? "none" : names;
}

void PrintSummary(Context& context, const LexDictionary& dictionary, const std::string& options,
                  const std::string& path) {
  const std::array<uint32_t, 16> kinds = CountKinds(dictionary);
  // Every entry held, interface globals too, which the build's own count
  // (the progress gauge's) leaves out.
  uint32_t total = 0;
  std::string counts;
  for (uint32_t type = 0; type < kinds.size(); ++type) {
    if (!kinds[type]) continue;
    total += kinds[type];
    if (!counts.empty()) counts += ", ";
    counts += KindName(type) + " " + std::to_string(kinds[type]);
  }
  std::fprintf(context.out, "Built %u entries (%s)\nOptions: %s\nSaved to %s\n", total,
               counts.c_str(), options.c_str(), path.c_str());
}

}  // namespace

int RunDictBuild(Context& context, const std::vector<std::string>& args) {
  Options o;
  if (!ParseOptions(context, args, o)) return kExitUsage;
  std::unique_ptr<Host> host = StartHost(context);
  if (!host) return kExitUsage;
  HostLibrary& library = host->host();
  Dialogs& dialogs = library.dialogs();
  SetUpQuestions(*host, o.answers);
  if (o.ticks) {
    dialogs.QueueCheckBoxesAnswer({1, o.ticks});
  } else if (o.defaults || !isatty(STDIN_FILENO)) {
    if (!o.defaults) {
      std::fprintf(context.err,
                   "corvane %s: no terminal to ask on; building with the options the last "
                   "build used\n",
                   kCommand);
    }
    dialogs.QueueCheckBoxesAnswer({1, std::nullopt});
  }
  ProgressView view(context.err, !context.global.noColor);
  view.Attach(dialogs);
  dialogs.SetTextListObserver(
      [&](const TextListShown& shown) { PrintIssues(context, host->app(), shown); });

  PluginInterface* main = host->main();
  HostApp* app = &host->app();
  ExamineData sdk;
  const bool sdkThere = host->dos().ExamineObject("SDK:", sdk);
  // A rebuild starts from the options of the dictionary there is.
  LexDictionary* start = nullptr;
  if (library.DictionaryExists(app, "Vendral.lex") &&
      main->LoadDictionary(main, app, nullptr) == 0) {
    start = main->GetDictionary(main);
  }
  const std::string path = DictionaryHostPath(*host);
  const int64_t before = ModifiedAt(path);
  const auto started = std::chrono::steady_clock::now();
  uint32_t built = 0;
  {
    InterruptAsCancel interrupt(*host);
    built = main->BuildDictionary(main, app, nullptr, start);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  dialogs.SetTextListObserver(nullptr);

  LexDictionary* current = main->GetDictionary(main);
  int status = kExitOk;
  if (!built) {
    bool cancelled = false;
    for (const ProgressWindow& window : dialogs.progressWindows()) {
      cancelled = cancelled || window.pw_Cancelled;
    }
    const bool declined =
        !dialogs.checkBoxesShown().empty() && dialogs.checkBoxesShown().back().answer == 0;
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
    PrintSummary(context, *current, ChosenOptions(dialogs), path);
    std::fprintf(context.err, "corvane %s: %.1f s\n", kCommand, seconds);
  }
  ReleaseDictionary(*host);
  return status;
}

}  // namespace corvane::cli
