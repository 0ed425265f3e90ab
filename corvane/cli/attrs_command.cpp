// corvane attrs: the plug-in's self-description, one line per tag.
#include <cinttypes>
#include <limits>

#include "corvane/cli/attr_names.h"
#include "corvane/cli/cli.h"
#include "corvane/cli/project_args.h"
#include "corvane/cli/text_out.h"
#include "frame/attr_tags.h"

namespace corvane::cli {

namespace {

constexpr uintptr_t kUnanswered = std::numeric_limits<uintptr_t>::max();

struct Answers {
  std::vector<uintptr_t> cells;  // in table order; kUnanswered where untouched
  uint32_t count = 0;
  NodeList imports;
  uint32_t importCount = 0;
};

Answers Query(Host& host, PluginData* data) {
  const std::vector<AttrInfo>& table = PluginAttrTable();
  Answers answers;
  answers.cells.assign(table.size(), kUnanswered);
  std::vector<TagItem> tags;
  for (size_t i = 0; i < table.size(); ++i) {
    if (table[i].kind == AttrKind::kImport) continue;
    tags.push_back({table[i].tag, reinterpret_cast<uintptr_t>(&answers.cells[i])});
  }
  tags.push_back({TAG_DONE, 0});
  PluginInterface* main = host.main();
  answers.count = main->GetPluginAttrs(main, &host.app(), data, tags.data());
  // The import entry ends a query, so it is asked on its own.
  TagItem import[] = {{PLA_ImportEntries, reinterpret_cast<uintptr_t>(&answers.imports)},
                      {TAG_DONE, 0}};
  answers.importCount = main->GetPluginAttrs(main, &host.app(), data, import);
  return answers;
}

std::string WordsText(uintptr_t cell, bool json) {
  auto* words = reinterpret_cast<const uint16_t*>(cell);
  std::string text = json ? "[" : "";
  for (int i = 0; i < 24; ++i) {
    char word[8];
    std::snprintf(word, sizeof word, json ? "%u" : "%04X", words[i]);
    if (i) text += json ? ", " : " ";
    text += word;
  }
  return json ? text + "]" : text;
}

std::string ImportsText(const NodeList& imports, bool json) {
  std::string text = json ? "{\"import_entries\": [" : "";
  bool first = true;
  for (const ListNode& node : imports) {
    if (!first) text += json ? ", " : "; ";
    first = false;
    if (json) {
      text += "{\"columns\": [";
      for (size_t i = 0; i < node.ln_Columns.size(); ++i) {
        text += (i ? ", " : "") + JsonString(node.ln_Columns[i]);
      }
      text += "], \"user\": " + std::to_string(node.ln_UserData) + "}";
    } else {
      for (size_t i = 0; i < node.ln_Columns.size(); ++i) {
        text += (i ? " | " : "") + Visible(node.ln_Columns[i]);
      }
      char user[32];
      std::snprintf(user, sizeof user, " (user 0x%" PRIXPTR ")", node.ln_UserData);
      text += user;
    }
  }
  return json ? text + "]}" : text;
}

std::string ValueText(const AttrInfo& info, uintptr_t cell, const Answers& answers, bool json) {
  if (info.kind == AttrKind::kImport) return ImportsText(answers.imports, json);
  if (cell == kUnanswered) return json ? "null" : "(not answered)";
  switch (info.kind) {
    case AttrKind::kText:
      if (!cell) return json ? "null" : "(none)";
      return json ? JsonString(reinterpret_cast<const char*>(cell))
                  : "\"" + Visible(reinterpret_cast<const char*>(cell)) + "\"";
    case AttrKind::kWords:
      return WordsText(cell, json);
    default:
      return std::to_string(cell);
  }
}

void FreeTexts(Host& host, Answers& answers) {
  const std::vector<AttrInfo>& table = PluginAttrTable();
  for (size_t i = 0; i < table.size(); ++i) {
    if (table[i].kind == AttrKind::kText && answers.cells[i] != kUnanswered) {
      host.system().FreeVec(reinterpret_cast<void*>(answers.cells[i]));
    }
  }
}

}  // namespace

int RunAttrs(Context& context) {
  bool json = false;
  std::string projectFile;
  for (const std::string& arg : context.args) {
    if (arg == "--json") {
      json = true;
    } else if (projectFile.empty() && !arg.empty() && arg[0] != '-') {
      projectFile = arg;
    } else {
      std::fprintf(context.err, "corvane attrs: unexpected argument \"%s\"\n", arg.c_str());
      return kExitUsage;
    }
  }
  std::unique_ptr<Host> host = StartHost(context);
  if (!host) return kExitUsage;

  std::unique_ptr<Project> project;
  if (!projectFile.empty()) {
    project = OpenProjectArg(*host, context, "attrs", projectFile, ProjectUse::kRead);
    if (!project) return kExitUsage;
  }
  Answers answers = Query(*host, project ? project->record().hp_PluginData : nullptr);
  const std::vector<AttrInfo>& table = PluginAttrTable();
  Style style(context.out, !context.global.noColor);
  if (json) std::fprintf(context.out, "{\n");
  for (size_t i = 0; i < table.size(); ++i) {
    const AttrInfo& info = table[i];
    std::string value = ValueText(info, answers.cells[i], answers, json);
    if (json) {
      std::fprintf(context.out, "  \"%u\": %s%s\n", info.tag, value.c_str(),
                   i + 1 < table.size() ? "," : "");
    } else {
      std::string name = style.Paint(info.name, Colour::kBold);
      std::fprintf(context.out, "%5u  %s%*s  %s\n", info.tag, name.c_str(),
                   static_cast<int>(22 - std::string(info.name).size()), "", value.c_str());
    }
  }
  if (json) {
    std::fprintf(context.out, "}\n");
  } else {
    std::fprintf(context.out, "%u tags answered, import query answered %u\n", answers.count,
                 answers.importCount);
  }
  FreeTexts(*host, answers);
  return kExitOk;
}

}  // namespace corvane::cli
