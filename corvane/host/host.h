// The stand-in host as one object: the system with its libraries, the
// host's own library, the application record and the loaded plug-in.
#pragma once

#include <memory>
#include <string>

#include "corvane/host/config.h"
#include "corvane/host/host_library.h"
#include "corvane/host/locale.h"
#include "corvane/host/plugin_module.h"
#include "corvane/host/system.h"
#include "host/records.h"

namespace corvane {

namespace dos {
class DosLibrary;
}
namespace gui {
class Backend;
class GuiLibraries;
}  // namespace gui
class IconLibrary;
namespace process {
class Runner;
}
namespace xml {
class XmlLibrary;
}

// The libraries every plug-in may ask for, at the version the system has.
constexpr uint32_t kSystemLibraryVersion = 54;

class Host {
 public:
  explicit Host(HostConfig config);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  const HostConfig& config() const { return config_; }
  StandInSystem& system() { return system_; }
  HostLibrary& host() { return *host_; }
  DosServices& dos();
  XmlServices& xml();
  HostApp& app() { return app_; }
  // Shows the plug-in's windows and the host's requesters from now on; none
  // leaves requesters on the terminal and makes no windows.
  void SetGuiBackend(std::unique_ptr<gui::Backend> backend);
  gui::Backend* guiBackend() { return gui_backend_.get(); }
  gui::GuiLibraries& guiLibraries() { return *gui_; }

  // The plug-in file as the host finds it: PROGDIR:plugins/Vendral.CCPlugin.
  static constexpr const char* kPluginPath = "PROGDIR:plugins/Vendral.CCPlugin";

  // Loads and opens the plug-in from an AmigaDOS path.
  bool LoadPlugin(const std::string& path, std::string& error);
  // Opens a plug-in linked into this program.
  bool StartPlugin(PluginInitFunc init, std::string& error);
  PluginModule* plugin() { return plugin_.get(); }
  PluginInterface* main() { return plugin_ ? plugin_->main() : nullptr; }
  // Closes and expunges the plug-in.
  void UnloadPlugin();

 private:
  bool OpenPlugin(std::string& error);

  HostConfig config_;
  StandInSystem system_;
  std::unique_ptr<process::Runner> runner_;
  std::unique_ptr<dos::DosLibrary> dos_;
  std::unique_ptr<xml::XmlLibrary> xml_;
  std::unique_ptr<LocaleLibrary> locale_;
  std::unique_ptr<HostLibrary> host_;
  std::unique_ptr<IconLibrary> icon_;
  std::unique_ptr<gui::GuiLibraries> gui_;
  std::unique_ptr<gui::Backend> gui_backend_;
  HostApp app_;
  std::unique_ptr<PluginModule> plugin_;
  std::string tempDir_;  // this host's own T:, removed with it
};

}  // namespace corvane
