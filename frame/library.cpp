#include "frame/library.h"

#include <cstring>
#include <new>

#include "frame/globals.h"
#include "frame/identity.h"
#include "frame/main_table.h"
#include "frame/slot_groups.h"

ExecServices* IExec = nullptr;
DosServices* IDOS = nullptr;
IntuitionServices* IIntuition = nullptr;
Interface* IGraphics = nullptr;
Interface* IUtility = nullptr;
Interface* INewlib = nullptr;
IconServices* IIcon = nullptr;
Interface* ILayers = nullptr;
Interface* IBitmap = nullptr;
Interface* IBevel = nullptr;

namespace vendral {

const std::array<const char*, kOpenedLibraryCount> kLibraryNames = {"corvane.library",
                                                                    "intuition.library",
                                                                    "graphics.library",
                                                                    "asl.library",
                                                                    "utility.library",
                                                                    "dos.library",
                                                                    "newlib.library",
                                                                    "libs/xml.library",
                                                                    "icon.library",
                                                                    "locale.library",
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

Interface* OpenedInterface(const LibraryBase* base, const char* name) {
  for (size_t i = 0; i < kLibraryNames.size(); ++i) {
    if (std::strcmp(kLibraryNames[i], name) == 0) return base->lb_Libraries[i].iface;
  }
  return nullptr;
}

namespace {

constexpr const char* kErrorHelpFile = "Vendral_Errors.lex";
constexpr const char* kBuiltInLanguage = "british-english";

Interface* Opened(const LibraryBase* base, const char* name) {
  return OpenedInterface(base, name);
}

// The interfaces all code reaches live in process-wide variables.
void PublishInterfaces(const LibraryBase* base) {
  IDOS = static_cast<DosServices*>(Opened(base, "dos.library"));
  IIntuition = static_cast<IntuitionServices*>(Opened(base, "intuition.library"));
  IGraphics = Opened(base, "graphics.library");
  IUtility = Opened(base, "utility.library");
  INewlib = Opened(base, "newlib.library");
  IIcon = static_cast<IconServices*>(Opened(base, "icon.library"));
  ILayers = Opened(base, "layers.library");
  IBitmap = Opened(base, "images/bitmap.image");
  IBevel = Opened(base, "images/bevel.image");
}

void ClearInterfaces() {
  IDOS = nullptr;
  IIntuition = nullptr;
  IIcon = nullptr;
  IGraphics = IUtility = INewlib = ILayers = IBitmap = IBevel = nullptr;
}

// Host library first, then the rest in the order they were opened.
void CloseLibraries(LibraryBase* base) {
  for (OpenedLibrary& opened : base->lb_Libraries) {
    if (opened.iface) IExec->DropInterface(opened.iface);
    if (opened.library) IExec->CloseLibrary(opened.library);
    opened = OpenedLibrary{};
  }
  base->lb_IHost = nullptr;
  base->lb_IXML = nullptr;
  base->lb_ILocale = nullptr;
}

bool OpenLibraries(LibraryBase* base) {
  for (size_t i = 0; i < kLibraryNames.size(); ++i) {
    OpenedLibrary& opened = base->lb_Libraries[i];
    opened.library = IExec->OpenLibrary(kLibraryNames[i], kMinLibraryVersion);
    if (!opened.library) return false;
    opened.iface = IExec->GetInterface(opened.library, "main", kPluginInterfaceVersion);
    if (!opened.iface) return false;
  }
  base->lb_IHost = static_cast<HostServices*>(base->lb_Libraries[0].iface);
  base->lb_IXML = static_cast<XmlServices*>(Opened(base, "libs/xml.library"));
  base->lb_ILocale = static_cast<LocaleServices*>(Opened(base, "locale.library"));
  PublishInterfaces(base);
  return true;
}

void OpenCatalogs(LibraryBase* base) {
  LocaleServices* locale = base->lb_ILocale;
  base->lb_Locale = locale->OpenLocale();
  base->lb_Catalog = locale->OpenCatalog(base->lb_Locale, "Vendral.catalog", kBuiltInLanguage);
  base->lb_HostCatalog = locale->OpenCatalog(base->lb_Locale, "Corvane.catalog", kBuiltInLanguage);
}

void CloseCatalogs(LibraryBase* base) {
  LocaleServices* locale = base->lb_ILocale;
  if (!locale) return;
  locale->CloseCatalog(base->lb_Catalog);
  locale->CloseCatalog(base->lb_HostCatalog);
  locale->CloseLocale(base->lb_Locale);
  base->lb_Catalog = base->lb_HostCatalog = nullptr;
  base->lb_Locale = nullptr;
}

void FreeBase(LibraryBase* base) {
  CloseCatalogs(base);
  CloseLibraries(base);
  ClearInterfaces();
  delete base;
}

// --- "__library" ----------------------------------------------------------

LibraryBase* ManagerBase(LibraryManagerInterface* self) {
  return static_cast<LibraryBase*>(self->Data);
}

uint32_t ManagerObtain(LibraryManagerInterface* self) {
  return ++self->RefCount;
}

uint32_t ManagerRelease(LibraryManagerInterface* self) {
  return --self->RefCount;
}

PluginLibrary* ManagerOpen(LibraryManagerInterface* self, uint32_t version) {
  LibraryBase* base = ManagerBase(self);
  if (version > kLibraryVersion) return nullptr;
  ++base->lib_OpenCnt;
  base->lib_Flags &= ~LIBF_DELEXP;
  return base;
}

void* ManagerClose(LibraryManagerInterface* self) {
  LibraryBase* base = ManagerBase(self);
  if (--base->lib_OpenCnt == 0) base->lb_MenuStrip = nullptr;
  return nullptr;
}

void* ManagerExpunge(LibraryManagerInterface* self) {
  LibraryBase* base = ManagerBase(self);
  if (base->lib_OpenCnt != 0) {
    base->lib_Flags |= LIBF_DELEXP;
    return nullptr;
  }
  void* segList = base->lb_SegList;
  ReleaseCurrentDictionary(base);
  if (base->lb_ErrorHelp) {
    if (!base->lb_ErrorHelp->empty()) base->lb_IHost->FreeLexFile(base->lb_ErrorHelp);
    delete base->lb_ErrorHelp;
    base->lb_ErrorHelp = nullptr;
  }
  FreeBase(base);
  return segList;
}

void FillHeader(LibraryBase* base, void* segList) {
  base->lib_Type = NT_LIBRARY;
  base->lib_Pri = 0;
  base->lib_Name = kLibraryName;
  base->lib_Version = kLibraryVersion;
  base->lib_Revision = kLibraryRevision;
  base->lib_IdString = kIdString;
  base->lib_Flags = LIBF_SUMUSED | LIBF_CHANGED;
  base->lib_OpenCnt = 0;
  base->lib_ResidentFlags = RTF_AUTOINIT | RTF_NATIVE;
  base->lb_SegList = segList;

  LibraryManagerInterface& manager = base->lib_Manager;
  manager.Data = base;
  manager.RefCount = 0;
  manager.Obtain = ManagerObtain;
  manager.Release = ManagerRelease;
  manager.Open = ManagerOpen;
  manager.Close = ManagerClose;
  manager.Expunge = ManagerExpunge;

  FillMainInterface(&base->lib_Main, base);
}

}  // namespace

LibraryBase* InitLibrary(ExecServices* exec, void* segList) {
  if (!exec) return nullptr;
  IExec = exec;
  auto* base = new (std::nothrow) LibraryBase{};
  if (!base) return nullptr;
  FillHeader(base, segList);

  if (!OpenLibraries(base)) {
    FreeBase(base);
    return nullptr;
  }
  OpenCatalogs(base);

  base->lb_ErrorHelp = new (std::nothrow) ErrorHelpList;
  if (!base->lb_ErrorHelp) {
    FreeBase(base);
    return nullptr;
  }
  base->lb_IHost->LoadLexFile(base->lb_ErrorHelp, kErrorHelpFile);
  return base;
}

}  // namespace vendral
