// The system layer the plug-in is handed when it is loaded: named libraries,
// their interfaces and vector memory. The stand-in host implements it.
#pragma once

#include <cstddef>
#include <cstdint>

// Every interface obtained from a library derives from this.
class Interface {
 public:
  virtual ~Interface() = default;
};

// Opaque handle of an opened library or class.
struct Library;

class ExecServices {
 public:
  virtual ~ExecServices() = default;

  // None when the library is missing or older than version.
  virtual Library* OpenLibrary(const char* name, uint32_t version) = 0;
  virtual void CloseLibrary(Library* library) = 0;
  // None when the library has no such interface at that version.
  virtual Interface* GetInterface(Library* library, const char* name, uint32_t version) = 0;
  virtual void DropInterface(Interface* iface) = 0;

  // Zero-filled; none when memory ran out. Texts handed to the host are made here.
  virtual void* AllocVec(size_t size) = 0;
  virtual void FreeVec(void* memory) = 0;
};
