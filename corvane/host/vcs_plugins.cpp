#include "corvane/host/vcs_plugins.h"

#include <dlfcn.h>

#include "corvane/paths/host_path.h"

namespace corvane {

void VcsPlugins::Register(const std::string& name, VcsPluginInitFunc init,
                          VcsPluginExpungeFunc expunge) {
  linked_[name] = Linked{init, expunge};
}

VcsPlugin* VcsPlugins::Open(const std::string& name, std::string& error) {
  if (name.empty() || name.find_first_of("/:") != std::string::npos || name == "." ||
      name == "..") {
    error = "not a plug-in name";
    return nullptr;
  }
  if (auto linked = linked_.find(name); linked != linked_.end()) {
    VcsPlugin* plugin = linked->second.init(exec_);
    if (!plugin) {
      error = "the plug-in did not start";
      return nullptr;
    }
    opened_.push_back(Opened{plugin, nullptr, linked->second.expunge});
    return plugin;
  }
  const std::string hostPath = dos::ToHostPath("PROGDIR:plugins/" + name);
  void* handle = dlopen(hostPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    error = why ? why : "cannot be loaded";
    return nullptr;
  }
  auto init = reinterpret_cast<VcsPluginInitFunc>(dlsym(handle, "CorvaneVcsInit"));
  auto expunge = reinterpret_cast<VcsPluginExpungeFunc>(dlsym(handle, "CorvaneVcsExpunge"));
  VcsPlugin* plugin = init ? init(exec_) : nullptr;
  if (!plugin) {
    error = init ? "the plug-in did not start" : "not a version-control plug-in";
    dlclose(handle);
    return nullptr;
  }
  opened_.push_back(Opened{plugin, handle, expunge});
  return plugin;
}

void VcsPlugins::Close(VcsPlugin* plugin) {
  for (auto it = opened_.begin(); it != opened_.end(); ++it) {
    if (it->plugin != plugin) continue;
    if (it->expunge) it->expunge(plugin);
    if (it->handle) dlclose(it->handle);
    opened_.erase(it);
    return;
  }
}

VcsPlugins::~VcsPlugins() {
  while (!opened_.empty()) Close(opened_.front().plugin);
}

}  // namespace corvane
