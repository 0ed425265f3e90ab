// corvane import: a project made from another IDE's project file through
// the plug-in's import entries.
#include <unistd.h>

#include <filesystem>

#include "corvane/cli/dict_support.h"
#include "corvane/cli/makefile_name.h"
#include "corvane/cli/name_checks.h"
#include "corvane/cli/progress_view.h"
#include "corvane/cli/project_args.h"
#include "corvane/cli/text_out.h"
#include "corvane/host/dictionary_view.h"
#include "corvane/host/import_entries.h"
#include "corvane/host/project_new.h"
#include "corvane/paths/name_encoding.h"

namespace corvane::cli {

namespace {

namespace fs = std::filesystem;

struct ImportArgs {
  std::string file, output, profileText = "linux";
  std::vector<int32_t> answers;
  bool force = false;
};

int Usage(Context& context) {
  std::fprintf(context.err,
               "usage: corvane import FILE [-o PROJECT.qpx] [--profile linux|amigaos] "
               "[--answer N]... [--force]\n");
  return kExitUsage;
}

int ParseArgs(Context& context, ImportArgs& a) {
  const std::vector<std::string>& args = context.args;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if ((arg == "-o" || arg == "--output") && hasValue) {
      a.output = args[++i];
    } else if (arg == "--profile" && hasValue) {
      a.profileText = args[++i];
    } else if (arg == "--answer") {
      if (!TakeAnswer(context, "import", args, i, a.answers)) return kExitUsage;
    } else if (arg == "--force") {
      a.force = true;
    } else if (!arg.empty() && arg[0] == '-') {
      std::fprintf(context.err, "corvane import: unknown option or missing value: %s\n",
                   arg.c_str());
      return kExitUsage;
    } else if (a.file.empty()) {
      a.file = arg;
    } else {
      return Usage(context);
    }
  }
  return a.file.empty() ? Usage(context) : kExitOk;
}

bool RefuseToReplace(Context& context, const std::string& output, bool force) {
  std::error_code ignored;
  if (force || !fs::exists(output, ignored)) return false;
  std::fprintf(context.err, "corvane import: %s exists; --force replaces it\n",
               Latin1ToUtf8(output).c_str());
  return true;
}

// The names of the files taken and the project's, as "new" checks them.
void RefuseUnnameableFiles(HostLibrary& hostLib) {
  hostLib.checkNewFile = [](const HostProject& project,
                            const std::string& path) -> std::optional<std::string> {
    if (auto why = ControlCharacterIn(path)) return why;
    return UnnameableFile(project.hp_Directory, path);
  };
}

void ReportSkipped(Context& context, const HostLibrary& hostLib) {
  for (const FileOffered& offer : hostLib.filesOffered()) {
    if (offer.refused.empty()) continue;
    std::fprintf(context.err, "corvane import: skipped \"%s\": %s\n",
                 VisibleName(offer.name).c_str(), offer.refused.c_str());
  }
}

// Where the project goes unless -o says: beside the imported file, under
// the name the import gave, spelt on disk as the imported file's name was.
std::string DefaultOutput(const fs::path& file, const ImportMatch& match, const HostProject& p) {
  const std::string name = match.fromUtf8 ? dos::Latin1NameToUtf8(p.hp_FileName) : p.hp_FileName;
  return (file.parent_path() / name).string();
}

// What became of the SDK dictionary the import makes available. The import
// stands either way: the dictionary only serves the editor's help.
void ReportDictionary(Context& context, Host& host) {
  const std::vector<DictionaryLoad>& loads = host.host().dictionaryLoads();
  if (loads.empty() || loads.back().answer == 0) return;  // in memory, or loaded
  PluginInterface* main = host.main();
  if (const LexDictionary* built = main->GetDictionary(main)) {
    uint32_t entries = 0;
    for (uint32_t count : CountKinds(*built)) entries += count;
    std::fprintf(context.out, "Built the dictionary: %u entries -> %s\n", entries,
                 DictionaryHostPath(host).c_str());
    return;
  }
  ExamineData sdk;
  const char* why = loads.back().answer == 2 ? "the dictionary file is damaged; corvane dict "
                                               "build makes a new one"
                    : !host.dos().ExamineObject("SDK:", sdk)
                        ? "the project has no dictionary, and there is no SDK: assign to "
                          "build one from (see corvane sdk init)"
                        : "the project has no dictionary; corvane dict build makes one";
  std::fprintf(context.err, "corvane import: %s\n", why);
}

// The thread's current directory comes back when the import is over: the
// plug-in leaves the project's current.
class KeepCurrentDirectory {
 public:
  explicit KeepCurrentDirectory(DosServices& dos) : dos_(dos) {
    before_ = dos_.CurrentDir(nullptr);
    dos_.CurrentDir(before_);
  }
  ~KeepCurrentDirectory() { dos_.CurrentDir(before_); }
  KeepCurrentDirectory(const KeepCurrentDirectory&) = delete;
  KeepCurrentDirectory& operator=(const KeepCurrentDirectory&) = delete;

 private:
  DosServices& dos_;
  DosLock* before_ = nullptr;
};

}  // namespace

int RunImport(Context& context) {
  ImportArgs a;
  if (int status = ParseArgs(context, a); status != kExitOk) return status;
  Profile profile;
  if (!ParseProfile(a.profileText, profile)) {
    std::fprintf(context.err, "corvane import: unknown profile \"%s\" (linux or amigaos)\n",
                 a.profileText.c_str());
    return kExitUsage;
  }
  std::error_code ignored;
  const fs::path file = fs::absolute(a.file, ignored).lexically_normal();
  if (!fs::is_regular_file(file, ignored)) {
    std::fprintf(context.err, "corvane import: %s: no such file\n", a.file.c_str());
    return kExitUsage;
  }
  if (!a.output.empty() && RefuseToReplace(context, a.output, a.force)) return kExitUsage;

  std::unique_ptr<Host> host = StartHost(context);
  if (!host) return kExitUsage;
  const NodeList entries = QueryImportEntries(*host);
  std::optional<ImportMatch> match = MatchImportEntry(entries, file.filename().string());
  if (!match) {
    std::fprintf(context.err, "corvane import: %s: no import takes this name; the imports are:\n",
                 a.file.c_str());
    for (const ListNode& entry : entries) {
      std::fprintf(context.err, "  %s  %s  (%s)\n", Latin1ToUtf8(entry.Text(0)).c_str(),
                   Latin1ToUtf8(entry.Text(2)).c_str(), Latin1ToUtf8(entry.Text(1)).c_str());
    }
    return kExitUsage;
  }
  const std::string dir = AmigaPathOf(file.parent_path().string());
  std::string path = dir;
  if (!host->dos().AddPart(path, match->name, 2048)) {
    std::fprintf(context.err, "corvane import: %s: the path is too long\n", a.file.c_str());
    return kExitUsage;
  }

  HostLibrary& hostLib = host->host();
  SetUpQuestions(*host, a.answers);
  // A yes to building the dictionary is a yes to its options as offered
  // when there is no one to ask.
  if (!isatty(STDIN_FILENO)) hostLib.dialogs().QueueCheckBoxesAnswer({1, std::nullopt});
  ProgressView view(context.err, !context.global.noColor);
  view.Attach(hostLib.dialogs());
  hostLib.dialogs().SetTextListObserver(
      [&](const TextListShown& shown) { PrintBuildIssues(context, host->app(), shown); });
  RefuseUnnameableFiles(hostLib);

  std::unique_ptr<Project> project = FreshProject(*host, profile);
  HostProject& p = project->record();
  host->app().ha_CurrentProject = &p;
  PluginInterface* main = host->main();
  uint32_t imported = 0;
  {
    KeepCurrentDirectory keep(host->dos());
    InterruptAsCancel interrupt(*host);
    imported = main->ImportProject(main, &host->app(), &p, path.c_str(), match->entry->ln_UserData);
  }
  hostLib.dialogs().SetTextListObserver(nullptr);
  ReportSkipped(context, hostLib);
  if (!imported) {
    if (hostLib.requesters().Shown().empty()) {
      std::fprintf(context.err, "corvane import: %s is not a %s project file, or cannot be read\n",
                   a.file.c_str(), Latin1ToUtf8(match->entry->Text(0)).c_str());
    } else {
      std::fprintf(context.err, "corvane import: nothing imported from %s\n", a.file.c_str());
    }
    return kExitFailed;
  }

  std::optional<std::string> why = ControlCharacterIn(p.hp_Name);
  if (!why) why = BadTargetName(p.hp_Name);
  if (why) {
    std::fprintf(context.err, "corvane import: the project's name \"%s\": %s\n",
                 Visible(p.hp_Name).c_str(), why->c_str());
    return kExitFailed;
  }
  const std::string output = a.output.empty() ? DefaultOutput(file, *match, p) : a.output;
  if (RefuseToReplace(context, output, a.force)) return kExitUsage;

  // The default target takes every source there is: none is left new.
  AddDefaultTarget(*host, *project, profile);
  for (HostFile* added : project->Files()) added->hf_Flags &= ~HFF_NEW;
  ChooseMakefileName(*host, context, p);
  if (!SaveProjectArg(*project, context, "import", output)) return kExitFailed;
  std::fprintf(context.out, "Imported %s: project \"%s\" with %zu files -> %s\n", a.file.c_str(),
               Latin1ToUtf8(p.hp_Name).c_str(), project->Files().size(),
               Latin1ToUtf8(output).c_str());
  ReportDictionary(context, *host);
  return kExitOk;
}

}  // namespace corvane::cli
