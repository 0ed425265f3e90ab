// corvane build: the main job. Writes the Makefile when it is due, runs the
// builder and shows its output as it arrives.
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "corvane/cli/makefile_name.h"
#include "corvane/cli/project_args.h"
#include "corvane/cli/text_out.h"
#include "corvane/host/build_lock.h"
#include "corvane/paths/host_path.h"
#include "frame/plugin_interface.h"

namespace corvane::cli {

namespace {

std::atomic<bool> breakRequested{false};

extern "C" void OnInterrupt(int) {
  breakRequested = true;
}

struct Options {
  std::string projectFile;
  bool all = false;
  bool clean = false;
  bool json = false;
  bool prompt = false;
  std::optional<std::string> options;
  std::vector<int32_t> answers;
};

bool ParseOptions(Context& context, Options& o) {
  const std::vector<std::string>& args = context.args;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--all") {
      o.all = true;
    } else if (arg == "--clean") {
      o.clean = true;
    } else if (arg == "--json") {
      o.json = true;
    } else if (arg == "--options") {
      if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
        o.options = args[++i];
      } else {
        o.prompt = true;
      }
    } else if (arg.rfind("--options=", 0) == 0) {
      o.options = arg.substr(10);
    } else if (arg == "--answer" && i + 1 < args.size()) {
      char* end = nullptr;
      long answer = std::strtol(args[++i].c_str(), &end, 10);
      if (*end) {
        std::fprintf(context.err, "corvane build: --answer takes a number\n");
        return false;
      }
      o.answers.push_back(static_cast<int32_t>(answer));
    } else if (o.projectFile.empty() && !arg.empty() && arg[0] != '-') {
      o.projectFile = arg;
    } else {
      std::fprintf(context.err, "corvane build: unexpected argument \"%s\"\n", arg.c_str());
      return false;
    }
  }
  if (o.projectFile.empty()) {
    std::fprintf(context.err,
                 "usage: corvane build PROJECT.qpx [--all] [--clean] [--options [TEXT]] "
                 "[--answer N]... [--json]\n");
    return false;
  }
  return true;
}

std::string PenName(const HostApp& app, int32_t pen) {
  if (pen == app.ha_ErrorPen) return "error";
  if (pen == app.ha_WarningPen) return "warning";
  if (pen == app.ha_NormalPen) return "normal";
  return "other";
}

// Prints rows as the build adds them, and counts the error rows.
class RowPrinter {
 public:
  RowPrinter(Context& context, HostApp& app, bool json)
      : context_(context), app_(app), json_(json), style_(context.out, !context.global.noColor) {}

  void Print(const ListNode& row) {
    const auto* info = reinterpret_cast<const InfoNode*>(row.ln_UserData);
    if (row.ln_Pen == app_.ha_ErrorPen) ++errors_;
    if (json_) {
      PrintJson(row, info);
    } else {
      PrintText(row, info);
    }
    std::fflush(context_.out);
  }
  int errors() const { return errors_; }

 private:
  void PrintJson(const ListNode& row, const InfoNode* info) {
    std::string line = "{\"text\": " + JsonString(row.Text()) + ", \"pen\": \"" +
                       PenName(app_, row.ln_Pen) +
                       "\", \"pen_number\": " + std::to_string(row.ln_Pen);
    if (info) {
      std::string file = info->in_File ? info->in_File->hf_Path : "";
      line += ", \"file\": " + (file.empty() ? std::string("null") : JsonString(file)) +
              ", \"line\": " + std::to_string(info->in_Line) +
              ", \"column\": " + std::to_string(info->in_Column) +
              ", \"severity\": " + std::to_string(info->in_Severity);
    }
    std::fprintf(context_.out, "%s}\n", line.c_str());
  }

  void PrintText(const ListNode& row, const InfoNode* info) {
    Colour colour = row.ln_Pen == app_.ha_ErrorPen     ? Colour::kRed
                    : row.ln_Pen == app_.ha_WarningPen ? Colour::kYellow
                                                       : Colour::kNone;
    std::fprintf(context_.out, "%s\n", style_.Paint(Latin1ToUtf8(row.Text()), colour).c_str());
    // The source lines under a message share its record: its place and help
    // are shown once, under the message.
    const InfoNode* shown = shown_;
    shown_ = info;
    if (!info || info == shown) return;
    if (info->in_File) {
      std::string where = "    at " + info->in_File->hf_Path + ":" + std::to_string(info->in_Line) +
                          ":" + std::to_string(info->in_Column);
      std::fprintf(context_.out, "%s\n", style_.Paint(Latin1ToUtf8(where), Colour::kCyan).c_str());
    }
    size_t help = info->in_Text.find("\n\n");
    if (help != std::string::npos) {
      std::string text = info->in_Text.substr(help + 2);
      while (!text.empty() && text.back() == '\n') text.pop_back();
      std::string indented = "    ";
      for (char c : text) indented += c == '\n' ? std::string("\n    ") : std::string(1, c);
      std::fprintf(context_.out, "%s\n",
                   style_.Paint(Latin1ToUtf8(indented), Colour::kDim).c_str());
    }
  }

  Context& context_;
  HostApp& app_;
  bool json_;
  Style style_;
  const InfoNode* shown_ = nullptr;
  std::atomic<int> errors_{0};
};

}  // namespace

int RunBuild(Context& context) {
  Options o;
  if (!ParseOptions(context, o)) return kExitUsage;
  std::unique_ptr<Host> host = StartHost(context);
  if (!host) return kExitUsage;
  std::unique_ptr<Project> project =
      OpenProjectArg(*host, context, "build", o.projectFile, ProjectUse::kRead);
  if (!project) return kExitUsage;
  BuildLock buildLock;
  std::string refusal;
  if (!buildLock.Take(AmigaPathOf(o.projectFile), refusal)) {
    std::fprintf(context.err, "corvane build: %s: %s\n", o.projectFile.c_str(), refusal.c_str());
    return kExitUsage;
  }

  // A Makefile that is not due is run as it is: one written for another
  // project would build that one's targets and report them as this one's.
  const HostProject& p = project->record();
  if (!(p.hp_Flags & PRJF_MAKESTALE)) {
    if (std::optional<std::string> other = MakefileOfAnotherProject(*host, p)) {
      std::fprintf(context.err,
                   "corvane build: %s: its Makefile %s was written for the project \"%s\"; give "
                   "this project one of its own (corvane set PROJECT makefile=NAME)\n",
                   o.projectFile.c_str(), p.hp_MakefileName.c_str(), other->c_str());
      return kExitUsage;
    }
  }

  HostLibrary& hostLib = host->host();
  for (int32_t answer : o.answers) hostLib.requesters().QueueAnswer(answer);
  if (isatty(STDIN_FILENO) && isatty(STDERR_FILENO))
    hostLib.requesters().SetTerminal(stdin, stderr);
  RowPrinter printer(context, host->app(), o.json);
  HostProject* record = &project->record();
  hostLib.SetOutputObserver([&](HostProject* p, const ListNode& row) {
    if (p == record) printer.Print(row);
  });

  if (o.all) record->hp_Flags |= PRJF_BUILDALL;
  if (o.clean) record->hp_Flags |= PRJF_CLEAN;
  PluginInterface* main = host->main();
  if (o.prompt) {
    main->GetBuildOptions(main, &host->app(), record);
    o.options = record->hp_BuildOptions;
  }

  breakRequested = false;
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  struct sigaction previous {};
  sigaction(SIGINT, &action, &previous);

  main->StartBuild(main, &host->app(), record, o.options ? o.options->c_str() : nullptr);
  bool started = record->hp_BuildProcess != nullptr;
  DosTask* task = hostLib.TakeBuildTask();
  if (!started && !task) {
    sigaction(SIGINT, &previous, nullptr);
    hostLib.SetOutputObserver(nullptr);
    SaveProjectArg(*project, context, "build", o.projectFile);
    return kExitUsage;
  }
  bool signalled = false;
  while (!task) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    task = hostLib.TakeBuildTask();
  }
  while (record->hp_BuildProcess) {
    if (breakRequested && !signalled) {
      host->dos().SignalTask(task, SIGBREAKF_CTRL_C);
      signalled = true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  host->dos().WaitTask(task);
  sigaction(SIGINT, &previous, nullptr);
  hostLib.SetOutputObserver(nullptr);

  if (!SaveProjectArg(*project, context, "build", o.projectFile)) return kExitFailed;
  return printer.errors() > 0 ? kExitFailed : kExitOk;
}

}  // namespace corvane::cli
