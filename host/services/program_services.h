// Host operations on programs: running a project's executable, and the
// other plug-ins of the host the plug-in hands work to.
#pragma once

#include <cstdint>

#include "host/records.h"

struct VcsPlugin;

class ProgramServices {
 public:
  virtual ~ProgramServices() = default;
  // True for an existing file that may be run.
  virtual bool IsExecutable(HostApp* app, const char* path) = 0;
  // Runs a file from a shell (mode 1: without waiting); false when it could not start.
  virtual bool RunFile(HostApp* app, const char* path, int32_t mode) = 0;
  // Opens a file that has a Workbench icon as the Workbench does.
  virtual bool OpenWorkbenchObject(HostApp* app, const char* path) = 0;
  // The version-control plug-in of that name, or none; closed again with CloseVcsPlugin.
  virtual VcsPlugin* OpenVcsPlugin(const char* name) = 0;
  virtual void CloseVcsPlugin(VcsPlugin* plugin) = 0;
};
