// The host's version-control plug-ins: modules in PROGDIR:plugins/ that
// export CorvaneVcsInit (and CorvaneVcsExpunge), or ones linked into the
// program and registered by name.
#pragma once

#include <list>
#include <map>
#include <string>

#include "host/exec.h"
#include "host/vcs.h"

namespace corvane {

class VcsPlugins {
 public:
  void SetSystem(ExecServices* exec) { exec_ = exec; }
  // A plug-in linked into this program, opened under name.
  void Register(const std::string& name, VcsPluginInitFunc init, VcsPluginExpungeFunc expunge);
  // None when there is no such plug-in or it does not start. A name is one
  // file name: a path in it is refused, so a project cannot load code from
  // elsewhere.
  VcsPlugin* Open(const std::string& name, std::string& error);
  void Close(VcsPlugin* plugin);
  ~VcsPlugins();

 private:
  struct Linked {
    VcsPluginInitFunc init;
    VcsPluginExpungeFunc expunge;
  };
  struct Opened {
    VcsPlugin* plugin;
    void* handle;  // dlopen handle, none for linked ones
    VcsPluginExpungeFunc expunge;
  };

  ExecServices* exec_ = nullptr;
  std::map<std::string, Linked> linked_;
  std::list<Opened> opened_;
};

}  // namespace corvane
