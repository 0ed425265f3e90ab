// Menus as objects of the system's menu class, kept as plain data: a menu
// holds items; an item may open a submenu. The host makes, adds and
// disposes of items (MenuServices); their fields are read and changed in
// place.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Image;
struct Menu;

struct MenuItem {
  std::string mi_Label;
  uint32_t mi_Number = 0;  // what the host hands back when it is chosen; 0 for none
  Image* mi_Image = nullptr;
  uintptr_t mi_UserData = 0;
  char mi_Shortcut = 0;  // the key with Amiga, NUL for none
  int32_t mi_Disabled = 0;
  int32_t mi_Hidden = 0;
  int32_t mi_Separator = 0;
  std::unique_ptr<Menu> mi_Submenu;
};

struct Menu {
  std::vector<std::unique_ptr<MenuItem>> mn_Items;
  // How many items the menu takes; 0 for no limit. A full menu refuses more.
  size_t mn_Capacity = 0;
};
