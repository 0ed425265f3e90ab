// The dictionary editor's texts.
#pragma once

#include "frame/catalog.h"

namespace vendral::msg {

inline constexpr CatString kEditorTitle{34000, "Dictionary Editor"};
inline constexpr CatString kEntryName{5000, "Name"};
inline constexpr CatString kFunctionNameText{
    5001,
    "This is the string that is checked against for a match, and should be the function name."};
inline constexpr CatString kStructureNameText{
    5002,
    "This is the string that is checked against for a match, and should be the structure name."};
inline constexpr CatString kEntryResult{5100, "Result"};
inline constexpr CatString kResultText{
    5101, "If the entry describes a function, this string contains what the function returns."};
inline constexpr CatString kEntryPrototype{5102, "Prototype"};
inline constexpr CatString kPrototypeText{5103,
                                          "This string should describe the function prototype."};
inline constexpr CatString kEntryInterface{5104, "Interface"};
inline constexpr CatString kInterfaceText{
    5105, "This string is used to hold the name of the interface the function belongs in."};
inline constexpr CatString kEntryHelpText{5106, "Help Text"};
inline constexpr CatString kHelpTextText{
    5107,
    "This is the text that is shown in the help window for this entry. For functions, this is "
    "usually the correct\nsection of the autodoc."};
inline constexpr CatString kSystemFunction{5108, "A system _function"};
inline constexpr CatString kSystemStructure{5109, "A system _structure"};
inline constexpr CatString kChooseEntryKind{
    5110, "Choose below which type of entry you\nwant to add to the dictionary."};
inline constexpr CatString kEntryIncludeFile{5200, "Include File"};
inline constexpr CatString kIncludeFileText{
    5201,
    "This should be the name of the include file and the line in which this structure is "
    "defined in, if any"};
inline constexpr CatString kEntryFields{5202, "Structure Fields"};
inline constexpr CatString kFieldsText{
    5203, "This is a list of all the structure fields and their definitions, in order"};
inline constexpr CatString kDeleteFieldQuestion{
    5310, "Are you sure you want to\ndelete this structure field?"};
inline constexpr CatString kEditorNew{9003, "_New"};
inline constexpr CatString kEditorDelete{9005, "_Delete"};
inline constexpr CatString kEditorSave{9026, "_Save"};

}  // namespace vendral::msg
