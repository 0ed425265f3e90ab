// corvane menu: the items the plug-in adds to the editor's context menu, to
// a project file's node and to the build menu, and carrying one out.
#include <cstdlib>

#include "corvane/cli/editor_session.h"
#include "corvane/cli/project_args.h"
#include "corvane/cli/text_out.h"
#include "corvane/host/menus.h"

namespace corvane::cli {

namespace {

constexpr const char* kCommand = "menu";
constexpr const char* kUsage =
    "usage: corvane menu editor FILE --line L [--column C] [--project P.qpx] [--do N]\n"
    "                           [--construct NAME]\n"
    "       corvane menu file P.qpx FILE [--do N]\n"
    "       corvane menu build [P.qpx] [--removed]\n";

// Flattens the menu into one JSON array. The flag first is passed by reference through the
// recursion, so that commas come out right across submenus. Items at the top are marked "context",
// those at any depth below "code".
void PrintItemsJson(Context& context, const Menu& menu, const char* where, bool& first) {
  for (const auto& item : menu.mn_Items) {
    // The submenu is entered before its parent is judged, because a title with number 0 is not
    // listed itself although its items are. A hidden parent hides its whole submenu.
    if (item->mi_Submenu && !item->mi_Hidden)
      PrintItemsJson(context, *item->mi_Submenu, "code", first);
    if (item->mi_Separator || !item->mi_Number) continue;
    std::fprintf(context.out, "%s{\"number\":%u,\"label\":%s,\"image\":%s,\"menu\":\"%s\"}",
                 first ? "" : ",", item->mi_Number, JsonString(item->mi_Label).c_str(),
                 item->mi_Image ? JsonString(item->mi_Image->name).c_str() : "null", where);
    first = false;
  }
}

void PrintMenu(Context& context, const Menu& menu, bool json) {
  if (json) {
    bool first = true;
    std::fprintf(context.out, "[");
    PrintItemsJson(context, menu, "context", first);
    std::fprintf(context.out, "]\n");
    return;
  }
  if (menu.mn_Items.empty()) {
    std::fprintf(context.out, "(no items)\n");
    return;
  }
  std::fprintf(context.out, "%s", Latin1ToUtf8(DescribeMenu(menu)).c_str());
}

// On success i is left on the value, so the caller's loop goes on after it. The number must be 1
// to 1000 with nothing behind it: "12x", "0" and an empty string are refused. Since 0 cannot be
// given, callers use it to mean that no --do was there.
bool TakeDo(Context& context, const std::string& arg, size_t& i, int32_t& number) {
  if (arg != "--do") return false;
  if (i + 1 >= context.args.size()) return false;
  char* end = nullptr;
  long value = std::strtol(context.args[++i].c_str(), &end, 10);
  if (*end || value <= 0 || value > 1000) return false;
  number = static_cast<int32_t>(value);
  return true;
}

// The construct item of that name in the code submenu, or none.
MenuItem* FindConstruct(const Menu& menu, const std::string& name) {
  for (const auto& item : menu.mn_Items) {
    // Constructs share the number 100, so only the label tells them apart; it must match exactly,
    // case included.
    if (item->mi_Number == 100 && item->mi_Label == name) return item.get();
    if (item->mi_Submenu) {
      if (MenuItem* found = FindConstruct(*item->mi_Submenu, name)) return found;
    }
  }
  return nullptr;
}

// Lets the plug-in fill a menu for a place in a file, then either prints the menu or carries out
// one item of it. The item is looked up in the menu just built, so only what the plug-in offers at
// that place can be done.
int RunEditorMenu(Context& context) {
  EditorArgs args;
  int32_t doNumber = 0;
  std::string construct;
  bool ok = ParseEditorArgs(context, kCommand, args, [&](const std::string& arg, size_t& i) {
    if (arg == "--do") return TakeDo(context, arg, i, doNumber);
    if (arg == "--construct" && i + 1 < context.args.size()) {
      construct = context.args[++i];
      return true;
    }
    if (args.file.empty() && !arg.empty() && arg[0] != '-') {
      args.file = arg;
      return true;
    }
    return false;
  });
  if (!ok || args.file.empty() || !args.hasLine) {
    std::fputs(kUsage, context.err);
    return kExitUsage;
  }
  EditorSession session;
  if (!session.Start(context, kCommand, args)) return kExitUsage;
  Host* host = &session.host();
  PluginInterface* main = session.main();
  HostApp* app = session.app();
  HostProject* project = session.project();

  Menu context_menu;
  auto title = std::unique_ptr<MenuItem>(host->host().NewMenuItem("C/C++", 0, nullptr, 0));
  // The title starts hidden and is handed to the plug-in together with its submenu. If it is still
  // hidden afterwards, the JSON list leaves out everything below it.
  title->mi_Hidden = 1;
  title->mi_Submenu = std::make_unique<Menu>();
  main->AddEditorCodeItems(main, app, project, project->hp_PluginData, &context_menu, title.get(),
                           title->mi_Submenu.get());
  // release() gives the title and the submenu it owns to the menu and leaves the pointer empty, so
  // this must come after the call above that uses title. Adding it here also puts the code submenu
  // ahead of the file items.
  host->host().AddMenuItem(&context_menu, title.release());
  main->AddEditorFileItems(main, app, project, project->hp_PluginData, &context_menu);

  if (!doNumber) {
    PrintMenu(context, context_menu, args.json);
    return kExitOk;
  }
  // Number 100 alone does not say which construct is meant, so --construct picks it by label.
  // Without it the lookup goes by number, and with another number --construct has no effect.
  MenuItem* item = doNumber == 100 && !construct.empty()
                       ? FindConstruct(context_menu, construct)
                       : host->host().FindMenuItem(&context_menu, static_cast<uint32_t>(doNumber));
  if (!item || item->mi_Hidden) {
    std::fprintf(context.err, "corvane %s: item %d is not offered here\n", kCommand, doNumber);
    return kExitUsage;
  }
  // The item's user data goes along with its number, as constructs with the same number could not
  // be told apart otherwise.
  main->DoEditorMenuItem(main, app, project, project->hp_PluginData, item->mi_Number,
                         item->mi_UserData);
  return session.Finish(context, kCommand, args, item->mi_Number);
}

int RunFileMenu(Context& context) {
  EditorArgs args;
  args.mustBeInProject = true;
  int32_t doNumber = 0;
  bool ok = ParseEditorArgs(context, kCommand, args, [&](const std::string& arg, size_t& i) {
    if (arg == "--do") return TakeDo(context, arg, i, doNumber);
    if (arg.empty() || arg[0] == '-') return false;
    // The first plain argument is the project, the second the file, and a third is refused.
    if (args.project.empty()) {
      args.project = arg;
    } else if (args.file.empty()) {
      args.file = arg;
    } else {
      return false;
    }
    return true;
  });
  // The callback takes a file only once the project is filled, so testing the file covers both.
  if (!ok || args.file.empty()) {
    std::fputs(kUsage, context.err);
    return kExitUsage;
  }
  EditorSession session;
  if (!session.Start(context, kCommand, args)) return kExitUsage;
  Host* host = &session.host();
  PluginInterface* main = session.main();
  HostApp* app = session.app();
  HostProject* project = session.project();
  HostFile* file = session.file();

  Menu menu;
  main->AddFileNodeItems(main, app, project, file->hf_TreeNode, &menu, nullptr);
  int status = kExitOk;
  if (!doNumber) {
    PrintMenu(context, menu, args.json);
  } else {
    MenuItem* item = host->host().FindMenuItem(&menu, static_cast<uint32_t>(doNumber));
    if (!item) {
      std::fprintf(context.err, "corvane %s: item %d is not offered for %s\n", kCommand, doNumber,
                   args.file.c_str());
      return kExitUsage;
    }
    main->DoFileNodeItem(main, app, project, file, item->mi_Number);
    // Documents and project are saved independently: if the first save fails the second is still
    // tried, and either failure sets the exit status.
    if (!session.SaveDocuments(context, kCommand, args)) status = kExitFailed;
    if (!SaveProjectArg(session.projectObject(), context, kCommand, args.project)) {
      status = kExitFailed;
    }
  }
  // Done after the item was carried out, so that the label and hint printed below show the state
  // it left.
  main->UpdateFileNode(main, app, project, file);
  std::string hint;
  main->FileNodeHint(main, app, file, &hint, 2048);
  // The node and hint lines are plain text and would spoil the JSON array on stdout.
  if (args.json) return status;
  std::fprintf(
      context.out, "node: %s\n",
      Latin1ToUtf8(VisibleLabel(file->hf_TreeNode ? file->hf_TreeNode->Text() : "")).c_str());
  // Prints the hint's lines without the empty ones. For "\nA\n\nB\n" start is 1 and end 2, which
  // prints A; the next start is 4, which prints B; then only a newline is left and the loop ends.
  // An empty hint prints nothing.
  size_t start = hint.find_first_not_of('\n');
  while (start != std::string::npos) {
    size_t end = hint.find('\n', start);
    std::fprintf(
        context.out, "hint: %s\n",
        Latin1ToUtf8(hint.substr(start, end == std::string::npos ? end : end - start)).c_str());
    start = end == std::string::npos ? end : hint.find_first_not_of('\n', end);
  }
  return status;
}

int RunBuildMenu(Context& context) {
  std::string projectArg;
  bool removed = false;
  for (const std::string& arg : context.args) {
    if (arg == "--removed") {
      removed = true;
    } else if (projectArg.empty() && !arg.empty() && arg[0] != '-') {
      projectArg = arg;
    } else {
      std::fputs(kUsage, context.err);
      return kExitUsage;
    }
  }
  std::unique_ptr<Host> host = StartHost(context);
  if (!host) return kExitUsage;
  std::unique_ptr<Project> project;
  if (!projectArg.empty()) {
    project = OpenProjectArg(*host, context, kCommand, projectArg);
    if (!project) return kExitUsage;
  }
  PluginInterface* main = host->main();
  HostApp* app = &host->app();
  std::unique_ptr<Menu> strip = NewMainMenuStrip();
  main->SetUpBuildMenu(main, app, strip.get());
  if (project) main->UpdateBuildMenu(main, app, &project->record(), strip.get());
  std::fprintf(context.out, "%s", Latin1ToUtf8(DescribeMenu(*strip)).c_str());
  // The plug-in's removal runs with or without --removed; the option only decides whether the
  // strip is shown again.
  main->RemoveBuildMenu(main, app, strip.get());
  if (removed) {
    std::fprintf(context.out, "\nafter the plug-in took it out:\n%s",
                 Latin1ToUtf8(DescribeMenu(*strip)).c_str());
  }
  return kExitOk;
}

}  // namespace

int RunMenu(Context& context) {
  if (context.args.empty()) {
    std::fputs(kUsage, context.err);
    return kExitUsage;
  }
  // A copy, because the erase below shifts the arguments. The subcommands parse context.args from
  // its start and must not meet their own name there.
  const std::string which = context.args.front();
  context.args.erase(context.args.begin());
  if (which == "editor") return RunEditorMenu(context);
  if (which == "file") return RunFileMenu(context);
  if (which == "build") return RunBuildMenu(context);
  std::fputs(kUsage, context.err);
  return kExitUsage;
}

}  // namespace corvane::cli
