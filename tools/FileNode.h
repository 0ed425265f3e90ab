// The project tree's file nodes: their context-menu items and flags, the
// hint lines and label that show those flags, and the host's questions
// about files.
#pragma once

#include <string>

#include "frame/plugin_interface.h"
#include "host/menu.h"

namespace vendral {

enum FileNodeItem : uint32_t {
  FI_SWITCHES = 99,
  FI_IGNORED = 100,
  FI_PREPROCESS = 101,
  FI_PROTOTYPES = 102,
  FI_SCANLOAD = 104,
  FI_SCANCHANGE = 105,
};

// The images the host shows for its own file states.
constexpr const char* kWriteProtectedImage = "tbimages:protected";
constexpr const char* kNotScannedImage = "tbimages:noscan";

uint32_t AddFileNodeItems(PluginInterface* self, HostApp* app, HostProject* project, ListNode* node,
                          Menu* menu, MenuItem* last);
void DoFileNodeItem(PluginInterface* self, HostApp* app, HostProject* project, HostFile* file,
                    uint32_t number);
uint32_t FileNodeHint(PluginInterface* self, HostApp* app, HostFile* entry, std::string* buffer,
                      uint32_t size);
void UpdateFileNode(PluginInterface* self, HostApp* app, HostProject* project, HostFile* file);
// A node label: an image in it is "\x1bI[name]", then a blank and the file
// part. Without images, the file part alone.
std::string FileNodeLabel(const HostFile& file);

uint32_t OpenFileAction(PluginInterface* self, HostApp* app, HostProject* project, HostFile* file);
uint32_t SpellCheckAllowed(PluginInterface* self, HostApp* app, HostFile* file);

void SetUpBuildMenu(PluginInterface* self, HostApp* app, Menu* strip);
void UpdateBuildMenu(PluginInterface* self, HostApp* app, HostProject* project, Menu* strip);
void RemoveBuildMenu(PluginInterface* self, HostApp* app, Menu* strip);

}  // namespace vendral
