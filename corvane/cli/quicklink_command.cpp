// corvane quicklink: a source file's Quick-Link panel as the host shows it.
#include <strings.h>

#include <cstdlib>
#include <memory>

#include "corvane/cli/cli.h"
#include "corvane/cli/project_args.h"
#include "corvane/cli/text_out.h"
#include "corvane/host/documents.h"
#include "corvane/host/project.h"
#include "corvane/paths/pattern.h"
#include "main/GetFunctions/Function.h"
#include "main/PluginData/PluginData.h"

namespace corvane::cli {

namespace {

constexpr const char* kCommand = "quicklink";
constexpr uintptr_t kLastNodeNumber = 14;  // user values above are records
constexpr int32_t kHighlightPen = 2;

struct Options {
  std::string file;
  std::string project;
  int32_t cursorLine = 0;
  bool json = false;
  std::string fold;  // a category to fold or open
  bool unfold = false;
};

bool ParseOptions(Context& context, Options& options) {
  const std::vector<std::string>& args = context.args;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    bool hasValue = i + 1 < args.size();
    if (arg == "--json") {
      options.json = true;
    } else if ((arg == "--project" || arg == "--cursor-line" || arg == "--fold" ||
                arg == "--unfold") &&
               !hasValue) {
      std::fprintf(context.err, "corvane %s: %s needs a value\n", kCommand, arg.c_str());
      return false;
    } else if (arg == "--project") {
      options.project = args[++i];
    } else if (arg == "--cursor-line") {
      char* end = nullptr;
      long line = std::strtol(args[++i].c_str(), &end, 10);
      if (*end || line < 1 || line > INT32_MAX) {
        std::fprintf(context.err, "corvane %s: bad line \"%s\"\n", kCommand, args[i].c_str());
        return false;
      }
      options.cursorLine = static_cast<int32_t>(line);
    } else if (arg == "--fold" || arg == "--unfold") {
      if (!options.fold.empty()) {
        std::fprintf(context.err, "corvane %s: one --fold or --unfold at a time\n", kCommand);
        return false;
      }
      options.unfold = arg == "--unfold";
      options.fold = args[++i];
    } else if (options.file.empty() && (arg.empty() || arg[0] != '-')) {
      options.file = arg;
    } else {
      std::fprintf(context.err, "corvane %s: unexpected argument \"%s\"\n", kCommand, arg.c_str());
      return false;
    }
  }
  if (options.file.empty()) {
    std::fprintf(context.err,
                 "usage: corvane %s FILE [--project PROJECT.qpx] [--cursor-line N] "
                 "[--fold|--unfold CATEGORY] [--json]\n",
                 kCommand);
    return false;
  }
  return true;
}

// The project the document belongs to: the one loaded with --project, else
// one with the plug-in's default settings.
class Workspace {
 public:
  bool Open(Host& host, Context& context, const Options& options) {
    if (!options.project.empty()) {
      loaded_ = OpenProjectArg(host, context, kCommand, options.project);
      if (!loaded_) return false;
      return true;
    }
    defaults_.pd_StartFold = "{";
    defaults_.pd_EndFold = "}";
    defaults_.pd_BookmarkId = "////";
    standalone_.hp_Plugin = host.main();
    standalone_.hp_PluginData = &defaults_;
    host.app().ha_CurrentProject = &standalone_;
    categories_ = QueryCategories(host);
    return true;
  }

  HostProject* project() { return loaded_ ? &loaded_->record() : &standalone_; }
  Project* loaded() { return loaded_.get(); }

  // The project's own entry for the file, or a document of its own.
  HostFile* Document(const std::string& path) {
    if (loaded_) {
      if (HostFile* entry = loaded_->FindFile(path)) return entry;
    }
    own_.hf_Type = loaded_ ? loaded_->CategoryOf(path) : CategoryOf(path);
    own_.hf_TabSize = project()->hp_TabWidth;
    return &own_;
  }

 private:
  int32_t CategoryOf(const std::string& path) const {
    size_t slash = path.find_last_of(":/");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    for (int i = 0; i < 3; ++i) {
      if (dos::MatchWildcard(categories_.patterns[i], name, false)) return i + 1;
    }
    return HFT_OTHER;
  }

  std::unique_ptr<Project> loaded_;
  PluginData defaults_;
  HostProject standalone_;
  Categories categories_;
  HostFile own_;
};

// --- the panel as text ------------------------------------------------------

const char* Hint(HostApp& app, QuickLinkNode& node) {
  HintHook& hook = app.ha_QuickLink.ql_HintHook;
  return hook.h_Entry ? hook.h_Entry(&hook, &app.ha_QuickLink, &node) : nullptr;
}

const Function* RecordOf(const QuickLinkNode& node) {
  if (node.qn_Generation <= 1 || node.qn_UserData <= kLastNodeNumber) return nullptr;
  return reinterpret_cast<const Function*>(node.qn_UserData);
}

std::vector<std::string> FlagsOf(const QuickLinkNode& node) {
  std::vector<std::string> flags;
  if (node.qn_Flags & QNF_FOLDED) flags.push_back("folded");
  if (node.qn_Flags & QNF_HIDDEN) flags.push_back("hidden");
  if (node.qn_Generation > 1 && node.qn_BackPen == kHighlightPen) flags.push_back("highlighted");
  if (const Function* record = RecordOf(node)) {
    if (record->func_Flags & FNF_CURRENT) flags.push_back("current");
    if (record->func_Flags & FNF_CONST) flags.push_back("const");
    if (record->func_Flags & FNF_STATIC) flags.push_back("static");
  }
  return flags;
}

void PrintText(Context& context, HostApp& app) {
  Style style(context.out, !context.global.noColor);
  for (QuickLinkNode& node : app.ha_QuickLink.ql_Nodes) {
    std::string indent(static_cast<size_t>(2 * (node.qn_Generation - 1)), ' ');
    std::string text = Visible(node.qn_Text);
    if (node.qn_Generation <= 1) {
      std::string heading = style.Paint(text, Colour::kBold);
      if (node.qn_Flags & QNF_FOLDED) heading += style.Paint(" (folded)", Colour::kDim);
      std::fprintf(context.out, "%s\n", heading.c_str());
      continue;
    }
    bool highlighted = node.qn_BackPen == kHighlightPen;
    std::string line = indent + (highlighted ? "> " : "  ") + text;
    if (node.qn_Flags & QNF_HIDDEN) line += " (hidden)";
    const char* hint = Hint(app, node);
    std::string hintText = hint ? Visible(hint) : "";
    int pad = 40 - static_cast<int>(line.size());
    Colour colour = highlighted                    ? Colour::kGreen
                    : (node.qn_Flags & QNF_HIDDEN) ? Colour::kDim
                                                   : Colour::kNone;
    std::fprintf(context.out, "%s%*s  %s\n", style.Paint(line, colour).c_str(), pad > 0 ? pad : 0,
                 "", style.Paint(hintText, Colour::kDim).c_str());
  }
}

// --- the panel as JSON ------------------------------------------------------

std::string JsonStrings(const std::vector<std::string>& items) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + JsonString(items[i]);
  return out + "]";
}

std::string FieldsJson(const FieldList& fields) {
  static const char* const kKinds[] = {"field", "union", "structure", "field", "value"};
  std::string out = "[";
  bool first = true;
  for (const Field* field : fields) {
    out += first ? "" : ", ";
    first = false;
    out += "{\"kind\": \"" + std::string(field->fd_Kind <= 4 ? kKinds[field->fd_Kind] : "field") +
           "\", \"def\": " + JsonString(field->fd_Def);
    if (!field->fd_Fields.empty()) out += ", \"members\": " + FieldsJson(field->fd_Fields);
    out += "}";
  }
  return out + "]";
}

std::string MembersJson(const Function& record) {
  if (record.func_Members) return FieldsJson(*record.func_Members);
  std::string out = "[";
  if (record.func_Constants) {
    bool first = true;
    for (const Function* constant : *record.func_Constants) {
      out += first ? "" : ", ";
      first = false;
      out += "{\"name\": " + JsonString(constant->func_Name) +
             ", \"value\": " + JsonString(constant->func_Text) +
             ", \"start\": " + std::to_string(constant->func_StartLine) +
             ", \"end\": " + std::to_string(constant->func_EndLine) + "}";
    }
  }
  return out + "]";
}

void PrintJson(Context& context, HostApp& app) {
  std::fprintf(context.out, "[");
  bool first = true;
  for (QuickLinkNode& node : app.ha_QuickLink.ql_Nodes) {
    std::string out = "{\"generation\": " + std::to_string(node.qn_Generation);
    const Function* record = RecordOf(node);
    if (node.qn_Generation <= 1) {
      out += ", \"category\": " + std::to_string(node.qn_UserData) +
             ", \"name\": " + JsonString(node.qn_Text);
    } else if (record) {
      out += ", \"kind\": " + std::to_string(record->func_Kind) +
             ", \"name\": " + JsonString(record->func_Name) +
             ", \"text\": " + JsonString(record->func_Text) +
             ", \"qualifier\": " + JsonString(record->func_Qualifier) +
             ", \"start\": " + std::to_string(record->func_StartLine) +
             ", \"end\": " + std::to_string(record->func_EndLine);
    } else {
      out += ", \"name\": " + JsonString(node.qn_Text);
    }
    out += ", \"flags\": " + JsonStrings(FlagsOf(node));
    if (node.qn_Generation > 1) {
      const char* hint = Hint(app, node);
      out += ", \"hint\": " + (hint ? JsonString(hint) : std::string("null"));
    }
    if (record) out += ", \"members\": " + MembersJson(*record);
    std::fprintf(context.out, "%s\n  %s}", first ? "" : ",", out.c_str());
    first = false;
  }
  std::fprintf(context.out, "%s]\n", first ? "" : "\n");
}

// --- folding ----------------------------------------------------------------

// A heading by its text (case ignored) or its category number.
QuickLinkNode* FindHeading(HostApp& app, const std::string& name, QuickLinkNode& made) {
  for (QuickLinkNode& node : app.ha_QuickLink.ql_Nodes) {
    if (node.qn_Generation == 1 && strcasecmp(node.qn_Text.c_str(), name.c_str()) == 0) {
      return &node;
    }
  }
  char* end = nullptr;
  long number = std::strtol(name.c_str(), &end, 10);
  if (name.empty() || *end || number < 1 || number > 13) return nullptr;
  // A category without entries has no heading; the user may still fold it.
  made.qn_Generation = 1;
  made.qn_UserData = static_cast<uintptr_t>(number);
  for (QuickLinkNode& node : app.ha_QuickLink.ql_Nodes) {
    if (node.qn_Generation == 1 && node.qn_UserData == made.qn_UserData) return &node;
  }
  return &made;
}

void FreeEntries(Host& host, HostProject* project, HostFile* file) {
  PluginInterface* main = host.main();
  HostApp* app = &host.app();
  app->ha_QuickLink.ql_Nodes.clear();
  host.host().FreeFunctionList(app, project, &file->hf_Functions);
  host.host().FreeFunctionList(app, project, &file->hf_Bookmarks);
  main->FreePluginFileData(main, app, project, file);
}

}  // namespace

int RunQuickLink(Context& context) {
  Options options;
  if (!ParseOptions(context, options)) return kExitUsage;
  std::unique_ptr<Host> host = StartHost(context);
  if (!host) return kExitUsage;
  PluginInterface* main = host->main();
  HostApp& app = host->app();

  Workspace workspace;
  if (!workspace.Open(*host, context, options)) return kExitUsage;
  HostProject* project = workspace.project();
  if (!project->hp_PluginData) {
    std::fprintf(context.err, "corvane %s: the project has no plug-in settings\n", kCommand);
    return kExitFailed;
  }

  std::string path = AmigaPathOf(options.file);
  HostFile* file = workspace.Document(path);
  std::string error;
  if (!LoadDocumentFile(path, *file, error)) {
    std::fprintf(context.err, "corvane %s: %s: %s\n", kCommand, options.file.c_str(),
                 error.c_str());
    return kExitFailed;
  }
  if (!main->GetPluginFileData(main, &app, project, file)) {
    std::fprintf(context.err, "corvane %s: out of memory\n", kCommand);
    return kExitFailed;
  }
  // Loaded into the editor: scannable, shown, in front, with the panel open.
  uint32_t savedFlags = file->hf_Flags;
  file->hf_Flags |= HFF_SCANNABLE;
  file->hf_Displayed = 1;
  file->hf_CursorLine = options.cursorLine;
  project->hp_CurrentFile = file;
  app.ha_QuickLink.ql_Shown = 1;
  app.ha_QuickLink.ql_HintHook = HintHook{main->QuickLinkHint, main};

  main->ScanSource(main, &app, project, file, 0);
  if (options.cursorLine) main->MarkCurrentFunction(main, &app, options.cursorLine);

  int status = kExitOk;
  if (!options.fold.empty()) {
    QuickLinkNode made;
    QuickLinkNode* heading = FindHeading(app, options.fold, made);
    if (!heading) {
      std::fprintf(context.err, "corvane %s: no category \"%s\" (a heading or 1-13)\n", kCommand,
                   options.fold.c_str());
      status = kExitUsage;
    } else {
      main->SetCategoryFolded(main, &app, project, project->hp_PluginData, heading,
                              options.unfold ? 1 : 0);
      main->BuildQuickLinkList(main, &app, project, file);
      if (options.cursorLine) main->MarkCurrentFunction(main, &app, options.cursorLine);
      file->hf_Flags = savedFlags;
      if (workspace.loaded()) {
        if (!SaveProjectArg(*workspace.loaded(), context, kCommand, options.project)) {
          status = kExitFailed;
        }
      } else {
        std::fprintf(context.err, "corvane %s: no project given, the fold state is not kept\n",
                     kCommand);
      }
    }
  }
  if (status == kExitOk) {
    if (options.json) {
      PrintJson(context, app);
    } else {
      PrintText(context, app);
    }
  }
  file->hf_Flags = savedFlags;
  FreeEntries(*host, project, file);
  return status;
}

}  // namespace corvane::cli
