// corvane show: everything a project holds, for people or as JSON.
#include <functional>

#include "corvane/cli/flag_names.h"
#include "corvane/cli/project_args.h"
#include "corvane/cli/text_out.h"
#include "host/records.h"
#include "main/PluginData/PluginData.h"
#include "main/compiler/CustomRule.h"
#include "targets/BuildTarget.h"

namespace corvane::cli {

namespace {

// Opens the project for reading and prints its record once, as JSON or as aligned text. RunShow
// picks the layout; ShowJson and ShowText each walk the project fields, the plug-in settings if
// there are any, the files and the targets, in that order. ProjectFields supplies both with the
// same rows, and both name flags through the same tables. The JSON is written piece by piece with
// fprintf, so the commas and braces in the format strings have to balance across calls.
const char* const kCompilerTypes[] = {"Native GCC", "Native VBCC", "Specify"};
const char* const kCategoryNames[] = {"header", "source", "object", "other"};
const char* const kWhenNames[] = {"before", "after", "manual"};

// The range test keeps the index inside the table; a value such as -1 or 7 reads as "never".
const char* WhenName(int32_t when) {
  return when >= 0 && when < 3 ? kWhenNames[when] : "never";
}

// A type without a name is shown as its number: 1 gives "Native VBCC", 5 gives "5".
std::string CompilerType(int32_t type) {
  return type >= 0 && type < 3 ? kCompilerTypes[type] : std::to_string(type);
}

// Items are quoted by JsonString, and the separator goes before all but the first; an empty list
// gives [].
std::string JsonList(const std::vector<std::string>& items) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + JsonString(items[i]);
  return out + "]";
}

// Copies one column of every node, in list order, into the form JsonList takes.
std::vector<std::string> Texts(const NodeList& list, size_t column = 0) {
  std::vector<std::string> texts;
  for (const ListNode& node : list) texts.push_back(node.Text(column));
  return texts;
}

// number marks a value that JSON prints bare; the others are quoted through JsonString. The text
// layout ignores it.
struct Field {
  const char* key;
  std::string value;
  bool number = false;
};

// The order here is the output order in both layouts. Apart from file and directory, the keys are
// ones that corvane set accepts; debugformat and rebootmode come out as numbers, which set takes
// as well as the words.
std::vector<Field> ProjectFields(const HostProject& p) {
  return {
      {"name", p.hp_Name},
      {"file", p.hp_FileName},
      {"directory", p.hp_Directory},
      {"compiler", p.hp_Compiler},
      {"switches", p.hp_CompilerSwitches},
      {"builder", p.hp_Builder},
      {"makefile", p.hp_MakefileName},
      {"debugger", p.hp_Debugger},
      {"debugformat", std::to_string(p.hp_DebugFormat), true},
      {"logfile", p.hp_LogFile},
      {"headerdir", p.hp_HeaderDir},
      {"buildoptions", p.hp_BuildOptions},
      {"stacksize", std::to_string(p.hp_StackSize), true},
      {"dependdepth", std::to_string(p.hp_DependDepth), true},
      {"tabwidth", std::to_string(p.hp_TabWidth), true},
      {"rebootmode", std::to_string(p.hp_RebootMode), true},
      {"vcsplugin", p.hp_VcsPlugin},
  };
}

void ShowJson(FILE* out, Project& project) {
  const HostProject& p = project.record();
  const PluginData* d = p.hp_PluginData;
  std::fprintf(out, "{\n  \"project\": {");
  bool first = true;
  for (const Field& field : ProjectFields(p)) {
    // The comma is written before each field except the first, which leaves none after the last.
    // The files and targets below follow the same pattern.
    std::fprintf(out, "%s\n    \"%s\": %s", first ? "" : ",", field.key,
                 field.number ? field.value.c_str() : JsonString(field.value).c_str());
    first = false;
  }
  // Starts with a comma because fields have already been printed, and ends with one because
  // "files" follows with or without a plug-in part.
  std::fprintf(out, ",\n    \"flags\": %s,\n    \"includepaths\": %s\n  },\n",
               JsonList(FlagList(ProjectFlagNames(), p.hp_Flags)).c_str(),
               JsonList(Texts(p.hp_IncludePaths)).c_str());
  // Without plug-in data the whole "plugin" member is left out rather than written as null.
  if (d) {
    std::vector<std::string> constructs, variables;
    for (const ListNode& node : d->pd_Constructs) constructs.push_back(node.Text());
    // compilertype is the raw number here, while the text layout prints its name through
    // CompilerType.
    std::fprintf(out, "  \"plugin\": {\n    \"flags\": %s,\n    \"compilertype\": %d,\n",
                 JsonList(FlagList(PluginFlagNames(), d->pd_Flags)).c_str(), d->pd_CompilerType);
    std::fprintf(out, "    \"indents\": %s,\n    \"outdents\": %s,\n    \"constructs\": %s,\n",
                 JsonList(Texts(d->pd_Indents)).c_str(), JsonList(Texts(d->pd_Outdents)).c_str(),
                 JsonList(constructs).c_str());
    std::fprintf(out, "    \"installs\": %s,\n    \"startfold\": %s,\n    \"endfold\": %s,\n",
                 JsonList(Texts(d->pd_GccInstalls)).c_str(), JsonString(d->pd_StartFold).c_str(),
                 JsonString(d->pd_EndFold).c_str());
    std::fprintf(out, "    \"bookmark\": %s,\n    \"reporterrors\": %d,\n",
                 JsonString(d->pd_BookmarkId).c_str(), d->pd_ReportErrors);
    std::fprintf(out, "    \"customincludes\": %s,\n    \"customvariables\": [",
                 JsonList(Texts(d->pd_CustomIncludes)).c_str());
    bool firstVariable = true;
    for (const ListNode& node : d->pd_CustomVariables) {
      // Column 0 is the name and column 1 the content; a nonzero ln_UserData means enabled, as
      // corvane set writes it.
      std::fprintf(out, "%s{\"name\": %s, \"content\": %s, \"enabled\": %s}",
                   firstVariable ? "" : ", ", JsonString(node.Text(0)).c_str(),
                   JsonString(node.Text(1)).c_str(), node.ln_UserData ? "true" : "false");
      firstVariable = false;
    }
    std::fprintf(out, "],\n    \"customrules\": [");
    bool firstRule = true;
    for (const CustomRule* rule : d->pd_CustomRules) {
      // The word for "when" comes from WhenName's fixed set, so the format string quotes it
      // directly without JsonString.
      std::fprintf(out,
                   "%s{\"name\": %s, \"when\": \"%s\", \"phony\": %s, \"dependencies\": %s, "
                   "\"commands\": %s}",
                   firstRule ? "" : ", ", JsonString(rule->cr_Name).c_str(),
                   WhenName(rule->cr_When), rule->cr_Phony ? "true" : "false",
                   JsonList(Texts(rule->cr_Dependencies)).c_str(),
                   JsonList(Texts(rule->cr_Commands)).c_str());
      firstRule = false;
    }
    std::fprintf(out, "]\n  },\n");
  }
  std::fprintf(out, "  \"files\": [");
  first = true;
  for (HostFile* file : project.Files()) {
    // A file without plug-in data still gets a "cflags" member, as an empty string.
    std::string cflags = file->hf_FileData ? file->hf_FileData->pfd_CompileFlags : "";
    // Types 1 to 4 map to header, source, object and other. The mask keeps the index within the
    // four entries: type 0 gives -1 & 3, which is 3, so other.
    std::fprintf(out, "%s\n    {\"path\": %s, \"category\": \"%s\", \"flags\": %s, \"cflags\": %s}",
                 first ? "" : ",", JsonString(file->hf_Path).c_str(),
                 kCategoryNames[(file->hf_Type - 1) & 3],
                 JsonList(FlagList(FileFlagNames(), file->hf_Flags)).c_str(),
                 JsonString(cflags).c_str());
    first = false;
  }
  std::fprintf(out, "\n  ],\n  \"targets\": [");
  first = true;
  for (const BuildTarget* t : p.hp_Targets) {
    std::fprintf(out,
                 "%s\n    {\"name\": %s, \"linker\": %s, \"switches\": %s, \"flags\": %s, "
                 "\"objects\": %s, \"libs\": %s}",
                 first ? "" : ",", JsonString(t->bt_Name).c_str(), JsonString(t->bt_Linker).c_str(),
                 JsonString(t->bt_Switches).c_str(),
                 JsonList(FlagList(TargetFlagNames(), t->bt_Flags)).c_str(),
                 JsonList(Texts(t->bt_Objects)).c_str(), JsonList(Texts(t->bt_Libs)).c_str());
    first = false;
  }
  std::fprintf(out, "\n  ]\n}\n");
}

void ShowText(FILE* out, Project& project, const Style& style) {
  const HostProject& p = project.record();
  const PluginData* d = p.hp_PluginData;
  auto heading = [&](const char* text) {
    std::fprintf(out, "%s\n", style.Paint(text, Colour::kBold).c_str());
  };
  // Keys are padded to 16 columns so that the values line up, and each value passes through
  // VisibleName before it is printed.
  auto row = [&](const char* key, const std::string& value) {
    std::fprintf(out, "  %-16s %s\n", key, VisibleName(value).c_str());
  };
  heading("Project");
  for (const Field& field : ProjectFields(p)) row(field.key, field.value);
  row("flags", FlagText(ProjectFlagNames(), p.hp_Flags));
  for (const ListNode& path : p.hp_IncludePaths) row("includepath", path.Text());
  if (d) {
    heading("Plug-in");
    row("flags", FlagText(PluginFlagNames(), d->pd_Flags));
    row("compilertype", CompilerType(d->pd_CompilerType));
    for (const ListNode& node : d->pd_Indents) row("indent", node.Text());
    for (const ListNode& node : d->pd_Outdents) row("outdent", node.Text());
    for (const ListNode& node : d->pd_Constructs) row("construct", node.Text());
    for (const ListNode& node : d->pd_GccInstalls) row("installation", node.Text());
    row("fold labels", d->pd_StartFold + "  " + d->pd_EndFold);
    row("bookmark", d->pd_BookmarkId);
    row("reporterrors", std::to_string(d->pd_ReportErrors));
    for (const ListNode& node : d->pd_CustomVariables) {
      row("variable", node.Text(0) + " = " + node.Text(1) + (node.ln_UserData ? "" : "  (off)"));
    }
    for (const ListNode& node : d->pd_CustomIncludes) row("include", node.Text());
    for (const CustomRule* rule : d->pd_CustomRules) {
      std::string head = rule->cr_Name + ":";
      for (const ListNode& dependency : rule->cr_Dependencies) head += " " + dependency.Text();
      // For a phony rule docs that depends on a.txt and runs after, the value is "docs: a.txt
      // (after, phony)". Its commands follow, one row each.
      row("rule", head + "  (" + WhenName(rule->cr_When) + (rule->cr_Phony ? ", phony)" : ")"));
      for (const ListNode& command : rule->cr_Commands) row("  command", command.Text());
    }
  }
  heading("Files");
  for (const ListNode& node : p.hp_Files) {
    // ln_UserData carries a HostFile pointer stored as an integer. Zero marks a node that has only
    // text, printed in colour and indented less than the files; the JSON layout walks
    // project.Files() and prints no such rows.
    auto* file = reinterpret_cast<const HostFile*>(node.ln_UserData);
    if (!file) {
      std::fprintf(out, "  %s\n", style.Paint(node.Text(), Colour::kCyan).c_str());
      continue;
    }
    std::string extra;
    // Flags and compile flags are added only when there are some, so a file without either prints
    // as its path alone.
    if (file->hf_Flags) extra += "  [" + FlagText(FileFlagNames(), file->hf_Flags) + "]";
    if (file->hf_FileData && !file->hf_FileData->pfd_CompileFlags.empty()) {
      extra += "  cflags: " + file->hf_FileData->pfd_CompileFlags;
    }
    std::fprintf(out, "    %s%s\n", VisibleName(file->hf_Path).c_str(), VisibleName(extra).c_str());
  }
  heading("Targets");
  for (const BuildTarget* t : p.hp_Targets) {
    std::fprintf(out, "  %s\n", style.Paint(VisibleName(t->bt_Name), Colour::kCyan).c_str());
    row("linker", t->bt_Linker);
    row("switches", t->bt_Switches);
    row("flags", FlagText(TargetFlagNames(), t->bt_Flags));
    for (const ListNode& node : t->bt_Objects) row("object", node.Text());
    for (const ListNode& node : t->bt_Libs) row("library", node.Text());
  }
}

}  // namespace

int RunShow(Context& context) {
  bool json = false;
  std::string projectFile;
  // The option and the project file may come in either order; a second file name is refused as
  // unexpected.
  for (const std::string& arg : context.args) {
    if (arg == "--json") {
      json = true;
    } else if (projectFile.empty() && !arg.empty() && arg[0] != '-') {
      projectFile = arg;
    } else {
      std::fprintf(context.err, "corvane show: unexpected argument \"%s\"\n", arg.c_str());
      return kExitUsage;
    }
  }
  if (projectFile.empty()) {
    std::fprintf(context.err, "usage: corvane show PROJECT.qpx [--json]\n");
    return kExitUsage;
  }
  std::unique_ptr<Host> host = StartHost(context);
  if (!host) return kExitUsage;
  // Asks for ProjectUse::kRead, as nothing in this command is written back.
  std::unique_ptr<Project> project =
      OpenProjectArg(*host, context, "show", projectFile, ProjectUse::kRead);
  if (!project) return kExitUsage;
  if (json) {
    ShowJson(context.out, *project);
  } else {
    // Only the text layout gets a Style; the JSON stays plain whatever the colour option says.
    ShowText(context.out, *project, Style(context.out, !context.global.noColor));
  }
  return kExitOk;
}

}  // namespace corvane::cli
