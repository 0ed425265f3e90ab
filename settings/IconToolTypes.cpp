/*
 * Sets one tool type in a file's icon: SetIconToolType reads the icon, has WithToolType build the
 * new list, writes the icon back and releases it.
 */
#include "settings/IconToolTypes.h"

#include <strings.h>

#include "frame/globals.h"

namespace vendral {

std::vector<std::string> WithToolType(const std::vector<std::string>& toolTypes,
                                      const std::string& name, const char* value) {
  std::vector<std::string> result;
  result.reserve(toolTypes.size() + 2);
  for (const std::string& entry : toolTypes) {
    bool same = strcasecmp(entry.c_str(), name.c_str()) == 0;
    // The comparison starts at the second character, so the entry must be longer than the name:
    // "(DONOTWAIT)" has 11 characters against 9 and matches.
    bool switchedOff = entry.size() > name.size() &&
                       strncasecmp(entry.c_str() + 1, name.c_str(), name.size()) == 0;
    if (!same && !switchedOff) result.push_back(entry);
  }
  // A null value gives the bare name, and the new entry goes last.
  result.push_back(value ? name + "=" + value : name);
  return result;
}

int32_t SetIconToolType(const std::string& file, const char* name, const char* value) {
  if (!IIcon || !name) return 0;
  DiskObject* icon = IIcon->GetDiskObject(file);
  if (!icon) return 0;
  std::vector<std::string> old = icon->do_ToolTypes;
  icon->do_ToolTypes = WithToolType(old, name, value);
  IIcon->PutDiskObject(file, icon);
  // The icon gets its own array back before it is released.
  icon->do_ToolTypes = std::move(old);
  IIcon->FreeDiskObject(icon);
  return 1;
}

}  // namespace vendral
