// corvane complete: the help-as-you-type list at a place in a file, and
// what choosing one of its entries does.
#include "corvane/cli/complete_command.h"

#include <cstdlib>

#include "corvane/cli/complete_print.h"
#include "corvane/cli/complete_session.h"
#include "corvane/cli/project_args.h"
#include "corvane/cli/text_out.h"
#include "corvane/host/host_library.h"

namespace corvane::cli {

namespace {

// Turns the command line into a CompleteOptions, then hands over to the terminal editor or answers
// one query. A query opens a session on the file, sets the cursor, has the list built there, and
// then prints the list or chooses one node from it. Contradictory options are refused before a
// host is started. Choosing works on the list that the preceding Update built, and its effect is
// found by comparing the host's records and the document's text from before and after. Results go
// to context.out and complaints to context.err.
constexpr const char* kCommand = "complete";
constexpr const char* kUsage =
    "usage: corvane complete FILE (--offset N | --line L --column C) [--project PROJECT.qpx]\n"
    "       [--case-sensitive] [--json] [--choose K [--shift] [--write]]\n"
    "       corvane complete --interactive FILE [--project PROJECT.qpx] [--case-sensitive]\n";

// Accepts a decimal number from min to max, both included, and sets value only on success. A
// number too big for long long comes back from strtoll as its largest or smallest value, which the
// callers' limits of at most INT32_MAX then refuse.
bool Number(Context& context, const std::string& option, const std::string& text, int64_t min,
            int64_t max, int64_t& value) {
  char* end = nullptr;
  long long read = std::strtoll(text.c_str(), &end, 10);
  // The test for empty text is needed because strtoll reads "" as 0 with *end at the terminator,
  // which would pass as offset 0. Trailing characters, as in "12x", leave *end at the x and are
  // refused.
  if (text.empty() || *end || read < min || read > max) {
    std::fprintf(context.err, "corvane %s: bad %s \"%s\"\n", kCommand, option.c_str(),
                 text.c_str());
    return false;
  }
  value = read;
  return true;
}

bool ParseOptions(Context& context, CompleteOptions& options) {
  const std::vector<std::string>& args = context.args;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    bool valued = arg == "--offset" || arg == "--line" || arg == "--column" || arg == "--project" ||
                  arg == "--choose";
    // Each option that reads args[++i] below must be named in valued, or it would read past the
    // end when it comes last.
    if (valued && i + 1 >= args.size()) {
      std::fprintf(context.err, "corvane %s: %s needs a value\n", kCommand, arg.c_str());
      return false;
    }
    int64_t value = 0;
    if (arg == "--offset") {
      if (!Number(context, arg, args[++i], 0, INT32_MAX, value)) return false;
      options.offset = value;
    } else if (arg == "--line" || arg == "--column") {
      // The lower limit of 1 keeps 0 free to mean "not given" for line and column, and the upper
      // one makes the cast to int32_t lossless.
      if (!Number(context, arg, args[++i], 1, INT32_MAX, value)) return false;
      (arg == "--line" ? options.line : options.column) = static_cast<int32_t>(value);
    } else if (arg == "--choose") {
      if (!Number(context, arg, args[++i], 1, INT32_MAX, value)) return false;
      options.choose = static_cast<size_t>(value);
    } else if (arg == "--project") {
      options.project = args[++i];
    } else if (arg == "--case-sensitive") {
      options.caseSensitive = true;
    } else if (arg == "--json") {
      options.json = true;
    } else if (arg == "--shift") {
      options.shift = true;
    } else if (arg == "--write") {
      options.write = true;
    } else if (arg == "--interactive") {
      options.interactive = true;
    } else if (options.file.empty() && !arg.empty() && arg[0] != '-') {
      // The first argument without a leading dash becomes the file; a second one fails the empty()
      // test and is reported as unexpected.
      options.file = arg;
    } else {
      std::fprintf(context.err, "corvane %s: unexpected argument \"%s\"\n", kCommand, arg.c_str());
      return false;
    }
  }
  const char* problem = nullptr;
  // Offset 0 is a real place, so -1 marks it as unset, while line and column use 0 for that.
  bool place = options.offset >= 0 || options.line || options.column;
  if (options.file.empty()) {
    problem = "a FILE is needed";
  } else if (options.interactive && (place || options.choose || options.json)) {
    problem = "--interactive takes no place, --choose or --json";
  } else if (!options.interactive && options.offset >= 0 && (options.line || options.column)) {
    problem = "give --offset or --line and --column, not both";
  } else if (!options.interactive && options.offset < 0 && (!options.line || !options.column)) {
    problem = "give --offset N, or --line L and --column C";
  } else if ((options.shift || options.write) && !options.choose) {
    // This also keeps --shift and --write out of interactive mode, since --choose has already been
    // refused there.
    problem = "--shift and --write go with --choose";
  }
  if (problem) {
    std::fprintf(context.err, "corvane %s: %s\n%s", kCommand, problem, kUsage);
    return false;
  }
  return true;
}

}  // namespace

// An empty list, or a cursor inside a literal, still counts as success. kExitFailed is kept for a
// choice that had no effect and for a save that failed.
int RunComplete(Context& context) {
  CompleteOptions options;
  if (!ParseOptions(context, options)) return kExitUsage;
  if (options.interactive) return RunCompleteInteractive(context, options);
  std::unique_ptr<Host> host = StartHost(context);
  if (!host) return kExitUsage;
  // Declared after host, so it is destroyed first, while the Host it was built on still exists.
  CompletionSession session(*host);
  int exitCode = kExitUsage;
  if (!session.Open(context, kCommand, options.file, options.project, exitCode)) return exitCode;
  if (!session.dictionaryNote().empty()) {
    std::fprintf(context.err, "corvane %s: %s: no system entries\n", kCommand,
                 session.dictionaryNote().c_str());
  }
  const std::string& text = session.document()->hf_Text;
  size_t offset = options.offset >= 0 ? static_cast<size_t>(options.offset)
                                      : session.OffsetOf(options.line, options.column);
  // An offset equal to the size is allowed, as the cursor may stand after the last byte: a 10-byte
  // file takes 0 to 10.
  if (offset > text.size()) {
    std::fprintf(context.err, "corvane %s: offset %zu is past the end of the file (%zu bytes)\n",
                 kCommand, offset, text.size());
    return kExitUsage;
  }
  // Update is given no position, so the cursor has to be in place before it is called.
  session.SetCursor(offset);
  int32_t count = 0;
  int32_t scroll = 0;
  uint32_t result = session.Update(options.caseSensitive, count, scroll);
  HelpListPanel& list = session.app().ha_HelpList;
  Style style(context.out, !context.global.noColor);

  if (!options.choose) {
    if (options.json) {
      PrintHelpListJson(context.out, list, result, count, scroll);
    } else if (result == 0) {
      std::fprintf(context.out, "The cursor is inside a string or character literal: no help.\n");
    } else if (list.hl_Nodes.empty()) {
      std::fprintf(context.out, "Nothing to complete here.\n");
    } else {
      PrintHelpList(context.out, list, style);
    }
    return kExitOk;
  }

  HostLibrary& library = host->host();
  // These two sizes mark where the host's records end now, so that what the choice appends can be
  // cut off the tail later. This relies on the records only growing during the choice.
  size_t helpBefore = library.helpUI().functionHelp.size();
  size_t documentsBefore = library.helpUI().documents.size();
  // This has to be a copy: text above is a reference to the live string and would change along
  // with it.
  std::string before = session.document()->hf_Text;
  // Taken before the choice, because document() may return another file once an entry has led
  // there.
  HostFile* edited = session.document();
  uint32_t chosen = 0;
  if (!session.Choose(options.choose, options.shift, chosen)) {
    std::fprintf(context.err, "corvane %s: the list has %zu nodes, no node %zu\n", kCommand,
                 list.hl_Nodes.size(), options.choose);
    return kExitUsage;
  }
  const HelpUI& ui = library.helpUI();
  std::vector<std::string> help(ui.functionHelp.begin() + static_cast<long>(helpBefore),
                                ui.functionHelp.end());
  std::vector<std::string> shown(ui.documents.begin() + static_cast<long>(documentsBefore),
                                 ui.documents.end());
  bool changed = edited->hf_Text != before;
  if (options.json) {
    std::string helpJson;
    for (const std::string& h : help) helpJson += (helpJson.empty() ? "" : ", ") + JsonString(h);
    std::string shownJson;
    for (const std::string& s : shown) shownJson += (shownJson.empty() ? "" : ", ") + JsonString(s);
    // hf_CursorLine already counts from 1 but hf_CursorColumn counts from 0, hence the + 1 on the
    // column alone.
    std::fprintf(context.out,
                 "{\"result\": %u, \"changed\": %s, \"text\": %s, \"cursor\": {\"line\": %d, "
                 "\"column\": %d}, \"documents\": [%s], \"help\": [%s]}\n",
                 chosen, changed ? "true" : "false", JsonString(edited->hf_Text).c_str(),
                 edited->hf_CursorLine, edited->hf_CursorColumn + 1, shownJson.c_str(),
                 helpJson.c_str());
  } else {
    for (const std::string& s : shown) std::fprintf(context.out, "%s\n", Visible(s).c_str());
    for (const std::string& h : help) std::fprintf(context.out, "help: %s\n", Visible(h).c_str());
    if (changed) std::fprintf(context.out, "%s", Latin1ToUtf8(edited->hf_Text).c_str());
  }
  // Tested after the output, so --json prints its object even when the exit code reports failure.
  if (chosen == 0) {
    std::fprintf(context.err, "corvane %s: node %zu: nothing was inserted or shown\n", kCommand,
                 options.choose);
    return kExitFailed;
  }
  if (options.write && changed) {
    // The document chosen into is the one saved, wherever the editor went since.
    HostProject* project = session.project();
    HostFile* current = project->hp_CurrentFile;
    project->hp_CurrentFile = edited;
    std::string error;
    bool saved = session.Save(error);
    // Put back before the result is looked at, so that a failed save also leaves the project on
    // the file the choice led to.
    project->hp_CurrentFile = current;
    if (!saved) {
      std::fprintf(context.err, "corvane %s: cannot write %s: %s\n", kCommand,
                   HostPathOf(edited->hf_Path).c_str(), error.c_str());
      return kExitFailed;
    }
  }
  return kExitOk;
}

}  // namespace corvane::cli
