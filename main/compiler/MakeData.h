// What the build launcher hands to the build process.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

#include "frame/plugin_interface.h"

namespace vendral {
struct LibraryBase;
}

struct MakeData {
  PluginInterface* md_Interface = nullptr;
  vendral::LibraryBase* md_LibBase = nullptr;
  HostApp* md_App = nullptr;
  HostProject* md_Project = nullptr;
  std::optional<std::string> md_Options;

  // The launcher stores the process in the project before the process may
  // go on, so it cannot end first and leave a stale field behind.
  std::mutex md_StartLock;
  std::condition_variable md_StartSignal;
  bool md_Started = false;
};
