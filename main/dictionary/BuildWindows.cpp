#include "main/dictionary/BuildWindows.h"

#include <string>
#include <vector>

#include "frame/gui_kit.h"
#include "frame/list_sort.h"
#include "main/dictionary/DictionaryTexts.h"

namespace vendral {

namespace {

constexpr const char* kOptionsWindowId = "Build_Dictionary_Options_Window";
constexpr const char* kIssuesWindowId = "Build_Dictionary_Issues_Window";
constexpr const char* kIssuesImage = "SYS:Prefs/Presets/Requester/error";

enum : uint32_t { GID_OK = 1, GID_CANCEL, GID_BOX0, GID_ISSUES = 20 };

struct Option {
  CatString label;
  uint32_t flag;
};
// In the window's order.
constexpr Option kOptions[] = {
    {msg::kAddOsFunctions, LDB_SYNTAXFUNCTIONS},
    {msg::kIncludeStructures, LDB_STRUCTURES},
    {msg::kIncludeDefines, LDB_DEFINES},
    {msg::kIncludeEnumerations, LDB_ENUMERATIONS},
};
constexpr size_t kOptionCount = std::size(kOptions);

void SetFlags(uint32_t& flags, const std::vector<bool>& ticked) {
  for (size_t i = 0; i < kOptionCount; ++i) {
    if (ticked[i]) {
      flags |= kOptions[i].flag;
    } else {
      flags &= ~kOptions[i].flag;
    }
  }
}

// The host's own way of asking, where the plug-in has no window.
int32_t AskOnTheHost(LibraryBase* base, HostApp* app, uint32_t& flags) {
  std::vector<CheckBoxItem> boxes;
  for (const Option& option : kOptions) {
    boxes.push_back(CheckBoxItem{GetString(base, option.label), (flags & option.flag) != 0});
  }
  const std::string buttons =
      std::string(GetString(base, msg::kOkButton)) + "|" + GetString(base, msg::kCancelButton);
  if (base->lb_IHost->AskCheckBoxes(app, kOptionsWindowId, kCorvaneTitle,
                                    GetString(base, msg::kBuildOptionsText), boxes,
                                    buttons.c_str()) != 1) {
    return 0;
  }
  std::vector<bool> ticked;
  for (const CheckBoxItem& box : boxes) ticked.push_back(box.cb_Checked);
  SetFlags(flags, ticked);
  return 1;
}

struct OptionsWindow {
  LibraryBase* base = nullptr;
  std::vector<Gadget*> boxes;
  bool done = false;
  bool confirmed = false;
};

Gadget* BuildOptions(OptionsWindow& w, const GuiClasses& gui, uint32_t flags) {
  Gadget* root = NewGroup(gui, true);
  bool ok = Add(root, NewLabel(gui, GetString(w.base, msg::kBuildOptionsText)));
  for (size_t i = 0; i < kOptionCount && ok; ++i) {
    Gadget* box =
        NewCheckBox(gui, GID_BOX0 + static_cast<uint32_t>(i), GetString(w.base, kOptions[i].label),
                    (flags & kOptions[i].flag) != 0, "");
    w.boxes.push_back(box);
    ok = Add(root, box);
  }
  Gadget* buttons = NewGroup(gui, false);
  ok = ok && Add(buttons, NewButton(gui, GID_OK, GetString(w.base, msg::kOkButton), "")) &&
       Add(buttons, NewButton(gui, GID_CANCEL, GetString(w.base, msg::kCancelButton), "")) &&
       Add(root, buttons);
  if (!ok && root) gui.layout->DisposeObject(root);
  return ok ? root : nullptr;
}

void HandleOptions(OptionsWindow& w, uint32_t input, uint16_t code) {
  switch (input & WMHI_CLASSMASK) {
    case WMHI_CLOSEWINDOW:
      w.done = true;
      return;
    case WMHI_VANILLAKEY:
      if (code == KEY_RETURN) w.done = w.confirmed = true;
      if (code == KEY_ESCAPE) w.done = true;
      return;
    case WMHI_RAWKEY:
      if (code == RAWKEY_ENTER) w.done = w.confirmed = true;
      return;
    case WMHI_GADGETUP:
      if ((input & WMHI_GADGETMASK) == GID_OK) w.done = w.confirmed = true;
      if ((input & WMHI_GADGETMASK) == GID_CANCEL) w.done = true;
      return;
    default:
      return;
  }
}

// None when the window cannot be made; root is then freed.
GuiWindow* NewDialog(const GuiClasses& gui, HostApp* app, const char* id, Gadget* root,
                     int32_t width = 0, int32_t height = 0) {
  if (!root) return nullptr;
  WindowSpec spec;
  spec.innerWidth = width;
  spec.innerHeight = height;
  spec.title = kCorvaneTitle;
  spec.id = id;
  spec.screen = app->ha_ScreenName;
  spec.root = root;
  GuiWindow* window = gui.window->NewWindow(spec);
  if (!window) gui.layout->DisposeObject(root);
  return window;
}

}  // namespace

int32_t AskBuildOptions(LibraryBase* base, HostApp* app, HostProject* /*project*/,
                        uint32_t& flags) {
  const GuiClasses gui = GetGuiClasses(base);
  if (!gui.complete()) return AskOnTheHost(base, app, flags);
  OptionsWindow w;
  w.base = base;
  GuiWindow* window = NewDialog(gui, app, kOptionsWindowId, BuildOptions(w, gui, flags));
  if (!window) return AskOnTheHost(base, app, flags);
  if (!RunModal(window, w.done,
                [&](uint32_t input, uint16_t code) { HandleOptions(w, input, code); })) {
    gui.window->DisposeWindow(window);
    return AskOnTheHost(base, app, flags);
  }
  if (w.confirmed) {
    std::vector<bool> ticked;
    for (Gadget* box : w.boxes) ticked.push_back(box->Number() != 0);
    SetFlags(flags, ticked);
  }
  gui.window->DisposeWindow(window);
  return w.confirmed ? 1 : 0;
}

void ShowBuildIssues(LibraryBase* base, HostApp* app, const NodeList& issues) {
  const GuiClasses gui = GetGuiClasses(base);
  auto onTheHost = [&] {
    base->lb_IHost->ShowTextList(app, kCorvaneTitle, kIssuesImage,
                                 GetString(base, msg::kBuildIssuesText), issues);
  };
  if (!gui.complete()) return onTheHost();
  // The window sorts its own copy; the build's list keeps its order.
  NodeList rows = issues;
  Gadget* root = NewGroup(gui, true);
  Gadget* list =
      NewSortableList(gui, GID_ISSUES, "Issues", &rows,
                      {GetString(base, msg::kIssueColumn), GetString(base, msg::kIssueFileColumn),
                       GetString(base, msg::kIssueLineColumn)},
                      GetString(base, msg::kIssueListHint), true);
  if (!(Add(root, NewLabel(gui, GetString(base, msg::kBuildIssuesText))) && Add(root, list))) {
    if (root) gui.layout->DisposeObject(root);
    return onTheHost();
  }
  // Room for an issue's text beside its file.
  GuiWindow* window = NewDialog(gui, app, kIssuesWindowId, root, 900, 400);
  if (!window) return onTheHost();
  ListSort sort;
  bool done = false;
  const bool opened = RunModal(window, done, [&](uint32_t input, uint16_t /*code*/) {
    switch (input & WMHI_CLASSMASK) {
      case WMHI_CLOSEWINDOW:
        done = true;
        return;
      case WMHI_GADGETUP:
        if ((input & WMHI_GADGETMASK) == GID_ISSUES && list->RelEvent() == LBRE_TITLECLICK) {
          SortByTitle(list, &rows, sort);
        }
        return;
      default:
        return;
    }
  });
  gui.window->DisposeWindow(window);
  if (!opened) onTheHost();
}

}  // namespace vendral
