// The fixture's workings (no tests of its own).
#include "main/GetFunctions/QuickLinkFixture.h"

#include <cstdio>

namespace quicklink_test {

namespace {

std::string Flags(uint32_t flags) {
  std::string text;
  const std::pair<uint32_t, const char*> names[] = {{FNF_CURRENT, "current"},
                                                    {FNF_HIDDEN, "hidden"},
                                                    {FNF_FOLDED, "folded"},
                                                    {FNF_CONST, "const"},
                                                    {FNF_STATIC, "static"}};
  for (const auto& [bit, name] : names) {
    if (flags & bit) text += (text.empty() ? "" : ",") + std::string(name);
  }
  return text;
}

void DumpFields(const FieldList& fields, int indent, std::string& out) {
  static const char* const kKinds[] = {"field", "union", "struct", "?", "value"};
  for (const Field* field : fields) {
    out += std::string(indent, ' ') + (field->fd_Kind <= 4 ? kKinds[field->fd_Kind] : "?") + " " +
           Quoted(field->fd_Def) + "\n";
    DumpFields(field->fd_Fields, indent + 2, out);
  }
}

}  // namespace

void QuickLinkFixture::SetUp() {
  PluginFixture::SetUp();
  StartPlugin();
  settings_.pd_StartFold = "{";
  settings_.pd_EndFold = "}";
  settings_.pd_BookmarkId = "////";
  project_.hp_Plugin = main();
  project_.hp_PluginData = &settings_;
  app()->ha_CurrentProject = &project_;
}

void QuickLinkFixture::TearDown() {
  for (auto& entry : documents_) {
    PluginFileData& data = entry->data;
    for (FunctionList* list :
         {&entry->file.hf_Bookmarks, &entry->file.hf_Functions, &data.pfd_Structures,
          &data.pfd_Unions, &data.pfd_SwitchCase, &data.pfd_Defines, &data.pfd_Enumerations,
          &data.pfd_Classes, &data.pfd_Typedefs, &data.pfd_AutodocPages}) {
      host()->FreeFunctionList(app(), &project_, list);
    }
  }
  documents_.clear();
  app()->ha_QuickLink = QuickLinkPanel{};
  PluginFixture::TearDown();
}

HostFile* QuickLinkFixture::Document(const std::string& text, int32_t type) {
  auto entry = std::make_unique<Entry>();
  entry->file.hf_Text = text;
  entry->file.hf_Type = type;
  entry->file.hf_Flags = HFF_SCANNABLE;
  entry->file.hf_Path = "Work:test.c";
  entry->file.hf_FileData = &entry->data;
  documents_.push_back(std::move(entry));
  return &documents_.back()->file;
}

void QuickLinkFixture::Scan(HostFile* file, uint16_t noRefresh) {
  main()->ScanSource(main(), app(), &project_, file, noRefresh);
}

HostFile* QuickLinkFixture::ScanText(const std::string& text, int32_t type) {
  HostFile* file = Document(text, type);
  Scan(file);
  return file;
}

void QuickLinkFixture::ShowPanel(HostFile* file) {
  app()->ha_QuickLink.ql_Shown = 1;
  app()->ha_QuickLink.ql_HintHook = HintHook{main()->QuickLinkHint, main()};
  file->hf_Displayed = 1;
  project_.hp_CurrentFile = file;
}

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20 || c >= 0x7F) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\x%02X", c);
          out += escape;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

std::string DumpEntry(const Function* record, int indent) {
  const char* kind = record->func_Kind == FK_SWITCH ? "switch "
                     : record->func_Kind == FK_CASE ? "case "
                                                    : "";
  std::string out = std::string(indent, ' ') + kind + std::to_string(record->func_StartLine) + "-" +
                    std::to_string(record->func_EndLine) + " " + Quoted(record->func_Name);
  if (!record->func_Text.empty()) out += " text=" + Quoted(record->func_Text);
  if (!record->func_Qualifier.empty()) out += " qualifier=" + Quoted(record->func_Qualifier);
  if (record->func_Flags) out += " flags=" + Flags(record->func_Flags);
  if (record->func_Level) out += " level=" + std::to_string(record->func_Level);
  if (record->func_Enumeration) out += " of=" + Quoted(*record->func_Enumeration);
  out += "\n";
  if (record->func_Members) DumpFields(*record->func_Members, indent + 2, out);
  if (record->func_Constants) {
    for (const Function* constant : *record->func_Constants) out += DumpEntry(constant, indent + 2);
  }
  return out;
}

std::string Dump(HostFile* file) {
  PluginFileData& data = *file->hf_FileData;
  const std::pair<const char*, const FunctionList*> lists[] = {
      {"functions", &file->hf_Functions},       {"bookmarks", &file->hf_Bookmarks},
      {"structures", &data.pfd_Structures},     {"unions", &data.pfd_Unions},
      {"classes", &data.pfd_Classes},           {"typedefs", &data.pfd_Typedefs},
      {"switch/case", &data.pfd_SwitchCase},    {"defines", &data.pfd_Defines},
      {"enumerations", &data.pfd_Enumerations}, {"autodoc", &data.pfd_AutodocPages}};
  std::string out;
  for (const auto& [title, list] : lists) {
    if (list->empty()) continue;
    out += std::string(title) + ":\n";
    for (const Function* record : *list) out += DumpEntry(record, 2);
  }
  return out;
}

}  // namespace quicklink_test
