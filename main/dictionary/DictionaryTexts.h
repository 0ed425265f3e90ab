// The dictionary's texts: catalog strings, and the fixed texts of the
// interface parser's issue report.
#pragma once

#include <cstdint>
#include <string>

#include "frame/catalog.h"

namespace vendral {

namespace msg {
// A bar parts the buttons and an underscore marks the shortcut key. AskKind takes a return value
// of 1 as OK.
inline constexpr CatString kOkCancelButtons{1115, "_OK|_Cancel"};
// The four options underline f, s, d and e, so no two share a shortcut key.
inline constexpr CatString kAddOsFunctions{5402, "Add OS _functions to syntax file"};
inline constexpr CatString kIncludeStructures{5403, "Include system _structures"};
inline constexpr CatString kIncludeDefines{5404, "Include system _defines"};
inline constexpr CatString kIncludeEnumerations{5405, "Include system _enumerations"};
inline constexpr CatString kBuildOptionsText{
    5400,
    "Select which options you want when creating the dictionary.\n\nAny changes made to the "
    "dictionary will be lost, and any\n\"Lextras\" you may have installed will need to be "
    "installed again."};
inline constexpr CatString kRebuildingText{
    5301,
    "Rebuilding the dictionary can take quite a while.\n\nPlease be patient while this takes "
    "place."};
inline constexpr CatString kSavingText{5302, "\nSaving dictionary to disk, please wait\n"};
inline constexpr CatString kAddingLextraText{
    5303,
    "Adding the \"Lextra\" package can take quite a while.\n\nPlease be patient while this "
    "takes place."};
inline constexpr CatString kBuildIssuesText{
    5305,
    "\nThe following issues where encountered while building the dictionary.\n\nThese problems "
    "are not fatal, but may result in the dictionary not\nbeing a complete resource due to "
    "missing information as below:\n"};
inline constexpr CatString kInstallSdk{
    5307, "You need to install the AmigaOS 4.1 SDK\nbefore trying to build the dictionary"};
inline constexpr CatString kLoadingText{5308,
                                        "\nCorvane is loading the dictionary\nfor this type of "
                                        "project or file.\n\nThis may take a few moments...\n"};
// Takes a long and then a string, in that order. A changed text must keep both placeholders as
// they are, or the arguments no longer match.
inline constexpr CatString kCorrupted{
    5311, "The dictionary for this project appears\nto be corrupted - line %ld:%s"};
// Also used as the second half of a button text: the entry editor joins it with a bar behind its
// delete label, so it must not contain a bar itself.
inline constexpr CatString kCancelButton{9002, "_Cancel"};
// Both words start with C, so the shortcuts sit on the second letter, o and a.
inline constexpr CatString kContinueCancelButtons{9006, "C_ontinue|C_ancel"};
// A format with one string argument; a percent sign added to the text would have to be doubled.
inline constexpr CatString kParsingFile{9023, "Parsing file: %s"};
inline constexpr CatString kCountingFiles{9024, "Counting files..."};
inline constexpr CatString kAddingLextra{9025, "Adding lextra..."};
// The issue report's column titles.
inline constexpr CatString kIssueColumn{5312, "Issue"};
inline constexpr CatString kIssueFileColumn{5313, "File"};
// Also the label of the line number field in the entry editor, so a new wording has to suit both
// places.
inline constexpr CatString kIssueLineColumn{5314, "Line"};
inline constexpr CatString kIssueListHint{
    5315, "Click a column title to sort the issues by it; again to turn the order round."};
}  // namespace msg

// Titles of the dictionary's windows and requesters.
inline constexpr const char* kCorvaneTitle = "Corvane";

// The XML library's error codes 1 to 16 as the user reads them.
const char* XmlErrorText(int32_t code);

// printf into a new text.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace vendral
