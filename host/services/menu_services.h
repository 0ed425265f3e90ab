// Host operations on the menu class: items made, added, found and disposed
// of.
#pragma once

#include <cstdint>

#include "host/menu.h"

class MenuServices {
 public:
  virtual ~MenuServices() = default;
  // A new item not yet in a menu; none when it cannot be made.
  virtual MenuItem* NewMenuItem(const char* label, uint32_t number, Image* image,
                                uintptr_t userData) = 0;
  virtual MenuItem* NewMenuSeparator() = 0;
  // Appends the item; false when the menu refuses it (the item stays the caller's).
  virtual bool AddMenuItem(Menu* menu, MenuItem* item) = 0;
  // Frees an item that is in no menu, with its submenu.
  virtual void DisposeMenuItem(MenuItem* item) = 0;
  // The item of that number in the menu or any of its submenus, or none.
  virtual MenuItem* FindMenuItem(Menu* menu, uint32_t number) = 0;
  // Takes every item out of the menu and disposes of it.
  virtual void RemoveMenuItems(Menu* menu) = 0;
};
