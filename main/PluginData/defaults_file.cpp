#include "main/PluginData/defaults_file.h"

#include "frame/file_out.h"
#include "frame/globals.h"
#include "frame/library.h"
#include "frame/node_lists.h"
#include "frame/xml_read.h"
#include "main/PluginData/default_constructs.h"
#include "main/PluginData/setting_keys.h"

namespace vendral {

namespace {

constexpr size_t kPathSize = 2048;
constexpr const char* kDefaultMarker = "////";
constexpr const char* kDefaultInstall = "SDK:gcc";
const char* const kDefaultIndents[] = {"case #?:", "default#?:", "#?{"};

void WriteRuleList(LibraryBase* base, DosFile* file, const char* name, const NodeList& rules) {
  if (rules.empty()) return;
  FilePrintf(file, "\t<%s>\n", name);
  for (const ListNode& rule : rules) {
    FilePrintf(file, "\t\t<%s %s=\"%s\"/>\n", key::kEntry, key::kMatch,
               XmlText(base, rule.Text()).c_str());
  }
  FilePrintf(file, "\t</%s>\n", name);
}

void WriteConstruct(LibraryBase* base, DosFile* file, const Construct& construct) {
  FilePrintf(file, "\t\t<%s %s=\"%s\" ", key::kBlock, key::kName,
             XmlText(base, construct.co_Name).c_str());
  if (!construct.co_Image.empty()) {
    FilePrintf(file, "%s=\"%s\" ", key::kImage, XmlText(base, construct.co_Image).c_str());
  }
  if (construct.co_Prompt != 0) FilePrintf(file, "%s=\"%d\" ", key::kPrompt, construct.co_Prompt);
  if (!construct.co_Body.empty()) {
    FilePrintf(file, "%s=\"%s\" ", key::kBody, XmlText(base, construct.co_Body).c_str());
  }
  FilePrintf(file, ">%s</%s>\n", XmlText(base, construct.co_Text).c_str(), key::kBlock);
}

void WriteContent(LibraryBase* base, DosFile* file, PluginData* data) {
  FilePrintf(file, "<?xml version=\"1.0\" ?>\n");
  FilePrintf(file, "<%s %s=\"%s\" >\n", key::kPluginDefault, key::kName, "Vendral");
  WriteRuleList(base, file, key::kIndents, data->pd_Indents);
  WriteRuleList(base, file, key::kOutdents, data->pd_Outdents);
  if (!data->pd_Constructs.empty()) {
    FilePrintf(file, "\t<%s>\n", key::kConstructs);
    for (const ListNode& node : data->pd_Constructs) {
      if (auto* construct = reinterpret_cast<const Construct*>(node.ln_UserData)) {
        WriteConstruct(base, file, *construct);
      }
    }
    FilePrintf(file, "\t</%s>\n", key::kConstructs);
  }
  if (!data->pd_StartFold.empty()) {
    FilePrintf(file, "\t<%s>%s</%s>\n", key::kStartFold, XmlText(base, data->pd_StartFold).c_str(),
               key::kStartFold);
  }
  if (!data->pd_EndFold.empty()) {
    FilePrintf(file, "\t<%s>%s</%s>\n", key::kEndFold, XmlText(base, data->pd_EndFold).c_str(),
               key::kEndFold);
  }
  if (data->pd_ReportErrors != 0) {
    FilePrintf(file, "\t<%s>%d</%s>\n", key::kReportErrors, data->pd_ReportErrors,
               key::kReportErrors);
  }
  if (data->pd_BookmarkId != kDefaultMarker) {
    FilePrintf(file, "\t<%s %s=\"%s\" />\n", key::kBookmark, key::kIdentifier,
               XmlText(base, data->pd_BookmarkId).c_str());
  }
  if (!data->pd_GccInstalls.empty()) {
    FilePrintf(file, "\t<%s>\n", key::kGccInstalls);
    for (const ListNode& install : data->pd_GccInstalls) {
      FilePrintf(file, "\t\t<%s %s=\"%s\" />\n", key::kInstallation, key::kPath,
                 XmlText(base, install.Text()).c_str());
    }
    FilePrintf(file, "\t</%s>\n", key::kGccInstalls);
  }
  FilePrintf(file, "</%s>\n", key::kPluginDefault);
}

void ReadRules(XmlServices* xml, XmlElement* element, NodeList& rules) {
  for (XmlElement* entry : Children(xml, element)) {
    if (!ElementIs(xml, entry, key::kEntry)) continue;
    if (auto match = Attribute(xml, entry, key::kMatch)) AppendText(rules, *match);
  }
}

void ReadConstructs(LibraryBase* base, HostApp* app, XmlElement* element, PluginData* data) {
  XmlServices* xml = base->lb_IXML;
  HostServices* host = base->lb_IHost;
  host->FreeConstructList(&data->pd_Constructs);
  for (XmlElement* block : Children(xml, element)) {
    if (!ElementIs(xml, block, key::kBlock)) continue;
    int32_t prompt = DecimalOf(Attribute(xml, block, key::kPrompt).value_or("")).value_or(0);
    std::string name = Attribute(xml, block, key::kName).value_or("");
    std::string text = Content(xml, block).value_or("");
    std::string body = Attribute(xml, block, key::kBody).value_or("");
    std::string image = Attribute(xml, block, key::kImage).value_or("");
    Construct* construct =
        host->NewConstruct(app, name.c_str(), text.c_str(), prompt, body.c_str(), image.c_str());
    if (!construct) continue;
    ListNode node;
    node.ln_Columns = {name};
    node.ln_UserData = reinterpret_cast<uintptr_t>(construct);
    data->pd_Constructs.push_back(std::move(node));
  }
}

void ReadInstalls(XmlServices* xml, XmlElement* element, PluginData* data) {
  data->pd_GccInstalls.clear();
  for (XmlElement* install : Children(xml, element)) {
    if (!ElementIs(xml, install, key::kInstallation)) continue;
    if (auto path = Attribute(xml, install, key::kPath)) AppendText(data->pd_GccInstalls, *path);
  }
}

void ReadSetting(LibraryBase* base, HostApp* app, XmlElement* element, PluginData* data) {
  XmlServices* xml = base->lb_IXML;
  if (ElementIs(xml, element, key::kIndents)) {
    ReadRules(xml, element, data->pd_Indents);
  } else if (ElementIs(xml, element, key::kOutdents)) {
    ReadRules(xml, element, data->pd_Outdents);
  } else if (ElementIs(xml, element, key::kConstructs)) {
    ReadConstructs(base, app, element, data);
  } else if (ElementIs(xml, element, key::kStartFold)) {
    data->pd_StartFold = Content(xml, element).value_or("");
  } else if (ElementIs(xml, element, key::kEndFold)) {
    data->pd_EndFold = Content(xml, element).value_or("");
  } else if (ElementIs(xml, element, key::kReportErrors)) {
    if (auto content = Content(xml, element)) {
      if (auto value = DecimalOf(*content)) data->pd_ReportErrors = *value;
    }
  } else if (ElementIs(xml, element, key::kBookmark)) {
    if (auto marker = Attribute(xml, element, key::kIdentifier)) data->pd_BookmarkId = *marker;
  } else if (ElementIs(xml, element, key::kGccInstalls)) {
    ReadInstalls(xml, element, data);
  }
}

}  // namespace

std::string PluginDefaultsPath(HostApp* app) {
  std::string path = app->ha_ConfigDir;
  IDOS->AddPart(path, "Plugins", kPathSize);
  IDOS->AddPart(path, "Vendral", kPathSize);
  path += ".plugindef";
  if (path.size() >= kPathSize) path.resize(kPathSize - 1);
  return path;
}

void WritePluginDefaults(LibraryBase* base, HostApp* /*app*/, PluginData* data,
                         const std::string& path) {
  // A new file of this save's own, put in the old one's place only when
  // complete: an interrupted write, or another program saving at the same
  // time, must not cost the user the settings.
  DosFile* file = IDOS->OpenReplacement(path);
  if (!file) return;
  WriteContent(base, file, data);
  IDOS->CloseReplacement(file, true);
}

int32_t ReadPluginDefaults(LibraryBase* base, HostApp* app, PluginData* data,
                           const std::string& path, DefaultsReadFailure* failure) {
  XmlServices* xml = base->lb_IXML;
  XmlDocument* document = xml->XMLNewDocument();
  if (!document) return 0;
  int32_t line = 0;
  XmlElement* root = nullptr;
  const int32_t code = xml->XMLParseFile(document, path, &line);
  if (code == XMLERR_OK) root = xml->XMLNextChild(document, nullptr);
  if (!root || !ElementIs(xml, root, key::kPluginDefault)) {
    if (failure) *failure = {code, line};
    xml->XMLFreeDocument(document);
    return 0;
  }
  for (XmlElement* element : Children(xml, root)) ReadSetting(base, app, element, data);
  xml->XMLFreeDocument(document);
  return 1;
}

namespace {

// A defaults file there that could not be read is the user's work: it is
// moved aside before new defaults take its place, and the user is told once.
// False when it could not be moved, so that nothing overwrites it.
bool KeepUnreadableDefaults(const std::string& path, const DefaultsReadFailure& failure) {
  ExamineData what;
  if (!IDOS->ExamineObject(path, what)) return true;  // none yet: a first start
  const std::string kept = path + ".broken";
  std::string why = failure.code == XMLERR_OK
                        ? std::string("its root element is not <") + key::kPluginDefault + ">"
                        : "XML error " + std::to_string(failure.code) + " at line " +
                              std::to_string(failure.line) + ": " + XMLErrorText(failure.code);
  IDOS->DeleteFile(kept);
  const bool moved = IDOS->Rename(path, kept);
  IDOS->PutErrStr("Vendral: the defaults file " + path + " cannot be read (" + why + "); " +
                  (moved ? "it is kept as " + kept + " and the defaults are used\n"
                         : "the defaults are used and the file is left as it is\n"));
  return moved;
}

}  // namespace

void LoadPluginDefaults(LibraryBase* base, HostApp* app, PluginData* data) {
  std::string path = PluginDefaultsPath(app);
  DefaultsReadFailure failure;
  bool mayWrite = true;
  if (!ReadPluginDefaults(base, app, data, path, &failure)) {
    data->pd_ReportErrors = 1;
    for (const char* rule : kDefaultIndents) AppendText(data->pd_Indents, rule);
    AppendText(data->pd_GccInstalls, kDefaultInstall);
    mayWrite = KeepUnreadableDefaults(path, failure);
    if (mayWrite) WritePluginDefaults(base, app, data, path);
  }
  if (data->pd_Constructs.empty()) {
    AddDefaultConstructs(base, app, data);
    if (mayWrite) WritePluginDefaults(base, app, data, path);
  }
  if (data->pd_GccInstalls.empty()) {
    AppendText(data->pd_GccInstalls, kDefaultInstall);
    if (mayWrite) WritePluginDefaults(base, app, data, path);
  }
}

}  // namespace vendral
