#include "main/PluginData/project_settings.h"

#include "frame/file_out.h"
#include "frame/library.h"
#include "frame/node_lists.h"
#include "frame/xml_read.h"
#include "main/PluginData/setting_keys.h"
#include "main/compiler/CustomRule.h"

namespace vendral {

namespace {

void WriteVariables(LibraryBase* base, DosFile* file, const NodeList& variables) {
  FilePrintf(file, "\t<%s>\n", key::kCustomVariables);
  for (const ListNode& variable : variables) {
    if (variable.Text(0).empty()) continue;
    FilePrintf(file, "\t\t<%s %s=\"%s\" %s=\"%s\" %s=\"%ld\" />\n", key::kVariable, key::kName,
               XmlText(base, variable.Text(0)).c_str(), key::kContent,
               XmlText(base, variable.Text(1)).c_str(), key::kEnabled,
               static_cast<long>(variable.ln_UserData));
  }
  FilePrintf(file, "\t</%s>\n", key::kCustomVariables);
}

void WriteTexts(LibraryBase* base, DosFile* file, const char* indent, const char* name,
                const NodeList& texts) {
  for (const ListNode& node : texts) {
    if (node.Text().empty()) continue;
    FilePrintf(file, "%s<%s>%s</%s>\n", indent, name, XmlText(base, node.Text()).c_str(), name);
  }
}

void WriteRules(LibraryBase* base, DosFile* file, const std::list<CustomRule*>& rules) {
  FilePrintf(file, "\t<%s>\n", key::kCustomRules);
  for (const CustomRule* rule : rules) {
    FilePrintf(file, "\t\t<%s %s=\"%s\" %s=\"%ld\"", key::kRule, key::kName,
               XmlText(base, rule->cr_Name).c_str(), key::kAdd, static_cast<long>(rule->cr_When));
    if (rule->cr_Phony) FilePrintf(file, " %s=\"1\"", key::kPhony);
    FilePrintf(file, ">\n");
    WriteTexts(base, file, "\t\t\t", key::kDependency, rule->cr_Dependencies);
    WriteTexts(base, file, "\t\t\t", key::kCommand, rule->cr_Commands);
    FilePrintf(file, "\t\t</%s>\n", key::kRule);
  }
  FilePrintf(file, "\t</%s>\n", key::kCustomRules);
}

void ReadRules(LibraryBase* base, HostApp* app, XmlElement* element, PluginData* data) {
  XmlServices* xml = base->lb_IXML;
  for (XmlElement* child : Children(xml, element)) {
    CustomRule* rule = NewCustomRule(app);
    if (!rule) continue;
    rule->cr_Name = Attribute(xml, child, key::kName).value_or("");
    if (auto when = Attribute(xml, child, key::kAdd)) {
      rule->cr_When = DecimalOf(*when).value_or(rule->cr_When);
    }
    if (auto phony = Attribute(xml, child, key::kPhony)) {
      rule->cr_Phony = DecimalOf(*phony).value_or(rule->cr_Phony);
    }
    for (XmlElement* part : Children(xml, child)) {
      auto content = Content(xml, part);
      if (!content) continue;
      if (ElementIs(xml, part, key::kDependency)) {
        AppendText(rule->cr_Dependencies, *content);
      } else if (ElementIs(xml, part, key::kCommand)) {
        AppendText(rule->cr_Commands, *content);
      }
    }
    data->pd_CustomRules.push_back(rule);
  }
}

void ReadIncludes(XmlServices* xml, XmlElement* element, PluginData* data) {
  for (XmlElement* child : Children(xml, element)) {
    if (!ElementIs(xml, child, key::kPath)) continue;
    if (auto content = Content(xml, child)) AppendText(data->pd_CustomIncludes, *content);
  }
}

void ReadVariables(XmlServices* xml, XmlElement* element, PluginData* data) {
  for (XmlElement* child : Children(xml, element)) {
    auto name = Attribute(xml, child, key::kName);
    auto content = Attribute(xml, child, key::kContent);
    if (!name || !content) continue;
    int32_t enabled = DecimalOf(Attribute(xml, child, key::kEnabled).value_or("")).value_or(0);
    ListNode node;
    node.ln_Columns = {*name, *content};
    node.ln_UserData = static_cast<uintptr_t>(enabled);
    data->pd_CustomVariables.push_back(std::move(node));
  }
}

}  // namespace

void WritePluginAttrs(PluginInterface* /*self*/, HostApp* /*app*/, PluginData* data,
                      DosFile* file) {
  if (!data || !file) return;
  FilePrintf(file, "%s=\"%ld\" ", "flags", static_cast<long>(data->pd_Flags));
  if (data->pd_CompilerType != 0) {
    FilePrintf(file, "%s=\"%ld\" ", "compilertype", static_cast<long>(data->pd_CompilerType));
  }
}

void ReadPluginAttrs(PluginInterface* self, HostApp* /*app*/, PluginData* data,
                     XmlElement* element) {
  if (!data || !element) return;
  XmlServices* xml = BaseOf(self)->lb_IXML;
  if (auto flags = Attribute(xml, element, "flags")) {
    if (auto value = DecimalOf(*flags)) data->pd_Flags = static_cast<uint32_t>(*value);
  }
  if (auto type = Attribute(xml, element, "compilertype")) {
    if (auto value = DecimalOf(*type)) data->pd_CompilerType = *value;
  }
}

void WriteProjectSettings(PluginInterface* self, HostApp* /*app*/, HostProject* project,
                          DosFile* file) {
  if (!project || !project->hp_PluginData || !file) return;
  LibraryBase* base = BaseOf(self);
  PluginData* data = project->hp_PluginData;
  if (!data->pd_CustomVariables.empty()) WriteVariables(base, file, data->pd_CustomVariables);
  if (!data->pd_CustomRules.empty()) WriteRules(base, file, data->pd_CustomRules);
  if (!data->pd_CustomIncludes.empty()) {
    FilePrintf(file, "\t<%s>\n", key::kCustomIncludes);
    WriteTexts(base, file, "\t\t", key::kPath, data->pd_CustomIncludes);
    FilePrintf(file, "\t</%s>\n", key::kCustomIncludes);
  }
}

XmlElement* ReadProjectSetting(PluginInterface* self, HostApp* app, HostProject* project,
                               XmlElement* element) {
  if (!project || !project->hp_PluginData || !element) return element;
  LibraryBase* base = BaseOf(self);
  XmlServices* xml = base->lb_IXML;
  PluginData* data = project->hp_PluginData;
  if (ElementIs(xml, element, key::kCustomRules)) {
    ReadRules(base, app, element, data);
  } else if (ElementIs(xml, element, key::kCustomIncludes)) {
    ReadIncludes(xml, element, data);
  } else if (ElementIs(xml, element, key::kCustomVariables)) {
    ReadVariables(xml, element, data);
  }
  return element;
}

}  // namespace vendral
