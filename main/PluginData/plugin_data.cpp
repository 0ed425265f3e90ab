#include "main/PluginData/plugin_data.h"

#include <new>

#include "frame/library.h"
#include "main/PluginData/defaults_file.h"
#include "main/compiler/CustomRule.h"

namespace vendral {

const char* const kPluginImageNames[kPluginImageCount] = {
    "tbimages:jump_next",
    "tbimages:dbqueryadd",
    "tbimages:date",
    "tbimages:index",
    "PROGDIR:Images/menus/svn_commit",
    "PROGDIR:Images/menus/svn_update",
    "PROGDIR:Images/list_warning",
    "PROGDIR:Images/list_error",
    "PROGDIR:images/menus/gotofile",
    "tbimages:make",
    "tbimages:fileflags",
    "tbimages:wizzard",
    "tbimages:preview",
    "tbimages:bookmark",
    "tbimages:headerfooter",
    "tbimages:autobutton_cancelbox",
    "tbimages:autobutton_checkbox",
};

namespace {

// The last two are button images.
constexpr int kFirstButtonImage = 15;

void LoadImages(HostServices* host, HostApp* app, PluginData* data) {
  for (int i = 0; i < kPluginImageCount; ++i) {
    data->pd_Images[i] = i < kFirstButtonImage ? host->LoadImage(app, kPluginImageNames[i])
                                               : host->LoadButtonImage(app, kPluginImageNames[i]);
  }
}

}  // namespace

PluginData* AllocPluginData(PluginInterface* self, HostApp* app) {
  LibraryBase* base = BaseOf(self);
  auto* data = new (std::nothrow) PluginData;
  if (!data) return nullptr;
  try {
    LoadImages(base->lb_IHost, app, data);
    data->pd_StartFold = "{";
    data->pd_EndFold = "}";
    data->pd_BookmarkId = "////";
    LoadPluginDefaults(base, app, data);
  } catch (const std::bad_alloc&) {
    FreePluginData(self, app, data);
    return nullptr;
  }
  return data;
}

void FreePluginData(PluginInterface* self, HostApp* /*app*/, PluginData* data) {
  if (!data) return;
  HostServices* host = BaseOf(self)->lb_IHost;
  for (Image*& image : data->pd_Images) {
    if (image) host->DisposeImage(image);
    image = nullptr;
  }
  FreeCustomRuleList(&data->pd_CustomRules);
  host->FreeConstructList(&data->pd_Constructs);
  delete data;
}

void ReloadPluginDefaults(PluginInterface* self, HostApp* app, HostProject* /*project*/,
                          PluginData* data) {
  if (!data) return;
  LibraryBase* base = BaseOf(self);
  data->pd_Indents.clear();
  data->pd_Outdents.clear();
  FreeCustomRuleList(&data->pd_CustomRules);
  data->pd_CustomIncludes.clear();
  data->pd_CustomVariables.clear();
  base->lb_IHost->FreeConstructList(&data->pd_Constructs);
  LoadPluginDefaults(base, app, data);
}

NodeList* GetIndentRules(PluginInterface* /*self*/, HostApp* /*app*/, PluginData* data) {
  return data ? &data->pd_Indents : nullptr;
}

NodeList* GetOutdentRules(PluginInterface* /*self*/, HostApp* /*app*/, PluginData* data) {
  return data ? &data->pd_Outdents : nullptr;
}

uint32_t UseTabIndent(PluginInterface* /*self*/, HostApp* /*app*/, PluginData* data) {
  return data && (data->pd_Flags & PDF_TABINDENT) ? 1 : 0;
}

}  // namespace vendral
