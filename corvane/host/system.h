// The stand-in system: a registry of named libraries with their "main"
// interfaces, and vector memory. Tests use it to take any library away or
// to make allocations fail.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/exec.h"

struct Library {
  std::string name;
  uint32_t version = 0;
  Interface* main = nullptr;
  bool available = true;
  bool interfaceAvailable = true;
  int openCount = 0;
  int interfaceCount = 0;
};

namespace corvane {

class StandInSystem : public ExecServices {
 public:
  // A library the system can open; main is not owned.
  void AddLibrary(const std::string& name, uint32_t version, Interface* main);
  // A library whose interface the system keeps.
  void AddLibrary(const std::string& name, uint32_t version, std::unique_ptr<Interface> main);
  void RemoveLibrary(const std::string& name);

  // Take a library, or only its interface, away (or give it back).
  void SetAvailable(const std::string& name, bool available);
  void SetInterfaceAvailable(const std::string& name, bool available);
  void SetVersion(const std::string& name, uint32_t version);

  // How often a library is open / its interface obtained right now.
  int OpenCount(const std::string& name) const;
  int InterfaceCount(const std::string& name) const;
  // Library names that are open, for checks that everything was closed.
  std::vector<std::string> StillOpen() const;

  // After n more successful allocations AllocVec answers none; -1 never.
  void FailAllocationsAfter(int n);

  Library* OpenLibrary(const char* name, uint32_t version) override;
  void CloseLibrary(Library* library) override;
  Interface* GetInterface(Library* library, const char* name, uint32_t version) override;
  void DropInterface(Interface* iface) override;
  void* AllocVec(size_t size) override;
  void FreeVec(void* memory) override;

 private:
  Library* Find(const std::string& name) const;

  mutable std::mutex mutex_;
  std::map<std::string, std::unique_ptr<Library>> libraries_;
  std::map<std::string, std::unique_ptr<Interface>> owned_;
  int allocationsLeft_ = -1;
};

}  // namespace corvane
