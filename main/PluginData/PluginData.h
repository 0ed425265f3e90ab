// The plug-in's records hung on the host's: PluginData per project,
// PluginFileData per file entry.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "host/records.h"

struct Image;
struct HelpNameIndex;
struct CustomRule;

// pd_Flags
constexpr uint32_t PDF_FOLDFUNCTIONS = 0x1;
constexpr uint32_t PDF_FOLDBOOKMARKS = 0x2;
constexpr uint32_t PDF_FOLDSTRUCTS = 0x4;
constexpr uint32_t PDF_FOLDSWITCH = 0x8;
constexpr uint32_t PDF_TABINDENT = 0x10;
constexpr uint32_t PDF_FOLDDEFINES = 0x20;
constexpr uint32_t PDF_FOLDENUMS = 0x40;
constexpr uint32_t PDF_FOLDCLASSES = 0x80;
constexpr uint32_t PDF_FOLDUNIONS = 0x100;
constexpr uint32_t PDF_SHOWCOMMANDS = 0x200;
constexpr uint32_t PDF_FOLDTYPEDEFS = 0x400;
constexpr uint32_t PDF_AMIGACOMMANDS = 0x800;
// The link line names libraries and objects in make's form, as the
// machine's own linker reads them, instead of as the project stores them.
constexpr uint32_t PDF_LINKMAKEPATHS = 0x1000;

// pd_CompilerType
constexpr int32_t CT_GCC = 0;
constexpr int32_t CT_VBCC = 1;
constexpr int32_t CT_CUSTOM = 2;

constexpr int kPluginImageCount = 17;

struct PluginData {
  uint32_t pd_Flags = 0;
  int32_t pd_CompilerType = CT_GCC;
  NodeList pd_Indents;
  NodeList pd_Outdents;
  std::list<CustomRule*> pd_CustomRules;  // owned
  NodeList pd_CustomIncludes;
  NodeList pd_CustomVariables;  // columns name, content; user value: enabled
  NodeList pd_Constructs;       // user value: the host's construct record
  NodeList pd_GccInstalls;
  std::string pd_StartFold;
  std::string pd_EndFold;
  std::string pd_BookmarkId;
  int32_t pd_ReportErrors = 0;
  int32_t pd_NoSpellWarning = 0;
  std::array<Image*, kPluginImageCount> pd_Images{};
};

struct PluginFileData {
  FunctionList pfd_Structures;
  FunctionList pfd_Unions;
  FunctionList pfd_SwitchCase;
  FunctionList pfd_Defines;
  FunctionList pfd_Enumerations;
  FunctionList pfd_Classes;
  std::string pfd_CompileFlags;  // empty: the project's switches
  FunctionList pfd_Typedefs;
  FunctionList pfd_AutodocPages;
  // Help as you type's index of the lists' names, made on its first use
  // after a scan; a scan drops it.
  std::shared_ptr<const HelpNameIndex> helpIndex;
};
