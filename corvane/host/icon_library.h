// The stand-in "icon.library". A file's icon is the file of the same name
// with ".info" appended, kept as text: one tool type a line (NAME or
// NAME=VALUE), Latin-1. docs/icons.md describes it.
#pragma once

#include <string>
#include <vector>

#include "host/icon.h"

namespace corvane {

// The tool types of an icon file's text, and the text of tool types.
std::vector<std::string> ParseToolTypes(const std::string& text);
std::string FormatToolTypes(const std::vector<std::string>& toolTypes);

class IconLibrary : public IconServices {
 public:
  DiskObject* GetDiskObject(const std::string& path) override;
  // Replaces the icon file in one step, keeping its permissions.
  bool PutDiskObject(const std::string& path, const DiskObject* icon) override;
  void FreeDiskObject(DiskObject* icon) override;
};

}  // namespace corvane
