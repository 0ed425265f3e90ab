// A version-control plug-in of the host, as other plug-ins call it: an
// attribute query and a request. The host opens it by name.
#pragma once

#include <cstdint>

#include "host/tags.h"

// Attributes the query answers: non-zero when the operation is offered.
constexpr uint32_t VCSA_Commit = 10001;
constexpr uint32_t VCSA_Update = 10002;

// Request operations.
constexpr uintptr_t VCS_UPDATE = 1;
constexpr uintptr_t VCS_COMMIT = 2;

// The request's six words: the project directory's lock, the operation,
// the main window's screen, a NodeList with one node naming the file's full
// path, the host's word after its main-window record, the HostApp.
constexpr int kVcsRequestWords = 6;

struct VcsPlugin {
  void* vp_Data;
  // Pairs of attribute and result pointer (uint32_t*), ended by TAG_DONE;
  // answers how many it knew.
  uint32_t (*vp_GetAttrs)(VcsPlugin* self, const TagItem* tags);
  // Carries a request out; non-zero when it was done.
  int32_t (*vp_Request)(VcsPlugin* self, const uintptr_t* words);
};

// The entry point of a version-control plug-in module: its interface, made
// with the system it was loaded into; none when it cannot work here.
class ExecServices;
using VcsPluginInitFunc = VcsPlugin* (*)(ExecServices* exec);
using VcsPluginExpungeFunc = void (*)(VcsPlugin* plugin);
