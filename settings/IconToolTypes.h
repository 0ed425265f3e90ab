// The tool types of a file's Workbench icon.
#pragma once

#include <string>
#include <vector>

namespace vendral {

// The tool types with name set: every entry that equals name (case
// ignored), or holds it right after its first character (as "(NAME", which
// switches it off), is dropped, and NAME or NAME=VALUE appended.
std::vector<std::string> WithToolType(const std::vector<std::string>& toolTypes,
                                      const std::string& name, const char* value);

// 1 when the file has an icon, which is then written back with the tool
// type set; 0 when it has none.
int32_t SetIconToolType(const std::string& file, const char* name, const char* value);

}  // namespace vendral
