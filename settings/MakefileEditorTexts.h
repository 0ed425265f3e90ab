// The texts of the Makefile content editors: the rules, includes and
// variables windows, the rule editor and the variable editor.
#pragma once

#include "frame/catalog.h"

namespace vendral::msg {

// The rules window.
inline constexpr CatString kRulesTitle{1500, "Configure makefile rules"};
// Goes into kind.frame of RulesKind. The rules have no text for the list's own hint, and RulesKind
// passes null there, unlike the other two windows.
inline constexpr CatString kRulesFrame{1501, "Custom Rules"};
inline constexpr CatString kRulesNewHint{1520, "Create a new item to add to this list."};
inline constexpr CatString kRulesEditHint{1521, "Edit the currently selected item in the list."};
inline constexpr CatString kRulesDeleteHint{1522,
                                            "Delete the currently selected item in the list."};
inline constexpr CatString kRulesUpHint{1523, "Move the currently selected item up in the list."};
inline constexpr CatString kRulesDownHint{1524,
                                          "Move the currently selected item down in the list."};
// Only RulesKind sets run and runRow, so the includes and variables windows have no counterpart to
// this text.
inline constexpr CatString kRulesRun{1525, "_Run"};
inline constexpr CatString kRulesRunHint{1526, "Run the selected Rule from the shell."};
// The numbers do not follow the order of the lines: 1515 comes after 1526 here. None occurs twice
// in this header, and a new text needs a free one. The line break is part of the text, and
// DiscardQuestionAfterADelete looks for "makefile" and "rules" on either side of it.
inline constexpr CatString kRulesDiscard{1515,
                                         "You have made changes to the makefile\nrules which will "
                                         "be lost if you cancel.\n\nDiscard changes?"};

// The includes window.
inline constexpr CatString kIncludesTitle{1600, "Configure makefile includes"};
inline constexpr CatString kIncludesFrame{1601, "Custom Includes"};
// IncludesKind stores the address of this constant, which stays valid because an inline constexpr
// variable lives as long as the program.
inline constexpr CatString kIncludesListHint{
    1610, "This list contains the files you want included in the makefile."};
inline constexpr CatString kIncludesNewHint{1611, "Add a new file to be included in the makefile."};
inline constexpr CatString kIncludesEditHint{1612,
                                             "Edit the name (and path) of the selected file."};
inline constexpr CatString kIncludesDeleteHint{
    1613, "Delete the selected file from the list of included files."};
inline constexpr CatString kIncludesUpHint{1614, "Move the selected file up in the list."};
inline constexpr CatString kIncludesDownHint{1615, "Move the selected file down in the list."};
inline constexpr CatString kIncludesDiscard{1604,
                                            "You have made changes to the makefile\nincludes which "
                                            "will be lost if you cancel.\n\nDiscard changes?"};
// AskFile shows it for a new include and for an edited one alike, so the wording has to fit both.
inline constexpr CatString kSelectInclude{1605, "Select file to include:"};

// The variables window.
inline constexpr CatString kVariablesTitle{1650, "Configure makefile variables"};
inline constexpr CatString kVariablesFrame{1651, "Custom Variables"};
// Handed over by address too, like the hint of the includes list.
inline constexpr CatString kVariablesListHint{
    1660, "This list contains any custom variables to be defined in the makefile."};
inline constexpr CatString kVariablesNewHint{
    1661, "Configure a new variable to be defined in the makefile."};
inline constexpr CatString kVariablesEditHint{1662,
                                              "Edit the selected variables name and/or contents."};
inline constexpr CatString kVariablesDeleteHint{1663,
                                                "Delete the selected variable from the list."};
inline constexpr CatString kVariablesUpHint{1664, "Move the selected variable up in the list."};
inline constexpr CatString kVariablesDownHint{1665, "Move the selected variable down in the list."};
inline constexpr CatString kVariablesDiscard{
    1666,
    "You have made changes to the makefile\nvariables "
    "which will be lost if you cancel.\n\nDiscard changes?"};
// This is data and not a label: it becomes the first column of a new variables row and so the name
// the user starts from. NewVariableStartsNamedAndActive expects exactly this spelling.
inline constexpr CatString kNewVariableName{1667, "Unamed_new_variable"};

// Shared by the list windows.
inline constexpr CatString kListNew{1530, "_New"};
inline constexpr CatString kListEdit{1531, "_Edit"};
inline constexpr CatString kListDelete{1532, "_Delete"};
// The bar separates the two answers to the discard questions. "_OK" throws the changes away, and
// "_Cancel" returns to the window with the edited rows still in place.
inline constexpr CatString kDiscardButtons{1533, "_OK|_Cancel"};
// The name under which the test scripts select a row, as in "select List 1".
inline constexpr CatString kNameContentList{1534, "List"};

// The rule editor.
inline constexpr CatString kRuleTitle{1502, "Edit custom rule"};
inline constexpr CatString kRuleName{1503, "Rule Name"};
inline constexpr CatString kRulePhony{1504, "_Phony"};
inline constexpr CatString kRuleDependencies{1505, "Dependencies"};
inline constexpr CatString kRuleCommands{1506, "Commands"};
// The answer becomes one row as it stands, so typing "prog" gives the dependency "prog".
inline constexpr CatString kRuleDependencyQuestion{
    1512,
    "Please enter a dependency for this rule.\n\nDependencies are usually files which, when\n"
    "changed, force this rule to be executed by the compiler."};
// The order named here is that of the rows in cr_Commands, which is why moving a command counts as
// a change of the rule.
inline constexpr CatString kRuleCommandQuestion{
    1513,
    "Please enter a command to be added to this rule.\n\nThe listed commands will be run in the "
    "order from\ntop to bottom when this rule is executed."};
// The choice ends up in cr_When; picking "After building any targets" stores CRW_AFTER, so the
// texts and the values have to stay paired.
inline constexpr CatString kRuleWhen{1516, "Execute this rule:"};
inline constexpr CatString kRuleBefore{1517, "Before building any targets"};
inline constexpr CatString kRuleAfter{1518, "After building any targets"};
inline constexpr CatString kRuleManual{1519, "Manually only"};
inline constexpr CatString kRuleNameHint{
    1540, "Enter the target of the rule which will be displayed in the BuildOptions menu."};
// The file button is off while the rule is phony, as NewRuleTakesEveryField checks.
inline constexpr CatString kRuleFileHint{
    1541,
    "You can select a file from the file requester which will become the target of this rule."};
inline constexpr CatString kRulePhonyHint{
    1542,
    "Specify whether the target of this rule actually points to a disk bound file, or whether is "
    "is a \"phony\" rule."};
inline constexpr CatString kRuleDependenciesHint{
    1543,
    "Specify any dependent files for this rule. This rule will be executed when any of the files "
    "in this list change."};
inline constexpr CatString kRuleCommandsHint{
    1544, "Specify any commands to be carried out when this rule is executed."};
inline constexpr CatString kRuleWhenHint{
    1545,
    "Specify when this rule will be executed. \"Manually\" means that the rule can only be "
    "executed from the Build options window or command line."};
// One request may return several files, each of which becomes a row: choosing a.c and b.c in
// Work:src adds Work:src/a.c and Work:src/b.c.
inline constexpr CatString kRuleAddHint{1546, "Choose files to add as dependencies for this rule."};
// The rule editor has two lists with like-named buttons. The longer names further down, such as
// "New command" and "Edit command", tell the buttons apart, and the test scripts press the command
// buttons by those names.
inline constexpr CatString kRuleListNew{1547, "New"};
inline constexpr CatString kRuleListAdd{1548, "Add..."};
inline constexpr CatString kRuleListEdit{1549, "Edit..."};
inline constexpr CatString kRuleListDelete{1550, "Delete"};
inline constexpr CatString kSelectRuleTarget{1551, "Select Rule target:"};
inline constexpr CatString kSelectDependencies{1552, "Select dependencies"};
inline constexpr CatString kNameChooseRuleTarget{1553, "Choose rule target"};
inline constexpr CatString kNameDependenciesUp{1554, "Dependencies up"};
inline constexpr CatString kNameDependenciesDown{1555, "Dependencies down"};
inline constexpr CatString kNameCommandsUp{1556, "Commands up"};
inline constexpr CatString kNameCommandsDown{1557, "Commands down"};
inline constexpr CatString kNameDependencyList{1558, "Dependency list"};
inline constexpr CatString kNameCommandList{1559, "Command list"};
inline constexpr CatString kNameDependencyNew{1560, "New dependency"};
inline constexpr CatString kNameDependencyEdit{1561, "Edit dependency"};
inline constexpr CatString kNameDependencyDelete{1562, "Delete dependency"};
inline constexpr CatString kNameCommandNew{1563, "New command"};
inline constexpr CatString kNameCommandEdit{1564, "Edit command"};
inline constexpr CatString kNameCommandDelete{1565, "Delete command"};

// The variable editor.
inline constexpr CatString kVariableTitle{1652, "Edit Custom Variable"};
inline constexpr CatString kVariableName{1653, "_Name:"};
inline constexpr CatString kVariableContents{1654, "_Contents:"};
inline constexpr CatString kVariableEnabled{1655, "_Enabled:"};
inline constexpr CatString kVariableNameHint{
    1670, "Enter the name of the variable here as it will appear in the makefile."};
inline constexpr CatString kVariableContentsHint{
    1671, "Enter the contents of the above named variable as it should appear in the makefile."};
// Unticking does not remove the row: CFLAGS with -O2 stays in the list, and only its ln_UserData
// goes from 1 to 0.
inline constexpr CatString kVariableEnabledHint{
    1672,
    "Select whether this variable will be enabled in the makefile. If disabled, it will still "
    "appear in the makefile, but it will be commented out."};

}  // namespace vendral::msg
