// A build target: a program or library linked from some of the project's
// objects and linker objects.
#pragma once

#include <cstdint>
#include <string>

#include "host/records.h"

// bt_Flags
constexpr uint32_t BTF_AUTOBUILD = 0x2;
constexpr uint32_t BTF_STRIP = 0x4;
constexpr uint32_t BTF_ADDNEWFILES = 0x8;

struct BuildTarget {
  std::string bt_Name;  // relative to the project directory; "$..." names a variable
  std::string bt_Linker;
  std::string bt_Switches;
  NodeList bt_Objects;  // full paths of project sources
  NodeList bt_Libs;     // full paths of project linker objects
  uint32_t bt_Flags = 0;
};
