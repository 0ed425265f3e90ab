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

// Target attribute tags.
constexpr uint32_t TA_Name = 0x80000001;
constexpr uint32_t TA_Switches = 0x80000002;
constexpr uint32_t TA_NumObjects = 0x80000003;
constexpr uint32_t TA_AddNewFiles = 0x80000004;
constexpr uint32_t TA_Linker = 0x80000005;
constexpr uint32_t TA_Flags = 0x80000006;

constexpr const char* kDefaultLinker = "gcc:bin/gcc";
constexpr const char* kDefaultLinkerSwitches = "-lauto";

struct BuildTarget {
  std::string bt_Name;  // relative to the project directory; "$..." names a variable
  std::string bt_Linker;
  std::string bt_Switches;
  NodeList bt_Objects;  // full paths of project sources
  NodeList bt_Libs;     // full paths of project linker objects
  uint32_t bt_Flags = 0;
};
