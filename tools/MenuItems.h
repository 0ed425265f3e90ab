// Menu items as the editor tools add them: a catalog label, a number, an
// image of the plug-in's set unless the main window wants menus without
// images, a user datum. An item the menu refuses is disposed of.
#pragma once

#include <cstdint>

#include "frame/library.h"
#include "host/menu.h"
#include "main/PluginData/PluginData.h"

namespace vendral {

// pd_Images indexes.
enum PluginImage : int {
  IMG_JUMPNEXT = 0,
  IMG_DBQUERYADD = 1,
  IMG_DATE = 2,
  IMG_INDEX = 3,
  IMG_SVNCOMMIT = 4,
  IMG_SVNUPDATE = 5,
  IMG_LISTWARNING = 6,
  IMG_LISTERROR = 7,
  IMG_GOTOFILE = 8,
  IMG_MAKE = 9,
  IMG_FILEFLAGS = 10,
  IMG_WIZZARD = 11,
  IMG_PREVIEW = 12,
  IMG_BOOKMARK = 13,
  IMG_HEADERFOOTER = 14,
  IMG_CANCELBOX = 15,
  IMG_CHECKBOX = 16,
  IMG_NONE = -1,
};

class MenuBuilder {
 public:
  MenuBuilder(LibraryBase* base, HostApp* app, PluginData* settings, Menu* menu);
  // True when the item went into the menu.
  bool Item(const char* label, uint32_t number, int image, uintptr_t userData = 0);
  // An item with an image of its own (a construct's, loaded by name).
  bool ItemWithImage(const char* label, uint32_t number, Image* image, uintptr_t userData);
  bool Separator();
  int added() const { return added_; }

 private:
  bool Add(MenuItem* item);

  LibraryBase* base_;
  HostApp* app_;
  PluginData* settings_;
  Menu* menu_;
  bool images_;
  int added_ = 0;
};

}  // namespace vendral
