/*
 * Loads and releases the current dictionary for the dict commands, and connects the host's
 * questions and Cancel button to the command line and terminal. A successful load is paired with a
 * release before the command returns. Ctrl-C travels through one flag for the whole process: the
 * signal handler sets it and the host's dialogs read it while an InterruptAsCancel object lives.
 * Because of that flag, such objects must not overlap.
 */
#include "corvane/cli/dict_support.h"

#include <unistd.h>

#include <cstdlib>

#include "corvane/cli/text_out.h"
#include "corvane/paths/host_path.h"
#include "frame/plugin_interface.h"

namespace corvane::cli {

namespace {

// A signal handler receives no object to work on, so the flag is global, and atomic because the
// handler can interrupt the code reading it.
std::atomic<bool> cancelPressed{false};

extern "C" void PressCancel(int) {
  cancelPressed = true;
}

const char* LoadFailure(int32_t result) {
  switch (result) {
    case 1:
      return "the dictionary was written by an older version; build it again "
             "(corvane dict build)";
    case 2:
      return "the dictionary file is damaged; build it again (corvane dict build)";
    case 3:
      return "there is no dictionary yet; build one with corvane dict build";
    default:
      return "the host could not make a dictionary record";
  }
}

}  // namespace

std::string DictionaryHostPath(Host& host) {
  return host.config().configDir + "/Dictionaries/Vendral.lex";
}

LexDictionary* LoadCurrentDictionary(Host& host, Context& context, const char* command) {
  PluginInterface* main = host.main();
  // Zero means loaded; other results become a printed reason and a null pointer.
  const int32_t result = main->LoadDictionary(main, &host.app(), nullptr);
  if (result != 0) {
    std::fprintf(context.err, "corvane %s: %s\n", command, LoadFailure(result));
    return nullptr;
  }
  return main->GetDictionary(main);
}

void ReleaseDictionary(Host& host) {
  PluginInterface* main = host.main();
  // Does nothing when no dictionary is loaded. RunDictFind depends on this, as it carries on after
  // a failed load.
  if (main && main->GetDictionary(main)) main->FreeDictionary(main, &host.app(), nullptr, nullptr);
}

void SetUpQuestions(Host& host, const std::vector<int32_t>& answers) {
  HostLibrary& library = host.host();
  // Queued in the order given on the command line.
  for (int32_t answer : answers) library.requesters().QueueAnswer(answer);
  // Both ends must be a terminal, since the question goes to stderr and the reply comes from
  // stdin. With either redirected, only the queued answers remain.
  if (isatty(STDIN_FILENO) && isatty(STDERR_FILENO)) {
    library.requesters().SetTerminal(stdin, stderr);
    library.dialogs().SetTerminal(stdin, stderr);
  }
}

InterruptAsCancel::InterruptAsCancel(Host& host) : host_(host) {
  // Cleared before the handler is installed, so a press left from an earlier use does not cancel
  // the new work at once.
  cancelPressed = false;
  host_.host().dialogs().SetCancelSource(&cancelPressed);
  struct sigaction action {};
  action.sa_handler = PressCancel;
  sigaction(SIGINT, &action, &previous_);
}

InterruptAsCancel::~InterruptAsCancel() {
  // The old handler returns first, and then the dialogs let go of the flag.
  sigaction(SIGINT, &previous_, nullptr);
  host_.host().dialogs().SetCancelSource(nullptr);
}

void PrintBuildIssues(Context& context, const HostApp& app, const TextListShown& shown) {
  Style style(context.out, !context.global.noColor);
  std::fprintf(context.out, "%s\n", Latin1ToUtf8(shown.text).c_str());
  for (const auto& [text, pen] : shown.lines) {
    Colour colour = pen == app.ha_ErrorPen ? Colour::kRed : Colour::kNone;
    std::fprintf(context.out, "  %s\n", style.Paint(Latin1ToUtf8(text), colour).c_str());
  }
  std::fprintf(context.out, "\n");
}

bool TakeAnswer(Context& context, const char* command, const std::vector<std::string>& args,
                size_t& i, std::vector<int32_t>& answers) {
  if (i + 1 >= args.size()) {
    std::fprintf(context.err, "corvane %s: --answer needs a number\n", command);
    return false;
  }
  char* end = nullptr;
  const long answer = std::strtol(args[++i].c_str(), &end, 10);
  // "12x" stops at the x and is refused. An empty string leaves end at its terminator, as a good
  // number does, so it needs its own test.
  if (*end || args[i].empty()) {
    std::fprintf(context.err, "corvane %s: --answer takes a number\n", command);
    return false;
  }
  answers.push_back(static_cast<int32_t>(answer));
  return true;
}

}  // namespace corvane::cli
