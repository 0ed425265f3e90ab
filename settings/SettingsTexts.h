// The texts of the project settings window and its actions, with their
// catalog numbers and built-in English forms.
#pragma once

#include "frame/catalog.h"

namespace vendral::msg {

// Window, tab bar, bottom row.
inline constexpr CatString kSettingsTitle{10100, "Vendral Project Information"};
// The digit after the underscore is the page's shortcut key and belongs to the page, not to its
// position among the tabs. The reduced window shows only "_5 Environment" and "_6 Help", still
// with 5 and 6. The numbers 10100 to 10109 are all taken by this block, so a further frame text
// needs a number from elsewhere.
inline constexpr CatString kPageGeneral{10101, "_1 General"};
inline constexpr CatString kPageMake{10102, "_2 Make"};
inline constexpr CatString kPageCompiler{10103, "_3 Compiler"};
inline constexpr CatString kPageTargets{10104, "_4 Targets"};
inline constexpr CatString kPageEnvironment{10105, "_5 Environment"};
inline constexpr CatString kPageHelp{10106, "_6 Help"};
// The line breaks at both ends and in the middle are part of the text shown. The discard test
// looks for the words "The project settings have changed" in the script's output, so changing them
// means changing that test as well.
inline constexpr CatString kSaveQuestion{
    10107, "\nThe project settings have changed and will be lost\nSave project?\n"};
// Both buttons share one string, parted by the bar. Requesters on this platform answer 1 for the
// leftmost button, counting up, and 0 for the last, so saving is 1 and discarding 0. A translation
// that swapped the two would swap their effect; the tests discard with "answer 0".
inline constexpr CatString kSaveButtons{10108, "_Save|_Discard changes;"};
inline constexpr CatString kUntitled{10109, "Untitled"};

// Groups.
inline constexpr CatString kGroupGeneral{10110, "General Settings"};
// Each group title has a number of its own even where its English equals another text, as
// "Dictionary" and "Lextras" do with kNameDictionary and kNameLextras, so a catalog can translate
// them apart. The numbers 10124 to 10129 are free before page 1 begins.
inline constexpr CatString kGroupSync{10111, "Synchronisation Settings"};
inline constexpr CatString kGroupReboot{10112, "Reboot Settings"};
inline constexpr CatString kGroupMake{10113, "Settings"};
inline constexpr CatString kGroupMakefileContent{10114, "Makefile Content"};
inline constexpr CatString kGroupCompiler{10115, "Compiler Settings"};
inline constexpr CatString kGroupErrors{10116, "Error Reporting"};
inline constexpr CatString kGroupTargets{10117, "Target Settings"};
inline constexpr CatString kGroupQuickLink{10118, "\"Quick-Link\" window"};
inline constexpr CatString kGroupIndent{10119, "Auto-Indentation"};
inline constexpr CatString kGroupCode{10120, "Code"};
inline constexpr CatString kGroupHelpAsYouType{10121, "\"Help as you Type\""};
inline constexpr CatString kGroupDictionary{10122, "Dictionary"};
inline constexpr CatString kGroupLextras{10123, "Lextras"};

// Page 1.
inline constexpr CatString kProjectName{10130, "_Project name:"};
// The shortcut letters on this page are P, D, H, G, R, N, L, B and W, each used once. A new label
// here should avoid them, and also K, which the window's "O_K" button takes, and the digits of the
// tabs.
inline constexpr CatString kProjectDir{10131, "Project Base _Directory:"};
inline constexpr CatString kHeaderDir{10132, "_Header Files Directory:"};
inline constexpr CatString kDebugger{10133, "Debu_gger name:"};
// The synchronise plugin's name field stays disabled until this box is ticked.
// RepositorySettingsWrittenAtOnce first types into the field without the tick and expects the
// script to report it disabled.
inline constexpr CatString kRepository{10134, "This project uses a file _repository"};
inline constexpr CatString kVcsPlugin{10135, "Synchronise plugin _name:"};
inline constexpr CatString kRepoUpdate{10136, "Check for repository update after _loading"};
inline constexpr CatString kRepoCommit{10137, "Check for repository commit when closing"};
inline constexpr CatString kReboot{10138, "Re_boot after build."};
inline constexpr CatString kRebootNone{10139, "None"};
inline constexpr CatString kRebootSoft{10140, "Soft"};
inline constexpr CatString kRebootHard{10141, "Hard"};
// Pressing this acts at once on the program's icon and leaves the window unchanged, so there is
// nothing to save or discard afterwards.
inline constexpr CatString kWBStartupAdd{10142, "Add to _WBStartup"};
inline constexpr CatString kWBStartupPrefs{10143, "Open WBStartup Prefs..."};

// Page 2.
inline constexpr CatString kCreateMakefile{10150, "C_reate Makefile:"};
// The script tests find controls by the built-in English text with its underscore, as in type
// "_Builder name:". Rewording a label or moving its shortcut therefore breaks scripts that name
// it, even though the number stays the same.
inline constexpr CatString kBuilder{10151, "_Builder name:"};
inline constexpr CatString kMakefile{10152, "_Makefile name:"};
inline constexpr CatString kCreateLog{10153, "Create Build _log file"};
inline constexpr CatString kLogFile{10154, "Build log _file"};
inline constexpr CatString kStackSize{10155, "_Stack size"};
inline constexpr CatString kDependDepth{10156, "_Dependency depth"};
inline constexpr CatString kShowCommands{10157, "Show compiler _commands"};
inline constexpr CatString kConfigIncludes{10158, "Configure _Includes..."};
inline constexpr CatString kConfigVariables{10159, "Configure _Variables..."};
inline constexpr CatString kConfigRules{10160, "Configure R_ules..."};

// Page 3.
inline constexpr CatString kCompilerName{10170, "_Compiler name:"};
inline constexpr CatString kSwitches{10171, "Compiler s_witches:"};
// This label is a bare sign without a shortcut. The button puts the default switches of the chosen
// compiler type into the switches field: kGccDefaultSwitches for "Native GCC" and an empty text
// for the other two types.
inline constexpr CatString kDefaultSwitches{10172, "<"};
inline constexpr CatString kDebugSymbols{10173, "Include _Debug symbols"};
inline constexpr CatString kFormatStabs{10174, "\"stabs\" formatted symbols (recommended)"};
inline constexpr CatString kFormatDwarf{10175, "\"dwarf2\" formatted symbols"};
inline constexpr CatString kFormatGdb{10176, "Full \"GDB\" capable debug symbols"};
// This button opens the directory-list editor, whose window is titled by kPathsTitle: the same
// words without the shortcut mark.
inline constexpr CatString kCompilerPaths{10177, "Compiler _Paths"};
inline constexpr CatString kReportErrors{10178, "Enable Error _Reporting"};
// The numbers of page 3 end here at 10179 and page 4 starts at 10180, so another text for page 3
// cannot follow on in sequence.
inline constexpr CatString kEditErrors{10179, "Edit dictionary of _Errors..."};

// Page 4.
inline constexpr CatString kTargetNew{10180, "_New"};
inline constexpr CatString kTargetEdit{10181, "_Edit..."};
inline constexpr CatString kTargetDelete{10182, "_Delete"};

// Page 5.
inline constexpr CatString kBookmark{10190, "_Identify \"Bookmarks\" by this string"};
// The texts from here to kFoldTypedefs label the nine fold boxes. A tenth would also need
// kFoldCount, the distance to GID_FOLD_LAST and the table kFoldFlags to grow, since the boxes are
// addressed as one run of ids.
inline constexpr CatString kFoldFunctions{10191, "Fold _functions"};
inline constexpr CatString kFoldBookmarks{10192, "Fold _bookmarks"};
inline constexpr CatString kFoldClasses{10193, "Fold _Classes"};
inline constexpr CatString kFoldStructures{10194, "Fold _structures"};
inline constexpr CatString kFoldUnions{10195, "Fold _unions"};
inline constexpr CatString kFoldSwitch{10196, "Fold S_witch/Case"};
inline constexpr CatString kFoldDefines{10197, "Fold _Defines"};
inline constexpr CatString kFoldEnums{10198, "Fold _Enumerations"};
inline constexpr CatString kFoldTypedefs{10199, "Fold Typedefs"};
inline constexpr CatString kIndentList{10200, "Add an indent after these"};
inline constexpr CatString kOutdentList{10201, "Remove an indent after these"};
inline constexpr CatString kIndentUsing{10202, "Indent using"};
inline constexpr CatString kIndentSpaces{10203, "spaces"};
inline constexpr CatString kIndentTab{10204, "a tab"};
inline constexpr CatString kTabWidth{10205, "_Tab Width"};
inline constexpr CatString kAddIndent{10206, "Add _Indent"};
inline constexpr CatString kAddOutdent{10207, "Add _Outdent"};
inline constexpr CatString kRemoveRule{10208, "_Remove"};
inline constexpr CatString kStartFold{10209, "St_art Folding label"};
inline constexpr CatString kEndFold{10210, "End Foldin_g label"};
inline constexpr CatString kEditConstructs{10211, "Edit Co_nstructs..."};
inline constexpr CatString kIndentQuestion{
    10212, "Enter a string or character after which\nan indentation will be added automatically."};
inline constexpr CatString kOutdentQuestion{
    10213,
    "Enter a string or character after which\nan indentation will be removed automatically."};
// The order carries meaning as in kSaveButtons: accepting is 1 and cancelling, as the last button,
// is 0.
inline constexpr CatString kStringButtons{10214, "_OK|_Cancel"};

// Page 6.
inline constexpr CatString kHelpAsYouType{10220, "Enable \"_Help as you Type\""};
inline constexpr CatString kCaseSensitive{10221, "Case-_sensitive"};
inline constexpr CatString kPrototypes{10222, "Show function _prototypes"};
inline constexpr CatString kLibInterface{10223, "Include library _interface"};
// Shown while no dictionary is loaded, which LextrasOfTheLoadedDictionary checks on the help page.
inline constexpr CatString kDictCreate{10224, "_Create"};
inline constexpr CatString kDictRebuild{10225, "_Rebuild"};
inline constexpr CatString kLextraName{10226, "Name"};
inline constexpr CatString kLextraInstalled{10227, "Installed on"};
// Two dots here, but three in kPathsAdd. A script has to give the label exactly, so the two are
// not interchangeable.
inline constexpr CatString kLextraAdd{10228, "_Add.."};
// The place of %s takes the path from the third column of a Lextras row, for example
// Work:lextras/mui.lextra. A translation must keep exactly one %s, because the argument is a
// string and nothing else is passed for it.
inline constexpr CatString kLextraHint{10229, "This \"Lextra\" was installed from\n%s"};

// Requester titles of the actions.
inline constexpr CatString kSelectDirectory{10240, "Select directory:"};
inline constexpr CatString kSelectExecutable{10241, "Select executable:"};
inline constexpr CatString kSelectMakefile{10242, "Select makefile:"};
inline constexpr CatString kSelectLogPath{10243, "Select build log path:"};
inline constexpr CatString kSelectSyncPlugin{10244, "Select Synchronising plugin:"};
inline constexpr CatString kSelectLextra{10245, "Select Lextra:"};
inline constexpr CatString kSelectPathToAdd{10246, "Select path to add:"};

// The directory-list editor.
inline constexpr CatString kPathsTitle{10250, "Compiler Paths"};
inline constexpr CatString kPathsAdd{10251, "_Add..."};
inline constexpr CatString kPathsRemove{10252, "_Remove"};
// Adjacent literals are joined with nothing between them, so every piece but the last must end in
// a space, here and in the hints below.
inline constexpr CatString kPathsListHint{
    10253,
    "The currently defined directories used as compiler paths. These will be added to the "
    "Makefile with the -I switch."};
inline constexpr CatString kPathsAddHint{
    10254,
    "You may add a directory to the list from the resulting file requester by clicking here."};
inline constexpr CatString kPathsRemoveHint{
    10255, "Once a directory is selected from the list, you may remove it by clicking here."};
// Priority follows from how compilers treat -I: the first directory that holds a header wins. With
// Work:a above Work:b, a header present in both is taken from Work:a.
inline constexpr CatString kPathsUpHint{10256,
                                        "Once a directory is selected from the list, you may move "
                                        "it up to increase the priority of it by clicking here."};
inline constexpr CatString kPathsDownHint{10257,
                                          "Once a directory is selected from the list, you may "
                                          "move it down to decrease the priority of it by "
                                          "clicking here."};

// Names of controls without a label (for scripts and screen readers).
inline constexpr CatString kNameChooseDirectory{10260, "Choose project directory"};
// These names are never drawn as labels, but scripts depend on them just as much: the tests use
// "Compiler command" to type into the compiler field and "Targets" to select a row.
inline constexpr CatString kNameChooseHeaderDir{10261, "Choose header directory"};
inline constexpr CatString kNameChooseDebugger{10262, "Choose debugger"};
inline constexpr CatString kNameChooseVcsPlugin{10263, "Choose synchronise plugin"};
inline constexpr CatString kNameChooseBuilder{10264, "Choose builder"};
inline constexpr CatString kNameChooseMakefile{10265, "Choose Makefile"};
inline constexpr CatString kNameChooseLogFile{10266, "Choose build log file"};
inline constexpr CatString kNameChooseCompiler{10267, "Choose compiler"};
inline constexpr CatString kNameCompilerType{10268, "Compiler type"};
inline constexpr CatString kNameCompilerField{10269, "Compiler command"};
inline constexpr CatString kNameDebugFormat{10270, "Debug format"};
inline constexpr CatString kNameTargetList{10271, "Targets"};
inline constexpr CatString kNameUp{10272, "Up"};
inline constexpr CatString kNameDown{10273, "Down"};
inline constexpr CatString kNameDictionary{10274, "Dictionary"};
inline constexpr CatString kNameLextras{10275, "Lextras"};
inline constexpr CatString kNamePathList{10276, "Paths"};

}  // namespace vendral::msg
