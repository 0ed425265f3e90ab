// The library base and its life cycle: initialisation, the library manager
// and expunge.
#pragma once

#include <array>
#include <cstdint>

#include "frame/plugin_library.h"
#include "host/dictionary.h"
#include "host/errorhelp.h"
#include "host/host_services.h"
#include "host/locale.h"
#include "host/xml.h"

struct Menu;  // the host menu strip holding the build menu

namespace vendral {

constexpr int kOpenedLibraryCount = 29;

// The libraries and classes opened at initialisation, in this order.
extern const std::array<const char*, kOpenedLibraryCount> kLibraryNames;

struct OpenedLibrary {
  Library* library = nullptr;
  Interface* iface = nullptr;
};

struct LibraryBase : PluginLibrary {
  void* lb_SegList = nullptr;
  HostServices* lb_IHost = nullptr;  // interface of kLibraryNames[0]
  XmlServices* lb_IXML = nullptr;
  LocaleServices* lb_ILocale = nullptr;
  std::array<OpenedLibrary, kOpenedLibraryCount> lb_Libraries{};
  Locale* lb_Locale = nullptr;
  Catalog* lb_HostCatalog = nullptr;  // "Corvane.catalog"
  Catalog* lb_Catalog = nullptr;      // "Vendral.catalog"
  Menu* lb_MenuStrip = nullptr;
  ErrorHelpList* lb_ErrorHelp = nullptr;
  // The settings window's target copies (user value the target) while it
  // is open: the names a target being edited must not take.
  const NodeList* lb_TargetsInEdit = nullptr;
  // The dictionary current for all projects of this kind, or none.
  LexDictionary* lb_Dictionary = nullptr;
};

// Runs the library's initialisation; none when a library, a class or an
// interface is missing or the error-help list cannot be made.
LibraryBase* InitLibrary(ExecServices* exec, void* segList);

// The interface of a library or class opened at initialisation, by name.
Interface* OpenedInterface(const LibraryBase* base, const char* name);

inline LibraryBase* BaseOf(PluginInterface* self) {
  return static_cast<LibraryBase*>(self->Data);
}

}  // namespace vendral
