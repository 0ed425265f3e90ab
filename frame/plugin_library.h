// The library as the system's loader sees it: the library header, the
// library-manager interface "__library" and the plug-in interface "main",
// reached through the module's one exported entry point.
#pragma once

#include <atomic>
#include <cstdint>

#include "frame/plugin_interface.h"
#include "host/exec.h"

constexpr uint8_t NT_LIBRARY = 9;
// lib_Flags
constexpr uint8_t LIBF_CHANGED = 0x2;
constexpr uint8_t LIBF_SUMUSED = 0x4;
constexpr uint8_t LIBF_DELEXP = 0x8;
// Resident flags
constexpr uint8_t RTF_AUTOINIT = 0x80;
constexpr uint8_t RTF_NATIVE = 0x20;

struct LibraryManagerInterface {
  PluginLibrary* Data;
  std::atomic<uint32_t> RefCount;
  uint32_t (*Obtain)(LibraryManagerInterface* self);
  uint32_t (*Release)(LibraryManagerInterface* self);
  // None when version is above the library's.
  PluginLibrary* (*Open)(LibraryManagerInterface* self, uint32_t version);
  // Never answers a segment list.
  void* (*Close)(LibraryManagerInterface* self);
  // The segment list once the library is gone, none while it is open.
  void* (*Expunge)(LibraryManagerInterface* self);
};

struct PluginLibrary {
  uint8_t lib_Type;
  int8_t lib_Pri;
  const char* lib_Name;
  uint8_t lib_Flags;
  uint16_t lib_Version;
  uint16_t lib_Revision;
  const char* lib_IdString;
  std::atomic<int32_t> lib_OpenCnt;
  uint8_t lib_ResidentFlags;
  LibraryManagerInterface lib_Manager;  // "__library"
  PluginInterface lib_Main;             // "main"
};

// The module's entry point: initialises the library with the system's exec
// interface and the segment list the loader made; none when it cannot run.
using PluginInitFunc = PluginLibrary* (*)(ExecServices* exec, void* segList);
#define CORVANE_PLUGIN_ENTRY "CorvanePluginInit"
