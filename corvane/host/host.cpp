#include "corvane/host/host.h"

#include <filesystem>

#include "corvane/dos/dos_library.h"
#include "corvane/paths/host_path.h"
#include "corvane/process/runner.h"
#include "corvane/xml/xml_library.h"

namespace corvane {

namespace {

// A library or class the stand-in has nothing to offer through yet: it
// exists so that openers find it.
class ClassLibrary : public Interface {};

const char* const kClassLibraries[] = {"intuition.library",
                                       "graphics.library",
                                       "asl.library",
                                       "utility.library",
                                       "newlib.library",
                                       "icon.library",
                                       "workbench.library",
                                       "layers.library",
                                       "classes/window.class",
                                       "gadgets/richeditor.gadget",
                                       "gadgets/listbrowser.gadget",
                                       "gadgets/layout.gadget",
                                       "gadgets/string.gadget",
                                       "images/label.image",
                                       "gadgets/checkbox.gadget",
                                       "gadgets/clicktab.gadget",
                                       "gadgets/space.gadget",
                                       "gadgets/chooser.gadget",
                                       "gadgets/integer.gadget",
                                       "gadgets/radiobutton.gadget",
                                       "gadgets/scroller.gadget",
                                       "classes/popupmenu.class",
                                       "images/bitmap.image",
                                       "images/bevel.image",
                                       "gadgets/speedbar.gadget"};

}  // namespace

Host::Host(HostConfig config) : config_(std::move(config)) {
  dos::ClearAssigns();
  for (const auto& [name, dir] : config_.assigns) dos::SetAssign(name, {dir});
  std::error_code ignored;
  std::filesystem::create_directories(dos::ToHostPath("T:"), ignored);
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
