#include "corvane/host/system.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace corvane {

void StandInSystem::AddLibrary(const std::string& name, uint32_t version, Interface* main) {
  std::lock_guard lock(mutex_);
  auto library = std::make_unique<Library>();
  library->name = name;
  library->version = version;
  library->main = main;
  libraries_[name] = std::move(library);
}

void StandInSystem::AddLibrary(const std::string& name, uint32_t version,
                               std::unique_ptr<Interface> main) {
  Interface* iface = main.get();
  AddLibrary(name, version, iface);
  std::lock_guard lock(mutex_);
  owned_[name] = std::move(main);
}

void StandInSystem::RemoveLibrary(const std::string& name) {
  std::lock_guard lock(mutex_);
  libraries_.erase(name);
  owned_.erase(name);
}

Library* StandInSystem::Find(const std::string& name) const {
  auto it = libraries_.find(name);
  return it == libraries_.end() ? nullptr : it->second.get();
}

void StandInSystem::SetAvailable(const std::string& name, bool available) {
  std::lock_guard lock(mutex_);
  if (Library* library = Find(name)) library->available = available;
}

void StandInSystem::SetInterfaceAvailable(const std::string& name, bool available) {
  std::lock_guard lock(mutex_);
  if (Library* library = Find(name)) library->interfaceAvailable = available;
}

void StandInSystem::SetVersion(const std::string& name, uint32_t version) {
  std::lock_guard lock(mutex_);
  if (Library* library = Find(name)) library->version = version;
}

int StandInSystem::OpenCount(const std::string& name) const {
  std::lock_guard lock(mutex_);
  Library* library = Find(name);
  return library ? library->openCount : 0;
}

int StandInSystem::InterfaceCount(const std::string& name) const {
  std::lock_guard lock(mutex_);
  Library* library = Find(name);
  return library ? library->interfaceCount : 0;
}

std::vector<std::string> StandInSystem::StillOpen() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  for (const auto& [name, library] : libraries_) {
    if (library->openCount > 0 || library->interfaceCount > 0) names.push_back(name);
  }
  return names;
}

void StandInSystem::FailAllocationsAfter(int n) {
  std::lock_guard lock(mutex_);
  allocationsLeft_ = n;
}

Library* StandInSystem::OpenLibrary(const char* name, uint32_t version) {
  std::lock_guard lock(mutex_);
  Library* library = name ? Find(name) : nullptr;
  if (!library || !library->available || library->version < version) return nullptr;
  ++library->openCount;
  return library;
}

void StandInSystem::CloseLibrary(Library* library) {
  std::lock_guard lock(mutex_);
  if (library && library->openCount > 0) --library->openCount;
}

Interface* StandInSystem::GetInterface(Library* library, const char* name, uint32_t version) {
  std::lock_guard lock(mutex_);
  if (!library || !name || std::strcmp(name, "main") != 0 || version > 1) return nullptr;
  if (!library->interfaceAvailable || !library->main) return nullptr;
  ++library->interfaceCount;
  return library->main;
}

void StandInSystem::DropInterface(Interface* iface) {
  std::lock_guard lock(mutex_);
  for (auto& [name, library] : libraries_) {
    if (library->main == iface && library->interfaceCount > 0) {
      --library->interfaceCount;
      return;
    }
  }
}

void* StandInSystem::AllocVec(size_t size) {
  {
    std::lock_guard lock(mutex_);
    if (allocationsLeft_ == 0) return nullptr;
    if (allocationsLeft_ > 0) --allocationsLeft_;
  }
  return std::calloc(1, size ? size : 1);
}

void StandInSystem::FreeVec(void* memory) {
  std::free(memory);
}

}  // namespace corvane
