// "icon.library": the Workbench icons of files and their tool types.
#pragma once

#include <string>
#include <vector>

#include "host/exec.h"

struct DiskObject {
  std::vector<std::string> do_ToolTypes;  // NAME or NAME=VALUE each
};

class IconServices : public Interface {
 public:
  // The icon of a file (AmigaDOS path, without ".info"); none when the file
  // has no icon.
  virtual DiskObject* GetDiskObject(const std::string& path) = 0;
  // Writes the icon back; false when it cannot be written.
  virtual bool PutDiskObject(const std::string& path, const DiskObject* icon) = 0;
  virtual void FreeDiskObject(DiskObject* icon) = 0;
};
