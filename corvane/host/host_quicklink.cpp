// The host's side of the Quick-Link panel: freeing the records the plug-in
// makes, the documents the host scans itself, tab sizes, and the panel's
// list kept as plain data in HostApp::ha_QuickLink.
#include <cstring>
#include <sstream>

#include "corvane/host/host_library.h"
#include "corvane/paths/latin1_case.h"
#include "frame/plugin_interface.h"
#include "main/GetFunctions/Function.h"

namespace corvane {

namespace {

constexpr int32_t kDefaultTabSize = 8;
constexpr int32_t kMaxTabSize = 32;

// The interface that serves the project; it frees what it hung on records.
PluginInterface* ServingPlugin(HostApp* app, HostProject* project, Function* record) {
  if (project && project->hp_Plugin) return project->hp_Plugin;
  if (app && app->ha_CurrentProject && app->ha_CurrentProject->hp_Plugin) {
    return app->ha_CurrentProject->hp_Plugin;
  }
  if (record && record->func_Document) return record->func_Document->hf_Owner;
  return nullptr;
}

void FreeWith(PluginInterface* plugin, HostApp* app, Function* record) {
  if (plugin && plugin->FreeFunctionExtra) plugin->FreeFunctionExtra(plugin, app, record);
  delete record;
}

bool StartsWithNoCase(const std::string& text, size_t at, const char* prefix) {
  size_t length = std::strlen(prefix);
  if (at > text.size() || text.size() - at < length) return false;
  for (size_t i = 0; i < length; ++i) {
    if (dos::ToLowerLatin1(static_cast<unsigned char>(text[at + i])) !=
        dos::ToLowerLatin1(static_cast<unsigned char>(prefix[i]))) {
      return false;
    }
  }
  return true;
}

// The document's lines; line n of the text is lines[n - 1].
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The first word of a text: up to a blank, or in double quotes.
std::string FirstWord(const std::string& text) {
  size_t start = text.find_first_not_of(" \t\r");
  if (start == std::string::npos) return "";
  if (text[start] == '"') {
    size_t end = text.find('"', start + 1);
    return text.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
  }
  size_t end = text.find_first_of(" \t\r", start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void AddFunction(HostFile* file, const std::string& name, uint32_t start, uint32_t end) {
  auto* record = new Function{};
  record->func_Document = file;
  record->func_Kind = FK_FUNCTION;
  record->func_Name = name.substr(0, kFuncNameMax);
  record->func_StartLine = start;
  record->func_EndLine = end < start ? start : end;
  file->hf_Functions.push_back(record);
}

std::string EntryText(const Function* record, int32_t entryKind) {
  switch (entryKind) {
    case FK_FUNCTION:
      return record->func_Qualifier.empty() ? record->func_Name
                                            : record->func_Qualifier + "::" + record->func_Name;
    case FK_TYPEDEF:
      return record->func_Qualifier.empty() ? record->func_Name : record->func_Qualifier;
    case FK_SWITCH:
      return "switch " + record->func_Name;
    case FK_CASE:
      return record->func_Name == "default" ? record->func_Name : "case " + record->func_Name;
    default:
      return record->func_Name;
  }
}

}  // namespace

int32_t HostLibrary::GetTabSize(HostProject* project) {
  if (!project || project->hp_TabWidth < 1) return kDefaultTabSize;
  return project->hp_TabWidth > kMaxTabSize ? kMaxTabSize : project->hp_TabWidth;
}

bool HostLibrary::ApplyTabSizeComment(HostApp* /*app*/, HostFile* file, const char* text) {
  if (!file || !text) return false;
  const char* p = text;
  while (*p == ' ' || *p == '\t') ++p;
  if (*p == '=') ++p;
  while (*p == ' ' || *p == '\t') ++p;
  int32_t size = 0;
  const char* digits = p;
  while (*p >= '0' && *p <= '9' && size <= kMaxTabSize) size = size * 10 + (*p++ - '0');
  if (p == digits || size < 1 || size > kMaxTabSize) return false;
  file->hf_TabSize = size;
  return true;
}

void HostLibrary::SetEditorTabSize(HostApp* /*app*/, int32_t size) {
  editorTabSize_ = size;
  if (onEditorTabSize) onEditorTabSize(size);
}

void HostLibrary::FreeFunction(HostApp* app, Function* record) {
  if (!record) return;
  PluginInterface* plugin = ServingPlugin(app, nullptr, record);
  FreeWith(plugin ? plugin : plugin_, app, record);
}

void HostLibrary::FreeFunctionList(HostApp* app, HostProject* project, FunctionList* list) {
  if (!list) return;
  for (Function* record : *list) {
    PluginInterface* plugin = ServingPlugin(app, project, record);
    FreeWith(plugin ? plugin : plugin_, app, record);
  }
  list->clear();
}

bool HostLibrary::IsPageDocument(HostFile* file) {
  if (!file || file->hf_Path.size() < 4) return false;
  return StartsWithNoCase(file->hf_Path, file->hf_Path.size() - 4, ".doc") &&
         file->hf_Text.find('\f') != std::string::npos;
}

bool HostLibrary::IsNodeDocument(HostFile* file) {
  if (!file) return false;
  size_t start = file->hf_Text.find_first_not_of(" \t\r\n");
  return start != std::string::npos && StartsWithNoCase(file->hf_Text, start, "@database");
}

// Every page after a form feed is named by the first word of its first line
// that is not empty; what comes before the first form feed is the contents.
void HostLibrary::ScanPageDocument(HostApp* /*app*/, HostFile* file) {
  if (!file) return;
  std::vector<std::string> lines = Lines(file->hf_Text);
  std::string name;
  uint32_t start = 0;
  bool inPage = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    uint32_t number = static_cast<uint32_t>(i + 1);
    const std::string& line = lines[i];
    size_t feed = line.find('\f');
    if (feed != std::string::npos) {
      if (!name.empty()) AddFunction(file, name, start, number - 1);
      name.clear();
      inPage = true;
    }
    if (inPage && name.empty()) {
      name = FirstWord(feed == std::string::npos ? line : line.substr(feed + 1));
      start = number;
    }
  }
  if (!name.empty()) AddFunction(file, name, start, static_cast<uint32_t>(lines.size()));
}

// "@node NAME" lines open a node, "@endnode" lines close it.
void HostLibrary::ScanNodeDocument(HostApp* /*app*/, HostFile* file) {
  if (!file) return;
  std::vector<std::string> lines = Lines(file->hf_Text);
  std::string name;
  uint32_t start = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    uint32_t number = static_cast<uint32_t>(i + 1);
    const std::string& line = lines[i];
    if (StartsWithNoCase(line, 0, "@endnode")) {
      if (!name.empty()) AddFunction(file, name, start, number);
      name.clear();
    } else if (StartsWithNoCase(line, 0, "@node") && line.size() > 5 &&
               (line[5] == ' ' || line[5] == '\t')) {
      if (!name.empty()) AddFunction(file, name, start, number - 1);
      name = FirstWord(line.substr(5));
      start = number;
    }
  }
  if (!name.empty()) AddFunction(file, name, start, static_cast<uint32_t>(lines.size()));
}

void HostLibrary::DetachQuickLinkList(HostApp* app) {
  if (app) app->ha_QuickLink.ql_Attached = 0;
}

void HostLibrary::AttachQuickLinkList(HostApp* app, QuickLinkNode* visible) {
  if (!app) return;
  app->ha_QuickLink.ql_Attached = 1;
  app->ha_QuickLink.ql_Visible = visible;
}

void HostLibrary::ClearQuickLinkList(HostApp* app) {
  if (!app) return;
  app->ha_QuickLink.ql_Nodes.clear();
  app->ha_QuickLink.ql_Visible = nullptr;
}

void HostLibrary::AddQuickLinkEntry(HostApp* app, HostProject* /*project*/, Function* record,
                                    int32_t entryKind, int32_t category) {
  if (!app || !record) return;
  QuickLinkPanel& panel = app->ha_QuickLink;
  QuickLinkNode node;
  node.qn_FrontPen = panel.ql_NormalFrontPen;
  node.qn_BackPen = panel.ql_NormalBackPen;
  if (record->func_Flags & FNF_HIDDEN) node.qn_Flags |= QNF_HIDDEN;
  if (category != 0) {
    node.qn_Text = record->func_Name;
    node.qn_UserData = static_cast<uintptr_t>(category);
    if (record->func_Flags & FNF_FOLDED) node.qn_Flags |= QNF_FOLDED;
    panel.ql_Nodes.push_back(std::move(node));
    return;
  }
  node.qn_Generation = 2;
  if (entryKind == FK_CASE ||
      (entryKind == FK_ENUMVALUE && record->func_Level == FUNC_LEVEL_CONSTANT)) {
    node.qn_Generation = 3;  // under its switch or enumeration
  } else if (entryKind == FK_AUTODOC) {
    // Pages are grouped under a node per chapter.
    const QuickLinkNode* group = nullptr;
    for (auto it = panel.ql_Nodes.rbegin(); it != panel.ql_Nodes.rend(); ++it) {
      if (it->qn_Generation <= 2) {
        group = &*it;
        break;
      }
    }
    if (!group || group->qn_Generation != 2 || group->qn_Text != record->func_Qualifier) {
      QuickLinkNode chapter = node;
      chapter.qn_Text = record->func_Qualifier;
      chapter.qn_UserData = static_cast<uintptr_t>(FK_AUTODOC);
      panel.ql_Nodes.push_back(std::move(chapter));
    }
    node.qn_Generation = 3;
  }
  node.qn_Text = EntryText(record, entryKind);
  node.qn_UserData = reinterpret_cast<uintptr_t>(record);
  panel.ql_Nodes.push_back(std::move(node));
}

}  // namespace corvane
