#include "corvane/cli/editor_session.h"

#include <algorithm>
#include <cstdlib>

#include "corvane/cli/project_args.h"
#include "corvane/host/documents.h"
#include "corvane/host/project_file.h"

namespace corvane::cli {

namespace {

bool Number(Context& context, const char* command, const std::string& text, long low, long high,
            int32_t& value) {
  char* end = nullptr;
  long number = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end || number < low || number > high) {
    std::fprintf(context.err, "corvane %s: bad number \"%s\"\n", command, text.c_str());
    return false;
  }
  value = static_cast<int32_t>(number);
  return true;
}

bool WriteWhole(DosServices& dos, const std::string& path, const std::string& text) {
  DosFile* out = dos.OpenReplacement(path);
  if (!out) return false;
  const bool written =
      text.empty() || dos.Write(out, text.data(), static_cast<int32_t>(text.size())) ==
                          static_cast<int32_t>(text.size());
  return dos.CloseReplacement(out, written) && written;
}

}  // namespace

std::string Shown(const std::string& amigaPath) {
  return HostPathOf(amigaPath);
}

bool ParseEditorArgs(Context& context, const char* command, EditorArgs& args,
                     const std::function<bool(const std::string& arg, size_t& i)>& other) {
  const std::vector<std::string>& list = context.args;
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string& arg = list[i];
    const bool valued = arg == "--line" || arg == "--column" || arg == "--project" ||
                        arg == "--answer" || arg == "--text";
    if (valued && i + 1 >= list.size()) {
      std::fprintf(context.err, "corvane %s: %s needs a value\n", command, arg.c_str());
      return false;
    }
    if (arg == "--line") {
      if (!Number(context, command, list[++i], 1, INT32_MAX, args.line)) return false;
      args.hasLine = true;
    } else if (arg == "--column") {
      if (!Number(context, command, list[++i], 1, INT32_MAX, args.column)) return false;
    } else if (arg == "--project") {
      args.project = list[++i];
    } else if (arg == "--answer") {
      int32_t answer = 0;
      if (!Number(context, command, list[++i], 0, 9, answer)) return false;
      args.answers.push_back(answer);
    } else if (arg == "--text") {
      args.texts.push_back(list[++i]);
    } else if (arg == "--print") {
      args.print = true;
    } else if (arg == "--json") {
      args.json = true;
    } else if (!other(arg, i)) {
      std::fprintf(context.err, "corvane %s: unexpected argument \"%s\"\n", command, arg.c_str());
      return false;
    }
  }
  return true;
}

bool EditorSession::Start(Context& context, const char* command, const EditorArgs& args) {
  host_ = StartHost(context);
  if (!host_ || !Open(context, command, args)) return false;
  inDirectory_ = std::make_unique<InProjectDirectory>(host_->dos(), project()->hp_Directory);
  return true;
}

bool EditorSession::Open(Context& context, const char* command, const EditorArgs& args) {
  Host& host = *host_;
  PluginInterface* main = host.main();
  HostApp* app = &host.app();
  const std::string path = AmigaPathOf(args.file);
  if (!args.project.empty()) {
    project_ = OpenProjectArg(host, context, command, args.project);
    if (!project_) return false;
    loaded_ = true;
  } else {
    project_ = std::make_unique<Project>(host);
    HostProject& record = project_->record();
    record.hp_Directory = path.substr(0, host.dos().PathPart(path));
    record.hp_Name = record.hp_Directory;
    app->ha_CurrentProject = &record;
  }
  if (!project()->hp_PluginData) {
    std::fprintf(context.err, "corvane %s: the plug-in has no settings for the project\n", command);
    return false;
  }
  file_ = project_->FindFile(path);
  if (!file_ && args.mustBeInProject) {
    std::fprintf(context.err, "corvane %s: %s is not a file of the project\n", command,
                 args.file.c_str());
    return false;
  }
  if (!file_) file_ = project_->AddFile(path);
  std::string error;
  if (!file_ || !LoadDocumentFile(path, *file_, error)) {
    std::fprintf(context.err, "corvane %s: %s: %s\n", command, args.file.c_str(),
                 error.empty() ? "cannot be opened" : error.c_str());
    return false;
  }

  // As the IDE loads a project: its sources and headers read and scanned,
  // their protection looked at.
  for (HostFile* entry : project_->Files()) {
    if (entry != file_ && (entry->hf_Type == HFT_HEADER || entry->hf_Type == HFT_SOURCE)) {
      std::string ignored;
      if (!LoadDocumentFile(entry->hf_Path, *entry, ignored)) continue;
    } else if (entry != file_) {
      continue;
    }
    main->GetPluginFileData(main, app, project(), entry);
    entry->hf_Flags |= HFF_SCANNABLE;
    if (!(entry->hf_Flags & HFF_NOLOADSCAN)) main->ScanSource(main, app, project(), entry, 1);
    main->UpdateFileNode(main, app, project(), entry);
  }
  file_->hf_Displayed = 1;
  file_->hf_CursorLine = args.line;
  file_->hf_CursorColumn = args.column - 1;
  project()->hp_CurrentFile = file_;
  project()->hp_OpenFiles.push_back(file_);

  for (int32_t answer : args.answers) host.host().requesters().QueueAnswer(answer);
  for (const std::string& text : args.texts) host.host().QueueTextAnswer(1, text);
  firstEvent_ = host.host().documentUI().events.size();
  return true;
}

int EditorSession::Finish(Context& context, const char* command, const EditorArgs& args,
                          uint32_t number) {
  const std::vector<std::string>& events = host_->host().documentUI().events;
  const std::string show = "show ";
  const std::string hook = "hook ";
  const std::string atLine = " at line ";
  const std::string as = " as ";
  bool acted = false;
  for (size_t i = firstEvent_; i < events.size(); ++i) {
    const std::string& event = events[i];
    if (event.compare(0, show.size(), show) == 0) {
      const size_t at = event.rfind(atLine);
      std::fprintf(context.out, "opened %s:%s\n",
                   Shown(event.substr(show.size(), at - show.size())).c_str(),
                   event.substr(at + atLine.size()).c_str());
    } else if (event.compare(0, hook.size(), hook) == 0) {
      const size_t at = event.find(as, hook.size());
      std::fprintf(context.out, "new document %s\n",
                   Shown(event.substr(hook.size(), at - hook.size())).c_str());
    }
    acted = true;
  }
  if (!SaveDocuments(context, command, args)) return kExitFailed;
  // The version-control plug-in and the construct editor work out of sight.
  const bool elsewhere = number == 110 || number == 111 || number == 115;
  return acted || elsewhere ? kExitOk : kExitFailed;
}

bool EditorSession::SaveDocuments(Context& context, const char* command, const EditorArgs& args) {
  std::vector<HostFile*> changed;
  for (HostFile* entry : project_->Files()) {
    if (entry->hf_Changed) changed.push_back(entry);
  }
  for (HostFile* open : project()->hp_OpenFiles) {
    if (open->hf_Changed && std::find(changed.begin(), changed.end(), open) == changed.end()) {
      changed.push_back(open);
    }
  }
  bool ok = true;
  for (HostFile* document : changed) {
    if (args.print) {
      std::fwrite(document->hf_Text.data(), 1, document->hf_Text.size(), context.out);
      continue;
    }
    if (!WriteWhole(host_->dos(), document->hf_Path, document->hf_Text)) {
      std::fprintf(context.err, "corvane %s: %s: %s\n", command, Shown(document->hf_Path).c_str(),
                   host_->dos().Fault(host_->dos().IoErr()).c_str());
      ok = false;
      continue;
    }
    document->hf_Changed = 0;
    std::fprintf(context.out, "wrote %s\n", Shown(document->hf_Path).c_str());
  }
  return ok;
}

}  // namespace corvane::cli
