// Menu-class objects as plain data.
#include <cstdio>

#include "corvane/host/host_library.h"
#include "corvane/host/menus.h"

namespace corvane {

namespace {

std::unique_ptr<MenuItem> Item(const char* label, uint32_t number, bool disabled) {
  auto item = std::make_unique<MenuItem>();
  item->mi_Label = label;
  item->mi_Number = number;
  item->mi_Disabled = disabled ? 1 : 0;
  return item;
}

std::unique_ptr<MenuItem> Title(const char* label, std::vector<std::unique_ptr<MenuItem>> items) {
  auto title = Item(label, 0, false);
  title->mi_Submenu = std::make_unique<Menu>();
  title->mi_Submenu->mn_Items = std::move(items);
  return title;
}

}  // namespace

std::unique_ptr<Menu> NewMainMenuStrip() {
  auto strip = std::make_unique<Menu>();
  std::vector<std::unique_ptr<MenuItem>> project;
  project.push_back(Item("Open...", 1, false));
  project.push_back(Item("Save", 2, false));
  std::vector<std::unique_ptr<MenuItem>> build;
  build.push_back(Item("Build", kMenuBuild, true));
  build.push_back(Item("Compile", kMenuCompile, true));
  build.push_back(Item("Run", kMenuRun, true));
  build.push_back(Item("Debug", kMenuDebug, true));
  std::vector<std::unique_ptr<MenuItem>> tools;
  tools.push_back(Item("", kMenuToolsSlot, true));
  strip->mn_Items.push_back(Title("Project", std::move(project)));
  strip->mn_Items.push_back(Title("Build", std::move(build)));
  strip->mn_Items.push_back(Title("Tools", std::move(tools)));
  return strip;
}

std::string VisibleLabel(const std::string& label) {
  std::string shown;
  size_t at = 0;
  while (at < label.size()) {
    if (label.compare(at, 3, "\x1bI[") == 0) {
      const size_t end = label.find(']', at);
      if (end != std::string::npos) {
        shown += "[" + label.substr(at + 3, end - at - 3) + "]";
        at = end + 1;
        continue;
      }
    }
    shown += label[at++];
  }
  return shown;
}

std::string DescribeMenu(const Menu& menu, int depth) {
  std::string text;
  const std::string indent(static_cast<size_t>(depth) * 4, ' ');
  for (const auto& item : menu.mn_Items) {
    if (item->mi_Separator) {
      text += indent + "  ----\n";
      continue;
    }
    char number[16] = "";
    if (item->mi_Number) std::snprintf(number, sizeof number, "%u", item->mi_Number);
    std::string line = indent + "  " + number;
    line.resize(std::max(line.size(), indent.size() + 7), ' ');
    line += VisibleLabel(item->mi_Label);
    if (item->mi_Shortcut) line += std::string("  (Amiga-") + item->mi_Shortcut + ")";
    if (item->mi_Image) line += "  <" + item->mi_Image->name + ">";
    if (item->mi_Disabled) line += "  [disabled]";
    if (item->mi_Hidden) line += "  [hidden]";
    text += line + "\n";
    if (item->mi_Submenu) text += DescribeMenu(*item->mi_Submenu, depth + 1);
  }
  return text;
}

MenuItem* HostLibrary::NewMenuItem(const char* label, uint32_t number, Image* image,
                                   uintptr_t userData) {
  auto* item = new MenuItem;
  item->mi_Label = label ? label : "";
  item->mi_Number = number;
  item->mi_Image = image;
  item->mi_UserData = userData;
  return item;
}

MenuItem* HostLibrary::NewMenuSeparator() {
  auto* item = new MenuItem;
  item->mi_Separator = 1;
  return item;
}

bool HostLibrary::AddMenuItem(Menu* menu, MenuItem* item) {
  if (!menu || !item) return false;
  if (menu->mn_Capacity && menu->mn_Items.size() >= menu->mn_Capacity) return false;
  menu->mn_Items.emplace_back(item);
  return true;
}

void HostLibrary::DisposeMenuItem(MenuItem* item) {
  delete item;
}

MenuItem* HostLibrary::FindMenuItem(Menu* menu, uint32_t number) {
  if (!menu) return nullptr;
  for (const auto& item : menu->mn_Items) {
    if (!item->mi_Separator && item->mi_Number == number) return item.get();
    if (item->mi_Submenu) {
      if (MenuItem* found = FindMenuItem(item->mi_Submenu.get(), number)) return found;
    }
  }
  return nullptr;
}

void HostLibrary::RemoveMenuItems(Menu* menu) {
  if (menu) menu->mn_Items.clear();
}

}  // namespace corvane
