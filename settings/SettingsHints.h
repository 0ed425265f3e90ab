// The hints of the project settings window, shown when the pointer rests
// on a control.
#pragma once

#include "frame/catalog.h"

namespace vendral::msg {

inline constexpr CatString kHintProjectName{
    10300,
    "This is the name of the project. It is used to identify the project on disk and in the Recent "
    "list, amongst others"};
// Adjacent literals are joined with nothing between them, so the space that ends the first piece
// is what keeps "location" and "when" apart. The other split texts here depend on the same
// trailing space.
inline constexpr CatString kHintProjectDir{
    10301,
    "This is the directory that the project will be stored in. It will be the default location "
    "when adding files to the project."};
inline constexpr CatString kHintHeaderDir{
    10302,
    "You may specify the default location for header files here. If blank, then the project base "
    "directory will be used instead."};
// "On the far right" describes the layout made by FieldRow, which adds the chooser button after
// the text field. The hints for the plug-in, the builder and the compiler use the same words, so a
// change to that row's order touches all four.
inline constexpr CatString kHintDebugger{
    10303,
    "You may specify the path and name to the debugger used for this project here. You may also "
    "select the debugger from the file requester by using the gadget on the far right."};
inline constexpr CatString kHintRepository{10304,
                                           "You may specify whether this project should be "
                                           "synchronised with a remote file repository or not."};
inline constexpr CatString kHintVcsPlugin{
    10305,
    "You may specify the synchronisation plugin to use for this project, or you may select it from "
    "a file requester by using the gadget on the far right."};
// Loading and closing are two separate choices: this hint's check box starts from PRJF_REPOUPDATE
// and the next one's from PRJF_REPOCOMMIT, so either can be on without the other.
inline constexpr CatString kHintRepoUpdate{
    10306,
    "This option, when enabled, will launch the synchronisation plugin to check for newer files on "
    "the file repository when the project is loaded."};
inline constexpr CatString kHintRepoCommit{
    10307,
    "This option, when enabled, will launch the synchronisation plugin to check if changed files "
    "need to be uploaded to the repository when the project closes."};
// One hint serves all three entries of the reboot chooser: none, soft and hard. The six line
// breaks belong to the text itself, unlike the other hints, which have none, so rewording it means
// placing the breaks again by hand.
inline constexpr CatString kHintReboot{
    10308,
    "Reboot your computer after successfully building this project.\nYou may cancel the reboot "
    "while the requester is displayed for\n10 seconds, or reboot immediately.\nOnce the requester "
    "closes, the reboot will happen automatically,\nmaking it useful for unattended builds.\nThe "
    "reboot will not occur if you switch to another project, or\nchange to a different screen."};
// The quoted words name another button, whose label is a separate constant, kWBStartupPrefs.
// Renaming that label means changing this sentence too, or the hint sends the user to a button
// that can't be found.
inline constexpr CatString kHintWBStartupAdd{
    10309,
    "You may add this project to the WBStartup system so that the project is reloaded when the "
    "computer reboots. If you need to remove it later, use the \"Open WBStartup Prefs\" editor "
    "button."};
inline constexpr CatString kHintWBStartupPrefs{
    10310, "Open the WBStartup preferences editor to remove any projects you may have added."};
inline constexpr CatString kHintCreateMakefile{
    10311,
    "If the files in the project change, the Makefile can be automatically recreated to recognise "
    "these changes. This option is used to control that creation."};
// Since the text allows options after the name, the field can hold something like "make -k". Its
// content therefore can't be taken for a bare file path.
inline constexpr CatString kHintBuilder{
    10312,
    "You may specify an alternative \"builder\", or select it from a file requester by using the "
    "gadget on the far right. You may also specify any command line options here too."};
// "Listed above" holds because MakePage adds the builder row before the Makefile row. In the same
// way "below" in kHintCreateLog needs the log file row to follow its check box. Keep both orders
// when rows are moved.
inline constexpr CatString kHintMakefile{
    10313,
    "This is the name of the Makefile which is passed to the builder listed above. If automatic "
    "creation is enabled, the new Makefile will be given this name."};
inline constexpr CatString kHintCreateLog{
    10314, "Log the output from the compiler to the file specified below."};
inline constexpr CatString kHintLogFile{
    10315,
    "During the build process, you can optionally log its progress. The log file will be saved "
    "with the name and path you supply here."};
// The text doesn't tell the user the limits. MakePage sets them, from 65536 to 1048576, so they
// can change without touching this hint.
inline constexpr CatString kHintStackSize{
    10316,
    "Some projects may require a larger amount of stack for use by the build process, so you can "
    "adjust the size here."};
// The depth can be set from 0 to 10, a range that MakePage gives to the gadget and this text
// leaves out.
inline constexpr CatString kHintDependDepth{
    10317,
    "During creation of the Makefile, each rule is created with dependent files which are "
    "\"included\" in the source file. This option sets how deep to go (files including files "
    "including files etc.). This option is only available when automatic Makefile creation is "
    "enabled."};
// The check box for this hint starts from the plug-in's own settings, pd_Flags, while its
// neighbours on the page start from the project. The choice is therefore not tied to the project
// shown.
inline constexpr CatString kHintShowCommands{
    10318,
    "This option controls whether the actual command to compile each part of your program is shown "
    "in the Build window or not. This will also effect what is stored if you \"Log\" the build to "
    "a file."};
inline constexpr CatString kHintConfigIncludes{
    10319, "Open an editor where any makefile include files can be added and deleted."};
inline constexpr CatString kHintConfigVariables{
    10320, "Open an editor where any custom makefile variables can be defined."};
inline constexpr CatString kHintConfigRules{
    10321, "Open an editor where any custom makefile rules can be added, configured and deleted."};
inline constexpr CatString kHintCompilerType{
    10322,
    "Please select the type of compiler to use with the Vendral. The native types will have a "
    "preset path which cannot be changed."};
// The last sentence, about automatic Makefile creation, recurs in the hints for the dependency
// depth, the switches, the debugging symbols, their format and the include directories. If that
// rule changes, all six texts change with it.
inline constexpr CatString kHintCompilerField{
    10323,
    "You may specify the name of the actual compiler used for this project, or you may select it "
    "from a file requester by using the gadget on the far right. This option is only available "
    "when automatic Makefile creation is enabled."};
inline constexpr CatString kHintSwitches{
    10324,
    "You may add any compiler specific switches here. Please see the compiler documentation for "
    "further details of these. This option is only available when automatic Makefile creation is "
    "enabled."};
inline constexpr CatString kHintDefaultSwitches{
    10325,
    "You can set the compiler switches to their default values by pressing this button. The actual "
    "switches used will depend on which compiler is selected."};
inline constexpr CatString kHintDebugSymbols{
    10326,
    "Primarily for use with \"gcc\", this option will add the required switches to the compiler "
    "command in the Makefile to allow debugging symbols to be included in the target binary. This "
    "option is only available when automatic Makefile creation is enabled."};
inline constexpr CatString kHintDebugFormat{
    10327,
    "When adding the debugging symbols to the Makefile, you can specify which particular type of "
    "symbols to add here. This option is only available when automatic Makefile creation is "
    "enabled."};
inline constexpr CatString kHintCompilerPaths{
    10328,
    "You may specify directories that the compiler will look into for include files by clicking "
    "here. This option is only available when automatic Makefile creation is enabled."};
inline constexpr CatString kHintReportErrors{
    10329, "Enable/disable the compiler error help in the editor and build windows."};
inline constexpr CatString kHintEditErrors{
    10330,
    "Edit the dictionary of compiler error help strings. This dictionary is used to help explain "
    "what certain compiler errors may be caused by."};
// Because the topmost item is the default, the order of the list has a meaning. Moving the second
// target up by one makes it the default, so the two arrow buttons do more than tidy the view.
inline constexpr CatString kHintTargetList{
    10331, "This is the list of targets to be built. The default target is the topmost item."};
inline constexpr CatString kHintTargetNew{10332, "Add a new target to the list."};
inline constexpr CatString kHintTargetEdit{10333, "Edit the selected target."};
inline constexpr CatString kHintTargetDelete{10334, "Delete the selected target."};
inline constexpr CatString kHintTargetUp{10335, "Move the selected target up in the list."};
inline constexpr CatString kHintTargetDown{10336, "Move the selected target down in the list."};
inline constexpr CatString kHintBookmark{
    10337,
    "This string, when used in source files, specifies the start of a \"Bookmark\" which will then "
    "be shown in the \"Quick-Link\" window."};
// The first of nine folding hints, which run in the same order as kFoldFlags in SettingsPages.cpp.
// The switch hint, for example, is at index 5 there and has the number 10338 + 5 = 10343. The code
// pairs them by their place in the table, though, and not by number.
inline constexpr CatString kHintFoldFunctions{
    10338,
    "This option controls the display of functions in the \"Quick-Link\" window. They can be "
    "displayed as \"folded\" by default with this option."};
inline constexpr CatString kHintFoldBookmarks{
    10339,
    "This option controls the display of bookmarks in the \"Quick-Link\" window. They can be "
    "displayed as \"folded\" by default with this option."};
inline constexpr CatString kHintFoldClasses{
    10340,
    "This option controls the display of Classes in the \"Quick-Link\" window. They can be "
    "displayed as \"folded\" by default with this option."};
inline constexpr CatString kHintFoldStructures{
    10341,
    "This option controls the display of structures in the \"Quick-Link\" window. They can be "
    "displayed as \"folded\" by default with this option."};
inline constexpr CatString kHintFoldUnions{
    10342,
    "This option controls the display of unions in the \"Quick-Link\" window. They can be "
    "displayed as \"folded\" by default with this option."};
inline constexpr CatString kHintFoldSwitch{
    10343,
    "This option controls the display of Switch/Case blocks in the \"Quick-Link\" window. They can "
    "be displayed as \"folded\" by default with this option."};
inline constexpr CatString kHintFoldDefines{
    10344,
    "This option controls the display of defines in the \"Quick-Link\" window. They can be "
    "displayed as \"folded\" by default with this option."};
inline constexpr CatString kHintFoldEnums{
    10345,
    "This option controls the display of enumerations in the \"Quick-Link\" window. They can be "
    "displayed as \"folded\" by default with this option."};
inline constexpr CatString kHintFoldTypedefs{
    10346,
    "This option controls the display of typedefs in the \"Quick-Link\" window. They can be "
    "displayed as \"folded\" by default with this option."};
inline constexpr CatString kHintIndentList{
    10347,
    "This list contains rules specifying an indentation should be inserted after any of these are "
    "encountered."};
inline constexpr CatString kHintOutdentList{
    10348,
    "This list contains rules specifying an indentation should be removed after any of these are "
    "encountered."};
// There are two ways to choose from, spaces or a tab, and they are kept as the single flag
// PDF_TABINDENT.
inline constexpr CatString kHintIndentUsing{
    10349, "When an indentation takes place, this option specifies how it should be done."};
// Shown in the full window alone, as the reduced one has no tab width gadget. The width is kept
// with the project, and the gadget takes 1 to 32 columns.
inline constexpr CatString kHintTabWidth{
    10350,
    "When inserting a tabulation, this option specifies how wide, in columns, it should be."};
inline constexpr CatString kHintAddIndent{
    10351, "You may add a rule to the \"Add Indent\" list by clicking here."};
inline constexpr CatString kHintAddOutdent{
    10352, "You may add a rule to the \"Remove Indent\" list by clicking here."};
// One button serves both the indent and the outdent list, which is why the text says "either list"
// and there is no second hint for the other one.
inline constexpr CatString kHintRemoveRule{
    10353, "You may permanently remove the currently selected rule in either list."};
// This string and the one in kHintEndFold work as a pair, one opening the block and the other
// closing it, so the two texts are worded alike and should be changed together.
inline constexpr CatString kHintStartFold{
    10354,
    "When this string is encountered in the code, it will mark the start of a block that can be "
    "folded (hidden from view)."};
inline constexpr CatString kHintEndFold{
    10355,
    "When this string is encountered in the code, it will mark the end of a block that can be "
    "folded (hidden from view)."};
inline constexpr CatString kHintEditConstructs{
    10356,
    "Edit code \"Constructs\" which are small blocks of code that can be inserted into the source "
    "by selecting its name from the Editor Popup menu."};
inline constexpr CatString kHintHelpAsYouType{
    10357, "This option controls the AutoComplete window which prompts you as you type."};
inline constexpr CatString kHintCaseSensitive{
    10358,
    "This option specifies how accurate the AutoComplete window should be trying to match what you "
    "are typing."};
inline constexpr CatString kHintPrototypes{
    10359,
    "When displaying functions in the AutoComplete window, this option controls whether the whole "
    "function prototype should be shown or just the function name."};
inline constexpr CatString kHintLibInterface{
    10360,
    "When displaying system functions in the AutoComplete window, this option controls whether the "
    "functions interface should also be shown or not."};
// Shares one button with kHintDictRebuild. HelpPage picks one of the two when it builds the page,
// depending on whether the dictionary exists, and picks the label by the same test so that both
// agree.
inline constexpr CatString kHintDictCreate{
    10361, "You may create a new dictionary for the current project type by clicking here."};
inline constexpr CatString kHintDictRebuild{
    10362,
    "You may rebuild the current project dictionary by clicking here. This may be required if some "
    "of the files used to create the dictionary have changed."};
// Belongs to the list as a whole. The list is read-only, and additions go through the separate
// button that shows kHintLextraAdd.
inline constexpr CatString kHintLextras{10363,
                                        "Any \"lextras\" you may have installed are shown here."};
inline constexpr CatString kHintLextraAdd{
    10364, "You may merge a small dictionary add-on called a \"Lextra\" by clicking here."};

}  // namespace vendral::msg
