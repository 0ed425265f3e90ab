// Loading a plug-in module and holding its library open, the way the
// system's loader and the host do it: initialise, open, obtain "main"; and
// in reverse: release, close, expunge, unload.
#pragma once

#include <memory>
#include <string>

#include "frame/plugin_library.h"

namespace corvane {

class PluginModule {
 public:
  // Loads the module file (a host path) and runs its entry point.
  static std::unique_ptr<PluginModule> Load(const std::string& hostPath, ExecServices* exec,
                                            std::string& error);
  // A library linked into this program, for tests.
  static std::unique_ptr<PluginModule> FromEntry(PluginInitFunc init, ExecServices* exec,
                                                 std::string& error);
  ~PluginModule();

  PluginLibrary* library() const { return library_; }
  // The "main" interface while the library is open, else none.
  PluginInterface* main() const { return main_; }

  // Opens the library at version and obtains "main"; false when it refuses.
  bool Open(uint32_t version, std::string& error);
  // Releases "main" and closes; then asks for expunge. True when the library
  // went away.
  bool CloseAndExpunge();

 private:
  PluginModule() = default;
  static std::unique_ptr<PluginModule> Start(PluginInitFunc init, void* handle, ExecServices* exec,
                                             std::string& error);

  void* handle_ = nullptr;  // dlopen handle, also the segment list
  PluginLibrary* library_ = nullptr;
  PluginInterface* main_ = nullptr;
};

}  // namespace corvane
