// The editor tools' texts: menu labels, requesters and the notes written
// into generated headers.
#pragma once

#include "frame/catalog.h"

namespace vendral::msg {

// Editor context menu.
inline constexpr CatString kGuardsItem{11006, "\"Include\" guards"};
// The numbers do not follow the order of the lines. A number ties a text to its catalog entry, so
// it has to stay with its text when lines are moved.
inline constexpr CatString kBookmarkItem{8002, "Bookmark..."};
inline constexpr CatString kAutodocItem{8001, "Autodoc page"};
inline constexpr CatString kDateItem{8003, "Date in $VER: format"};
inline constexpr CatString kStructureItem{8000, "Go to structure definition"};
inline constexpr CatString kIncludeItem{10000, "Jump to Include file"};
inline constexpr CatString kSvnUpdateItem{10001, "SVN Update..."};
inline constexpr CatString kSvnCommitItem{10002, "SVN Commit..."};
inline constexpr CatString kPrototypesItem{10003, "Generate prototype header file"};
inline constexpr CatString kPreprocessItem{11005, "View preprocessed source..."};
inline constexpr CatString kConstructsItem{8004, "Edit constructs..."};

inline constexpr CatString kBookmarkBody{8006, "Please enter the name for this bookmark below"};
// "|" separates the buttons and "_" precedes the shortcut letter. Insert, at the left, answers 1;
// Cancel, as the last button, answers 0.
inline constexpr CatString kBookmarkButtons{8005, "_Insert|_Cancel"};
inline constexpr CatString kIncludeNotFound{9027, "The included file could not be located."};
// A plain string without a catalog number, so it goes to the requester directly and not through
// GetString.
inline constexpr const char* kCorvaneTitle = "Corvane";  // the IDE's name, not translated

// Project-file node menu.
inline constexpr CatString kScanLoadItem{11003, "    Scan file for \"Quick-Link\"s when loading"};
// The four leading blanks belong to the label, here as in kScanLoadItem and kIgnoredItem; a
// translation has to bring its own.
inline constexpr CatString kScanChangeItem{11004, "    Scan file for \"Quick-Link\"s upon changes"};
inline constexpr CatString kSwitchesItem{11000, "Custom compile switches..."};
inline constexpr CatString kIgnoredItem{11001, "    Ignored in Makefile"};
// The adjacent literals join into one text; a comma between them would make a further initializer.
inline constexpr CatString kSwitchesBody{
    9018,
    "Please enter the custom compiler switches for this file.\n Clear the switches below to "
    "reset to default."};
inline constexpr CatString kOkCancelButtons{1115, "_OK|_Cancel"};

// File states, as hint lines.
inline constexpr CatString kIgnoredHint{13000, "This file is ignored in the \"makefile\"."};
inline constexpr CatString kSwitchesHint{13001, "This file has custom compile flags."};
inline constexpr CatString kReadOnlyHint{13002,
                                         "This file is write-protected and cannot be changed."};
inline constexpr CatString kNoLoadScanHint{
    13003, "This file is not scanned for Quick-Links when loading the project."};
inline constexpr CatString kNoChangeScanHint{
    13004, "This file is not scanned for Quick-Links when changes happen."};

// Questions about files.
inline constexpr CatString kRunQuestion{
    9028, "The selected file appears to be executable.\nDo you want to run it now?"};
inline constexpr CatString kRunButtons{9029, "_Run|_Cancel"};
// The single %s takes the text shown on a line of its own. A translation has to keep exactly one,
// or the argument no longer fits the format.
inline constexpr CatString kSpellQuestion{
    9030,
    "Spell checking \"Include\" or \"Source\" files, such as:\n%s\nmay result in a lot of "
    "erroneous words.\nIt is not advisable to spell-check entire documents of this type.\n\n"
    "How would you like to proceed?"};
// Continue and Cancel share their first letter, so the shortcuts are "o" and "a". The answers are
// 1 for Continue, 2 for Ignore Type and 0 for Cancel.
inline constexpr CatString kSpellButtons{9033, "C_ontinue|_Ignore Type|C_ancel"};

// Build menu.
inline constexpr CatString kMakeMenu{14000, "Make"};
inline constexpr CatString kFormattingItem{14001, "Source Code Formatting..."};

// Prototype headers.
inline constexpr CatString kOverwriteQuestion{
    9032,
    "\nCreating the prototype file as %s \n\x1b"
    "cwould overwrite an existing file, which is probably not what you want.\n\nSave anyway?"};
// This note and the next are copied into PrototypeHeaderInput, so they end up with the generated
// header's text and not in a requester.
inline constexpr CatString kIncludeNote{10005, "You may need to add some include files here"};
inline constexpr CatString kStaticNote{
    10004, "\"static\" functions are ignored here as they cannot be global"};

}  // namespace vendral::msg

// The host's own texts.
namespace vendral::hostmsg {

// These numbers are looked up with GetHostString, not GetString, so they are separate from those
// in msg.
inline constexpr CatString kRequestTitle{9000, "Request"};
inline constexpr CatString kOk{9001, "O_K"};
// Same English text as kRequestTitle under another number; the two entries can be translated
// differently.
inline constexpr CatString kProtoRequestTitle{21000, "Request"};
// ConfirmHeaderPath takes answer 0 as consent, which is Yes only while it stands last. Swapping
// the buttons would turn the question round.
inline constexpr CatString kNoYesButtons{1116, "_No|_Yes"};
inline constexpr CatString kSaveAsTitle{6004, "Save file as:"};
inline constexpr CatString kBuildMenu{45023, "Build"};
// Make submenu: the first character is the shortcut (NUL for none), the
// label starts at the third.
inline constexpr CatString kMakeChanged{45024, "D\0Changed only"};
// With NUL as its first character this looks empty to strlen, so the label has to be read from
// offset 2. A label beginning with a digit from 0 to 7 would be swallowed by the "\0" before it.
inline constexpr CatString kMakeAll{45025, "\0\0All (forced)"};
inline constexpr CatString kMakeClean{45026, "\0\0Clean"};
inline constexpr CatString kMakeOptions{45027, "T\0With options..."};
inline constexpr CatString kEditScript{45028, "M\0Edit build script"};
inline constexpr CatString kRemakeScript{45037, "\0\0Remake Build script"};

}  // namespace vendral::hostmsg
