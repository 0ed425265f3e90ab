#include "main/GetFunctions/QuickLinkCategories.h"

#include "main/GetFunctions/QuickLinkTexts.h"

namespace vendral {

const std::array<QuickLinkCategory, 10> kQuickLinkCategories = {{
    {msg::kFunctionsHeading, 1, FK_HEADING, &HostFile::hf_Functions, nullptr, PDF_FOLDFUNCTIONS,
     FK_FUNCTION},
    {msg::kClassesHeading, 8, FK_HEADING, nullptr, &PluginFileData::pfd_Classes, PDF_FOLDCLASSES,
     FK_CLASS},
    {msg::kBookmarksHeading, 2, FK_HEADING, &HostFile::hf_Bookmarks, nullptr, PDF_FOLDBOOKMARKS,
     FK_BOOKMARK},
    {msg::kStructuresHeading, 3, FK_HEADING, nullptr, &PluginFileData::pfd_Structures,
     PDF_FOLDSTRUCTS, FK_STRUCTURE},
    {msg::kUnionsHeading, 9, FK_HEADING, nullptr, &PluginFileData::pfd_Unions, PDF_FOLDUNIONS,
     FK_UNION},
    {msg::kTypedefsHeading, 10, FK_HEADING, nullptr, &PluginFileData::pfd_Typedefs,
     PDF_FOLDTYPEDEFS, FK_TYPEDEF},
    {msg::kSwitchCaseHeading, 4, FK_HEADING, nullptr, &PluginFileData::pfd_SwitchCase,
     PDF_FOLDSWITCH, 0},
    {msg::kDefinesHeading, 6, FK_DEFINE, nullptr, &PluginFileData::pfd_Defines, PDF_FOLDDEFINES, 0},
    {msg::kEnumerationsHeading, 7, FK_ENUMVALUE, nullptr, &PluginFileData::pfd_Enumerations,
     PDF_FOLDENUMS, 0},
    {msg::kAutodocHeading, 13, FK_AUTODOCHEADING, nullptr, &PluginFileData::pfd_AutodocPages, 0,
     FK_AUTODOC},
}};

FunctionList* CategoryList(const QuickLinkCategory& category, HostFile* file) {
  if (category.fileList) return &(file->*category.fileList);
  return file->hf_FileData ? &(file->hf_FileData->*category.dataList) : nullptr;
}

uint32_t FoldBitOf(int32_t number) {
  for (const QuickLinkCategory& category : kQuickLinkCategories) {
    if (category.number == number) return category.foldBit;
  }
  return 0;
}

}  // namespace vendral
