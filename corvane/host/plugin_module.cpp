#include "corvane/host/plugin_module.h"

#include <dlfcn.h>

namespace corvane {

std::unique_ptr<PluginModule> PluginModule::Start(PluginInitFunc init, void* handle,
                                                  ExecServices* exec, std::string& error) {
  PluginLibrary* library = init(exec, handle);
  if (!library) {
    error = "the plug-in could not initialise (a library it needs is missing)";
    if (handle) dlclose(handle);
    return nullptr;
  }
  std::unique_ptr<PluginModule> module(new PluginModule);
  module->handle_ = handle;
  module->library_ = library;
  return module;
}

std::unique_ptr<PluginModule> PluginModule::Load(const std::string& hostPath, ExecServices* exec,
                                                 std::string& error) {
  void* handle = dlopen(hostPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    error = why ? why : ("cannot load " + hostPath);
    return nullptr;
  }
  auto init = reinterpret_cast<PluginInitFunc>(dlsym(handle, CORVANE_PLUGIN_ENTRY));
  if (!init) {
    error = hostPath + " is not a plug-in (no " CORVANE_PLUGIN_ENTRY ")";
    dlclose(handle);
    return nullptr;
  }
  return Start(init, handle, exec, error);
}

std::unique_ptr<PluginModule> PluginModule::FromEntry(PluginInitFunc init, ExecServices* exec,
                                                      std::string& error) {
  return Start(init, nullptr, exec, error);
}

bool PluginModule::Open(uint32_t version, std::string& error) {
  LibraryManagerInterface* manager = &library_->lib_Manager;
  manager->Obtain(manager);
  if (!manager->Open(manager, version)) {
    manager->Release(manager);
    error = "the plug-in refused version " + std::to_string(version);
    return false;
  }
  main_ = &library_->lib_Main;
  main_->Obtain(main_);
  return true;
}

bool PluginModule::CloseAndExpunge() {
  if (!library_) return true;
  LibraryManagerInterface* manager = &library_->lib_Manager;
  if (main_) {
    main_->Release(main_);
    main_ = nullptr;
    manager->Close(manager);
    manager->Release(manager);
  }
  if (library_->lib_OpenCnt != 0) return false;
  void* segList = manager->Expunge(manager);
  library_ = nullptr;
  if (segList) dlclose(segList);
  handle_ = nullptr;
  return true;
}

PluginModule::~PluginModule() {
  CloseAndExpunge();
}

}  // namespace corvane
