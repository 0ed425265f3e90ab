#include "corvane/host/host.h"

#include <stdlib.h>

#include <filesystem>

#include "corvane/dos/dos_library.h"
#include "corvane/gui/backend.h"
#include "corvane/gui/gui_classes.h"
#include "corvane/host/icon_library.h"
#include "corvane/paths/host_path.h"
#include "corvane/process/runner.h"
#include "corvane/xml/xml_library.h"

namespace corvane {

namespace {

// A library or class the stand-in has nothing to offer through yet: it
// exists so that openers find it.
class ClassLibrary : public Interface {};

const char* const kClassLibraries[] = {"graphics.library",        "asl.library",
                                       "utility.library",         "newlib.library",
                                       "workbench.library",       "layers.library",
                                       "gadgets/scroller.gadget", "classes/popupmenu.class",
                                       "images/bitmap.image",     "images/bevel.image",
                                       "gadgets/speedbar.gadget"};

// A new directory inside parent that nobody else can have made or can look
// into (mkdtemp, 0700): temporary files of parallel hosts never meet. The
// machine's temporary directory when parent will not do; empty when
// neither will.
std::string MakePrivateTempDir(const std::string& parent) {
  std::error_code ignored;
  std::vector<std::string> parents = {parent, std::filesystem::temp_directory_path(ignored)};
  for (const std::string& dir : parents) {
    if (dir.empty()) continue;
    std::filesystem::create_directories(dir, ignored);
    std::string pattern = dir + "/corvane-XXXXXX";
    if (mkdtemp(pattern.data())) return pattern;
  }
  return {};
}

}  // namespace

Host::Host(HostConfig config) : config_(std::move(config)) {
  tempDir_ = MakePrivateTempDir(config_.assigns["T"]);
  if (!tempDir_.empty()) config_.assigns["T"] = tempDir_;
  dos::ClearAssigns();
  for (const auto& [name, dir] : config_.assigns) dos::SetAssign(name, {dir});
  std::error_code ignored;
  // The plug-ins keep their defaults here.
  std::filesystem::create_directories(config_.configDir + "/Plugins", ignored);

  runner_ = std::make_unique<process::Runner>();
  dos_ = std::make_unique<dos::DosLibrary>(runner_.get());
  xml_ = std::make_unique<xml::XmlLibrary>(
      [](const std::string& path) { return dos::ToHostPath(path); });
  locale_ = std::make_unique<LocaleLibrary>(
      config_.language, std::vector<std::string>{dos::ToHostPath("LOCALE:Catalogs"),
                                                 dos::ToHostPath("PROGDIR:catalogs")});
  host_ = std::make_unique<HostLibrary>(
      dos_.get(), xml_.get(),
      std::vector<std::string>{dos::ToAmigaDosPath(config_.configDir), "PROGDIR:"});

  system_.AddLibrary("corvane.library", kSystemLibraryVersion, host_.get());
  system_.AddLibrary("dos.library", kSystemLibraryVersion, dos_.get());
  system_.AddLibrary("libs/xml.library", kSystemLibraryVersion, xml_.get());
  system_.AddLibrary("locale.library", kSystemLibraryVersion, locale_.get());
  icon_ = std::make_unique<IconLibrary>();
  system_.AddLibrary("icon.library", kSystemLibraryVersion, icon_.get());
  gui_ = std::make_unique<gui::GuiLibraries>();
  gui_->Register(system_, kSystemLibraryVersion);
  for (const char* name : kClassLibraries) {
    system_.AddLibrary(name, kSystemLibraryVersion, std::make_unique<ClassLibrary>());
  }

  app_.ha_ConfigDir = dos::ToAmigaDosPath(config_.configDir);
  app_.ha_SyntaxDir = app_.ha_ConfigDir;
  dos_->AddPart(app_.ha_SyntaxDir, "syntax", 2048);
  app_.ha_ScreenName = "Corvane";
  app_.ha_RexxPort = "CORVANE";
  app_.ha_NormalPen = config_.normalPen;
  app_.ha_WarningPen = config_.warningPen;
  app_.ha_ErrorPen = config_.errorPen;
}

Host::~Host() {
  UnloadPlugin();
  host_->SetGuiBackend(nullptr);
  if (!tempDir_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(tempDir_, ignored);
  }
}

void Host::SetGuiBackend(std::unique_ptr<gui::Backend> backend) {
  gui_backend_ = std::move(backend);
  gui_->SetBackend(gui_backend_.get());
  host_->SetGuiBackend(gui_backend_.get());
}

DosServices& Host::dos() {
  return *dos_;
}

XmlServices& Host::xml() {
  return *xml_;
}

bool Host::OpenPlugin(std::string& error) {
  if (!plugin_) return false;
  if (!plugin_->Open(1, error)) {
    plugin_.reset();
    return false;
  }
  host_->SetPlugin(plugin_->main());
  return true;
}

bool Host::LoadPlugin(const std::string& path, std::string& error) {
  UnloadPlugin();
  plugin_ = PluginModule::Load(dos::ToHostPath(path), &system_, error);
  return OpenPlugin(error);
}

bool Host::StartPlugin(PluginInitFunc init, std::string& error) {
  UnloadPlugin();
  plugin_ = PluginModule::FromEntry(init, &system_, error);
  return OpenPlugin(error);
}

void Host::UnloadPlugin() {
  if (host_) host_->SetPlugin(nullptr);
  if (plugin_) plugin_->CloseAndExpunge();
  plugin_.reset();
}

}  // namespace corvane
