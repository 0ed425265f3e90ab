// corvane dict find and dict add-lextra: the lookup of the editor's tools,
// and Lextras merged into the dictionary.
//
// Looking for an interface global and adding a Lextra are not among the
// plug-in's 82 methods, so these commands use the plug-in built into
// corvane instead of loading the module.
#include "corvane/cli/dict_print.h"
#include "corvane/cli/dict_support.h"
#include "corvane/cli/progress_view.h"
#include "corvane/cli/project_args.h"
#include "corvane/host/documents.h"
#include "frame/library.h"
#include "frame/plugin_interface.h"
#include "main/dictionary/FindDefinition.h"
#include "main/dictionary/Lextra.h"

namespace corvane::cli {

namespace {

// The project's headers and sources loaded and scanned, as the editor
// holds them, so that their structures, defines and enumerations are known.
void ScanProjectFiles(Host& host, Project& project) {
  PluginInterface* main = host.main();
  HostApp* app = &host.app();
  HostProject* record = &project.record();
  for (HostFile* file : project.Files()) {
    // Other file types in the project are passed over.
    if (file->hf_Type != HFT_HEADER && file->hf_Type != HFT_SOURCE) continue;
    std::string error;
    // A file that cannot be loaded is skipped without a message, so one missing source does not
    // stop the search; its definitions are simply not known.
    if (!LoadDocumentFile(file->hf_Path, *file, error)) continue;
    if (!main->GetPluginFileData(main, app, record, file)) continue;
    const uint32_t flags = file->hf_Flags;
    // The file is marked scannable for the length of the scan only. The whole flag word is put
    // back afterwards, so any other flag changed during ScanSource is undone too.
    file->hf_Flags |= HFF_SCANNABLE;
    main->ScanSource(main, app, record, file, 1);
    file->hf_Flags = flags;
  }
}

void Show(Context& context, const char* heading, const LexNode& entry, bool json) {
  if (json) {
    // The heading goes into the JSON unescaped, so callers must pass plain text without quotes or
    // backslashes, as the two literals in RunDictFind are.
    std::fprintf(context.out, "{\"found_as\": \"%s\", \"entry\": %s}\n", heading,
                 EntryJson(entry).c_str());
    return;
  }
  Style style(context.out, !context.global.noColor);
  std::fprintf(context.out, "%s:\n", heading);
  PrintEntryText(context.out, style, entry);
}

}  // namespace

int RunDictFind(Context& context, const std::vector<std::string>& args) {
  std::string name;
  std::string projectFile;
  bool json = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--json") {
      json = true;
    } else if (arg == "--project" && i + 1 < args.size()) {
      projectFile = args[++i];
    } else if (name.empty() && !arg.empty() && arg[0] != '-') {
      name = arg;
    } else {
      std::fprintf(context.err, "corvane dict find: unexpected argument \"%s\"\n", arg.c_str());
      return kExitUsage;
    }
  }
  if (name.empty()) {
    std::fprintf(context.err, "usage: corvane dict find NAME [--project PROJECT.qpx] [--json]\n");
    return kExitUsage;
  }
  std::unique_ptr<Host> host = StartBuiltInHost(context);
  if (!host) return kExitUsage;
  PluginInterface* main = host->main();
  HostApp* app = &host->app();
  std::unique_ptr<Project> project;
  if (!projectFile.empty()) {
    // Opened for reading only, as nothing in this command saves the project.
    project = OpenProjectArg(*host, context, "dict find", projectFile, ProjectUse::kRead);
    if (!project) return kExitUsage;
    ScanProjectFiles(*host, *project);
  }
  // Without a dictionary the project and the include paths are still looked in.
  if (main->LoadDictionary(main, app, nullptr) != 0) {
    std::fprintf(context.err, "corvane dict find: no dictionary; looking in the project only\n");
  }
  HostProject* record = project ? &project->record() : nullptr;
  // A null project record is allowed for here: without --project the search runs with no project
  // at all.
  LexNode* definition = main->FindDefinition(main, app, record, name.c_str());
  const LexNode* global = vendral::FindInterfaceGlobal(vendral::BaseOf(main), name);
  // Both searches may succeed, and then both results are shown. With --json that makes two objects
  // on two lines, told apart by "found_as".
  if (definition) Show(context, "definition", *definition, json);
  if (global) Show(context, "interface global", *global, json);
  // With --json a miss prints nothing, and only the exit status reports it.
  if (!definition && !global && !json) {
    std::fprintf(context.err, "corvane dict find: no definition of \"%s\"\n", name.c_str());
  }
  // Worked out before the definition may be freed, so the exit status does not depend on a dead
  // entry.
  const bool found = definition || global;
  // A temporary entry belongs to this caller and is freed here, after printing. Any other belongs
  // to the dictionary and must be left to it.
  if (definition && definition->lx_Temporary) main->FreeLexNode(main, app, definition);
  ReleaseDictionary(*host);
  return found ? kExitOk : kExitFailed;
}

int RunDictAddLextra(Context& context, const std::vector<std::string>& args) {
  std::string file;
  std::vector<int32_t> answers;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--answer") {
      // TakeAnswer moves i on to the number, so the loop's own step then passes it.
      if (!TakeAnswer(context, "dict add-lextra", args, i, answers)) return kExitUsage;
    } else if (file.empty() && !args[i].empty() && args[i][0] != '-') {
      file = args[i];
    } else {
      std::fprintf(context.err, "corvane dict add-lextra: unexpected argument \"%s\"\n",
                   args[i].c_str());
      return kExitUsage;
    }
  }
  if (file.empty()) {
    std::fprintf(context.err, "usage: corvane dict add-lextra FILE.lextra\n");
    return kExitUsage;
  }
  std::unique_ptr<Host> host = StartBuiltInHost(context);
  if (!host) return kExitUsage;
  // The answers are queued before the dictionary is loaded, so that they are ready for the first
  // question.
  SetUpQuestions(*host, answers);
  LexDictionary* dictionary = LoadCurrentDictionary(*host, context, "dict add-lextra");
  if (!dictionary) return kExitFailed;
  ProgressView view(context.err, !context.global.noColor);
  view.Attach(host->host().dialogs());
  // Success is judged by the growth of this list and not by the number of entries added, because a
  // Lextra without entries is still recorded. With 2 before and 3 after, the command succeeds and
  // reports "3 installed" even if added is 0.
  const size_t before = dictionary->ld_Lextras.size();
  uint32_t added = 0;
  {
    // The block limits the changed Ctrl-C to the merge itself; once it closes, the earlier signal
    // handling is back.
    InterruptAsCancel interrupt(*host);
    added = vendral::AddLextra(host->main(), &host->app(), nullptr, AmigaPathOf(file));
  }
  int status = kExitOk;
  if (dictionary->ld_Lextras.size() > before) {
    // The newest record is taken from the end of the list. Its first text is the name and its
    // second the install date.
    const ListNode& lextra = dictionary->ld_Lextras.back();
    std::fprintf(context.out, "Added the Lextra %s (installed %s); %zu installed\n",
                 Latin1ToUtf8(lextra.Text(0)).c_str(), lextra.Text(1).c_str(),
                 dictionary->ld_Lextras.size());
    if (!added) std::fprintf(context.err, "corvane dict add-lextra: it held no entries\n");
  } else {
    bool cancelled = false;
    // The list did not grow, so either the user cancelled or the file gave nothing. One cancelled
    // progress window is enough to choose the first message.
    for (const ProgressWindow& window : host->host().dialogs().progressWindows()) {
      cancelled = cancelled || window.pw_Cancelled;
    }
    std::fprintf(context.err, "corvane dict add-lextra: %s\n",
                 cancelled ? "cancelled; the Lextra is not recorded and the dictionary not saved"
                           : "no Lextra could be read from that file");
    status = kExitFailed;
  }
  ReleaseDictionary(*host);
  return status;
}

}  // namespace corvane::cli
