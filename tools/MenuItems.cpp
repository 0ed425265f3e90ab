/*
 * Builds menu entries through the host and counts those that went in. Item picks an image by index
 * and passes on to ItemWithImage; that and Separator create an entry and leave it to Add, which
 * attaches or disposes of it. Without a menu nothing is created.
 */
#include "tools/MenuItems.h"

namespace vendral {

MenuBuilder::MenuBuilder(LibraryBase* base, HostApp* app, PluginData* settings, Menu* menu)
    : base_(base),
      app_(app),
      settings_(settings),
      menu_(menu),
      images_(!app || !(app->ha_MainWindow.mw_Flags & MWF_NOMENUIMAGES)) {}

bool MenuBuilder::Item(const char* label, uint32_t number, int image, uintptr_t userData) {
  Image* picture = nullptr;
  if (images_ && settings_ && image >= 0 && image < kPluginImageCount) {
    picture = settings_->pd_Images[image];
  }
  return ItemWithImage(label, number, picture, userData);
}

bool MenuBuilder::ItemWithImage(const char* label, uint32_t number, Image* image,
                                uintptr_t userData) {
  if (!menu_) return false;
  // The image choice is checked here too, since callers may come with an image that Item never
  // saw.
  return Add(base_->lb_IHost->NewMenuItem(label, number, images_ ? image : nullptr, userData));
}

bool MenuBuilder::Separator() {
  if (!menu_) return false;
  return Add(base_->lb_IHost->NewMenuSeparator());
}

bool MenuBuilder::Add(MenuItem* item) {
  if (!item) return false;
  if (!base_->lb_IHost->AddMenuItem(menu_, item)) {
    base_->lb_IHost->DisposeMenuItem(item);
    return false;
  }
  ++added_;
  return true;
}

}  // namespace vendral
