#include "main/compiler/output_reader.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "main/PluginData/PluginData.h"
#include "output/classifier.h"
#include "output/line_forms.h"
#include "output/message_location.h"

namespace vendral {

OutputReader::OutputReader(const OutputReaderSetup& setup) : setup_(setup) {
  if (!setup_.helpPlugin) setup_.helpPlugin = setup_.plugin;
  if (setup_.app) previousPen_ = setup_.app->ha_NormalPen;
}

const OutputRow& OutputReader::Read(const std::string& line) {
  PluginInterface* plugin = setup_.plugin;
  HostApp* app = setup_.app;
  // Field by field, so that the place's text keeps its buffer.
  row_.type = 0;
  row_.help = nullptr;
  row_.located = false;
  row_.place.file.clear();
  row_.place.line = row_.place.column = 0;
  row_.record = nullptr;
  row_.countsAsWarning = row_.countsAsError = false;
  row_.pen = plugin->ClassifyOutputLine(plugin, app, line.c_str());
  // Only a line whose own words chose its pen is a warning or an error; the
  // lines under it (source, notes) show its pen but are no new ones.
  const LinePen chosen = ChoosePen(setup_.host, app, line.c_str(), previousPen_);
  if (!chosen.keepsPenBefore) previousPen_ = row_.pen;
  if (row_.pen != app->ha_NormalPen) {
    if (chosen.own) {
      row_.countsAsWarning = row_.pen == app->ha_WarningPen;
      row_.countsAsError = row_.pen == app->ha_ErrorPen;
    }
    row_.type = plugin->GetMessageType(plugin, app, line.c_str());
    if (row_.type != 0) {
      const PluginData* data = setup_.project->hp_PluginData;
      if (setup_.help && data && data->pd_ReportErrors) {
        row_.help = setup_.helpPlugin->FindErrorHelp(setup_.helpPlugin, line.c_str(),
                                                     setup_.project, setup_.help);
      }
      if (Locate(line, row_.type) && !row_.record) row_.record = Record(line);
    }
  }
  // A record the plug-in made becomes the host's here; later rows share it
  // under the host's address.
  if (ListNode* added =
          setup_.host->AddOutputLine(app, setup_.project, row_.record, line.c_str(), row_.pen)) {
    row_.record = reinterpret_cast<InfoNode*>(added->ln_UserData);
  }
  Remember(line);
  return row_;
}

bool OutputReader::Locate(const std::string& line, uint32_t type) {
  const size_t length = std::min(line.size(), parseCopy_.size() - 1);
  line.copy(parseCopy_.data(), length);
  parseCopy_[length] = '\0';
  file_[0] = '\0';
  OutputPlace& place = row_.place;
  const uint32_t found = setup_.plugin->ParseMessageLocation(
      setup_.plugin, setup_.app, setup_.project, parseCopy_.data(), type, file_.data(),
      static_cast<uint32_t>(file_.size()), &place.line, &place.column);
  place.file = file_.data();
  if (found == ML_FILE && !place.file.empty()) {
    place.line = 0;
    place.column = 0;
    return row_.located = true;
  }
  if (place.line != 0) return row_.located = !place.file.empty();
  return row_.located = WalkBack(line);
}

// A line without a line number of its own takes the place of the message it
// belongs to: the lines of gcc's message above it (its source echo and
// notes), or for the linker's summary the linker's own lines. The walk stops
// where another message begins, and never takes a place from another tool.
bool OutputReader::WalkBack(const std::string& line) {
  const bool continuation =
      IsContinuation(line.c_str()) || KindOf(line.c_str()) == DiagnosticKind::kNote;
  const bool summary = !continuation && IsLinkerSummary(line.c_str());
  if (!continuation && !summary) return false;
  const size_t reach = std::min(seenCount_, kWalkLimit);
  for (size_t back = 1; back <= reach; ++back) {
    const Seen& seen = seen_[(seenCount_ - back) % kWalkLimit];
    if (seen.boundary) return false;
    if (seen.located) {
      if (summary && !seen.linker) return false;
      row_.place = seen.place;
      row_.record = seen.record;
      return true;
    }
    // The row above is the message's first line, or a line of it that
    // found no place itself: nothing further back is this message's.
    if (continuation || !seen.linker) return false;
  }
  return false;
}

InfoNode* OutputReader::Record(const std::string& line) {
  // The message and its help, as the host shows them together.
  std::string text;
  text.reserve(line.size() + (row_.help ? std::strlen(row_.help) + 3 : 0));
  text += line;
  if (row_.help) {
    text += "\n\n";
    text += row_.help;
    text += '\n';
  }
  HostServices* host = setup_.host;
  HostApp* app = setup_.app;
  HostProject* project = setup_.project;
  const OutputPlace& place = row_.place;
  const bool isMakefile = strcasecmp(place.file.c_str(), project->hp_MakefileName.c_str()) == 0;
  HostFile* entry = nullptr;
  if (!project->hp_Files.empty()) {
    // The build runs in one directory, so a name's absolute path stays the
    // same; asking the file system for it once per message was the cost of
    // a long log.
    auto [known, added] = absolutePaths_.try_emplace(place.file);
    if (added) {
      if (absolutePaths_.size() > kKnownPathsLimit) {
        absolutePaths_.clear();
        known = absolutePaths_.try_emplace(place.file).first;
      }
      known->second = place.file;
      host->MakeAbsolutePath(app, known->second, parseCopy_.size());
    }
    entry = host->FindProjectFile(app, project, known->second.c_str());
  }
  if (entry) {
    int32_t severity = static_cast<int32_t>(row_.type);
    if (row_.pen == app->ha_WarningPen) severity = 0;
    if (row_.pen == app->ha_ErrorPen) severity = 1;
    return host->AddBuildMessage(app, project, entry, severity, place.line, place.column,
                                 text.c_str());
  }
  auto* info = new (std::nothrow) InfoNode;
  if (!info) return nullptr;
  info->in_Severity = static_cast<int32_t>(row_.type);
  info->in_Line = place.line;
  info->in_Column = place.column;
  info->in_File = isMakefile ? project->hp_ScriptFile : nullptr;
  info->in_Text = std::move(text);
  return info;
}

void OutputReader::Remember(const std::string& line) {
  Seen& seen = seen_[seenCount_++ % kWalkLimit];
  const char* text = line.c_str();
  seen.boundary = IsMakeLine(text) || IsCommandLine(text) ||
                  (row_.pen == setup_.app->ha_NormalPen && !IsContinuation(text));
  seen.linker = IsLinkerMessage(text);
  seen.located = row_.located;
  seen.place = row_.place;
  seen.record = row_.record;
}

}  // namespace vendral
