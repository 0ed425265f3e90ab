// The Make submenu in the host's "Build" menu, set up once while the
// plug-in is loaded and taken out again.
#include <memory>

#include "frame/catalog.h"
#include "frame/library.h"
#include "tools/FileNode.h"
#include "tools/ToolTexts.h"

namespace vendral {

namespace {

// The host's menu items the build menu uses.
constexpr uint32_t kBuildItem = 37;
constexpr uint32_t kHostItems[] = {38, 39, 40};
// The formatting item carries 88 while the plug-in's menu is out and 128 while it is set up, so
// each direction has to look it up by the number the other one left.
constexpr uint32_t kFormattingItem = 88;
constexpr uint32_t kFormattingNumber = 128;
constexpr uint32_t kRemakeItem = 55;

struct MakeItem {
  uint32_t number;
  CatString text;  // shortcut, NUL, label
  const char* image;
};

// The order here is the order in the submenu. An entry whose text pointer is null becomes a
// separator.
constexpr MakeItem kMakeItems[] = {
    {50, hostmsg::kMakeChanged, "tbimages:make"},
    {51, hostmsg::kMakeAll, "tbimages:compile"},
    {52, hostmsg::kMakeClean, "tbimages:reset"},
    {53, hostmsg::kMakeOptions, "tbimages:gui"},
    {0, {0, nullptr}, nullptr},  // separator
    {54, hostmsg::kEditScript, "tbimages:filesource"},
    {kRemakeItem, hostmsg::kRemakeScript, "tbimages:target"},
};

void Enable(HostServices* host, Menu* strip, uint32_t number, bool enabled) {
  if (MenuItem* item = host->FindMenuItem(strip, number)) item->mi_Disabled = enabled ? 0 : 1;
}

void AddMakeItems(LibraryBase* base, HostApp* app, Menu* submenu) {
  HostServices* host = base->lb_IHost;
  // Without an application there are no flags to ask, so images are loaded.
  const bool images = !app || !(app->ha_MainWindow.mw_Flags & MWF_NOMENUIMAGES);
  for (const MakeItem& entry : kMakeItems) {
    MenuItem* item = nullptr;
    if (!entry.text.text) {
      item = host->NewMenuSeparator();
    } else {
      const char* text = GetHostString(base, entry.text);
      Image* image = images ? host->LoadImage(app, entry.image) : nullptr;
      // The catalog text holds the shortcut, a NUL and the label: for "M\0Make", text[0] is 'M'
      // and text + 2 points at "Make".
      item = host->NewMenuItem(text + 2, entry.number, image, 0);
      if (item) {
        item->mi_Shortcut = text[0];
        item->mi_Disabled = entry.number == kRemakeItem ? 1 : 0;
      }
    }
    // An item the host did not take still belongs to this loop and has to be disposed of here.
    if (item && !host->AddMenuItem(submenu, item)) host->DisposeMenuItem(item);
  }
}

}  // namespace

// lb_MenuStrip is both the strip in use and the mark that the menu is set up, so a second call
// changes nothing until RemoveBuildMenu has cleared it.
void SetUpBuildMenu(PluginInterface* self, HostApp* app, Menu* strip) {
  LibraryBase* base = BaseOf(self);
  if (!strip || base->lb_MenuStrip) return;
  HostServices* host = base->lb_IHost;
  base->lb_MenuStrip = strip;

  if (MenuItem* formatting = host->FindMenuItem(strip, kFormattingItem)) {
    formatting->mi_Number = kFormattingNumber;
    formatting->mi_Label = GetString(base, msg::kFormattingItem);
    formatting->mi_Disabled = 0;
  }
  if (MenuItem* build = host->FindMenuItem(strip, kBuildItem)) {
    if (!build->mi_Submenu) build->mi_Submenu = std::make_unique<Menu>();
    // Emptied first, so that the Make items do not land behind entries already there.
    host->RemoveMenuItems(build->mi_Submenu.get());
    AddMakeItems(base, app, build->mi_Submenu.get());
    build->mi_Label = GetString(base, msg::kMakeMenu);
    build->mi_Disabled = 0;
  }
  for (uint32_t number : kHostItems) Enable(host, strip, number, true);
  HostProject* front = host->GetActiveProject(app);
  // The remake item starts disabled in AddMakeItems, so this must come after the submenu is
  // filled.
  if (front && (front->hp_Flags & PRJF_AUTOMAKE)) Enable(host, strip, kRemakeItem, true);
}

// A project without PRJF_AUTOMAKE leaves the remake item as it was.
void UpdateBuildMenu(PluginInterface* self, HostApp* /*app*/, HostProject* project, Menu* strip) {
  if (!strip || !project || !(project->hp_Flags & PRJF_AUTOMAKE)) return;
  Enable(BaseOf(self)->lb_IHost, strip, kRemakeItem, true);
}

void RemoveBuildMenu(PluginInterface* self, HostApp* /*app*/, Menu* strip) {
  LibraryBase* base = BaseOf(self);
  if (!base->lb_MenuStrip) return;
  // Without a strip from the caller, the one stored at set-up is used.
  if (!strip) strip = base->lb_MenuStrip;
  HostServices* host = base->lb_IHost;
  if (MenuItem* formatting = host->FindMenuItem(strip, kFormattingNumber)) {
    formatting->mi_Number = kFormattingItem;
    formatting->mi_Label.clear();
    formatting->mi_Disabled = 1;
  }
  if (MenuItem* build = host->FindMenuItem(strip, kBuildItem)) {
    if (build->mi_Submenu) host->RemoveMenuItems(build->mi_Submenu.get());
    build->mi_Disabled = 1;
    build->mi_Label = GetHostString(base, hostmsg::kBuildMenu);
  }
  for (uint32_t number : kHostItems) Enable(host, strip, number, false);
  // With the mark gone, SetUpBuildMenu can run again.
  base->lb_MenuStrip = nullptr;
}

}  // namespace vendral
