// One line of the builder's output.
#include <strings.h>

#include <new>

#include "frame/globals.h"
#include "main/compiler/build_state.h"
#include "main/compiler/build_strings.h"

namespace vendral {

namespace {

constexpr size_t kLineSize = 2048;

void StripTrailing(std::string& line) {
  while (!line.empty() && static_cast<unsigned char>(line.back()) < 0x21) line.pop_back();
}

// The log is opened once, at its end, and kept open for the build.
void Log(BuildRun& run, const std::string& line) {
  HostProject* project = run.project;
  if (!(project->hp_Flags & PRJF_LOG)) return;
  if (project->hp_LogFile.empty()) {
    Output(run, GetString(run.base, msg::kNoLogName), run.app->ha_ErrorPen);
    project->hp_Flags &= ~PRJF_LOG;
    return;
  }
  if (!run.log) {
    run.log = IDOS->Open(project->hp_LogFile, MODE_READWRITE);
    if (!run.log) return;
    IDOS->Seek(run.log, 0, OFFSET_END);
  }
  IDOS->FPuts(run.log, line + "\n");
}

struct Location {
  std::string file;
  int32_t line = 0;
  int32_t column = 0;
};

Location Locate(BuildRun& run, const std::string& line, uint32_t type) {
  Location where;
  char file[kLineSize] = {};
  auto parse = [&](const std::string& text) {
    char copy[kLineSize];
    size_t length = std::min(text.size(), kLineSize - 1);
    text.copy(copy, length);
    copy[length] = '\0';
    file[0] = '\0';
    run.plugin->ParseMessageLocation(run.plugin, run.app, run.project, copy, type, file,
                                     sizeof file, &where.line, &where.column);
    where.file = file;
  };
  parse(line);
  if (where.line != 0) return where;
  // No line number here: the nearest earlier row that has one tells.
  NodeList& rows = run.project->hp_Output;
  for (auto row = rows.rbegin(); row != rows.rend() && where.line == 0; ++row) {
    auto* info = reinterpret_cast<const InfoNode*>(row->ln_UserData);
    if (info && info->in_File) {
      where.line = info->in_Line;
      where.column = info->in_Column;
      where.file = info->in_File->hf_MatchPath;
      break;
    }
    parse(row->Text());
  }
  return where;
}

InfoNode* Record(BuildRun& run, const std::string& text, uint32_t type, int32_t pen,
                 Location where) {
  HostProject* project = run.project;
  bool isMakefile = strcasecmp(where.file.c_str(), project->hp_MakefileName.c_str()) == 0;
  run.host->MakeAbsolutePath(run.app, where.file, kLineSize);
  HostFile* entry = run.host->FindProjectFile(run.app, project, where.file.c_str());
  if (entry) {
    int32_t severity = static_cast<int32_t>(type);
    if (pen == run.app->ha_WarningPen) severity = 0;
    if (pen == run.app->ha_ErrorPen) severity = 1;
    return run.host->AddBuildMessage(run.app, project, entry, severity, where.line, where.column,
                                     text.c_str());
  }
  auto* info = new (std::nothrow) InfoNode;
  if (!info) return nullptr;
  info->in_Severity = static_cast<int32_t>(type);
  info->in_Line = where.line;
  info->in_Column = where.column;
  info->in_File = isMakefile ? project->hp_ScriptFile : nullptr;
  info->in_Text = text;
  return info;
}

}  // namespace

void HandleLine(BuildRun& run, std::string line) {
  StripTrailing(line);
  Log(run, line);
  PluginInterface* plugin = run.plugin;
  int32_t pen = plugin->ClassifyOutputLine(plugin, run.app, line.c_str());
  InfoNode* record = nullptr;
  if (pen != run.app->ha_NormalPen) {
    uint32_t type = plugin->GetMessageType(plugin, run.app, line.c_str());
    if (type != 0) {
      const char* help = nullptr;
      if (run.settings && run.settings->pd_ReportErrors) {
        help = run.data->md_Interface->FindErrorHelp(run.data->md_Interface, line.c_str(),
                                                     run.project, run.base->lb_ErrorHelp);
      }
      std::string text = help ? line + "\n\n" + help + "\n" : line;
      Location where = Locate(run, line, type);
      if (where.line != 0 && !where.file.empty()) record = Record(run, text, type, pen, where);
    }
  }
  Output(run, line, pen, record);
  if (pen == run.app->ha_WarningPen) {
    ++run.warnings;
  } else if (pen == run.app->ha_ErrorPen) {
    ++run.errors;
  }
}

}  // namespace vendral
