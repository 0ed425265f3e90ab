// The shared module's only export: the loader's way into the library.
#include "frame/identity.h"
#include "frame/library.h"

// The version tag the system's "version" command finds in the file.
extern "C" __attribute__((used)) const char kVendralVersionTag[] =
    "$VER: Vendral.CCPlugin 6.25 (16.10.2017)";

extern "C" __attribute__((visibility("default"))) PluginLibrary* CorvanePluginInit(
    ExecServices* exec, void* segList) {
  try {
    return vendral::InitLibrary(exec, segList);
  } catch (...) {
    return nullptr;
  }
}
