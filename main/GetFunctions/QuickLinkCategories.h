// The categories of the Quick-Link list, in the order they are listed.
#pragma once

#include <array>
#include <cstdint>

#include "frame/catalog.h"
#include "main/GetFunctions/Function.h"
#include "main/PluginData/PluginData.h"

namespace vendral {

struct QuickLinkCategory {
  CatString heading;
  int32_t number;                          // the heading node's user value
  int16_t headingKind;                     // func_Kind of the heading record
  FunctionList HostFile::*fileList;        // where the entries are: on the file,
  FunctionList PluginFileData::*dataList;  // or on its plug-in record
  uint32_t foldBit;                        // in pd_Flags; 0 when the category does not fold
  int16_t entryKind;                       // how entries are shown; 0: as their own kind
};

extern const std::array<QuickLinkCategory, 10> kQuickLinkCategories;

// The category's entries in the file; none without its plug-in record.
FunctionList* CategoryList(const QuickLinkCategory& category, HostFile* file);

// The fold bit of a category number; 0 for numbers without one.
uint32_t FoldBitOf(int32_t number);

}  // namespace vendral
