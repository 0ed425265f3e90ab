// One Quick-Link entry, or a category heading of the Quick-Link list. The
// scan makes them into the lists of a document; the host frees them through
// FreeFunctionList, which lets the plug-in free their kind-specific data
// first (FreeFunctionExtra, which calls FreeFunctionData).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "host/records.h"
#include "main/GetFunctions/Field.h"

// func_Kind
constexpr int16_t FK_HEADING = 0;
constexpr int16_t FK_FUNCTION = 1;
constexpr int16_t FK_BOOKMARK = 2;
constexpr int16_t FK_STRUCTURE = 3;
constexpr int16_t FK_SWITCH = 4;
constexpr int16_t FK_CASE = 5;
constexpr int16_t FK_DEFINE = 6;     // also the "Defines" heading
constexpr int16_t FK_ENUMVALUE = 7;  // also the "Enumerations" heading
constexpr int16_t FK_CLASS = 8;
constexpr int16_t FK_UNION = 9;
constexpr int16_t FK_TYPEDEF = 10;
constexpr int16_t FK_ENUMERATION = 11;
constexpr int16_t FK_AUTODOC = 12;
constexpr int16_t FK_AUTODOCHEADING = 13;

// func_Flags
constexpr uint32_t FNF_CURRENT = 0x01;  // the editor's cursor line lies inside
constexpr uint32_t FNF_HIDDEN = 0x04;   // under a folded heading
constexpr uint32_t FNF_FOLDED = 0x08;   // a heading shown folded
constexpr uint32_t FNF_CONST = 0x20;    // a qualified member function with "const"
constexpr uint32_t FNF_STATIC = 0x40;   // the declaration begins with "static"

// func_Level
constexpr int32_t FUNC_LEVEL_ENUMERATION = 2;  // an enumeration carrying its constants
constexpr int32_t FUNC_LEVEL_CONSTANT = 3;     // a constant under such an enumeration

// Longest texts kept (the rest is cut).
constexpr size_t kFuncNameMax = 511;
constexpr size_t kFuncTextMax = 2047;
constexpr size_t kFuncQualifierMax = 255;

struct Function {
  HostFile* func_Document = nullptr;  // the document the entry was found in
  std::string func_Name;
  // A function's cleaned prototype, a define's or constant's value, the
  // word after a type definition's type keyword.
  std::string func_Text;
  uint32_t func_StartLine = 0;  // from 1
  uint32_t func_EndLine = 0;
  uint32_t func_Flags = 0;
  int16_t func_Kind = FK_HEADING;
  int32_t func_Level = 0;
  // Kind-specific data, freed by FreeFunctionData: the members of a
  // structure, union, class or type definition; the constants of an
  // enumeration; for a constant listed under an enumeration, an allocated
  // copy of its name (a pointer: most records have none).
  FieldList* func_Members = nullptr;
  FunctionList* func_Constants = nullptr;
  std::unique_ptr<std::string> func_Enumeration;
  // A function's class (qualified definitions), a type definition's display
  // text "name (base type)", an autodoc page's chapter.
  std::string func_Qualifier;
};

namespace vendral {

// A record of the kind for the document; none when memory is short.
Function* NewFunction(HostFile* document, int16_t kind);
// Frees what the record holds beyond its texts (the constants of an
// enumeration with their own data) and leaves those fields empty.
void FreeFunctionData(Function* record);
// Frees a record the plug-in made but did not hand to the host.
void DeleteFunction(Function* record);

// dst becomes text, cut to at most max characters.
void CopyCut(std::string& dst, std::string_view text, size_t max);

}  // namespace vendral
