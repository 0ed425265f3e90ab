/*
 * Checks the help list built for the word at the cursor and what choosing one of its rows does to
 * the edited document. Most tests pass Type a text in which | marks the cursor, then compare the
 * numbered rows from Listing or the display form from Label, where < and > enclose the marked
 * parts. Others add function records to document_ by hand and call UpdateHelpList directly. Choose
 * acts on a row of the list last built, so a Type call has to come first, and After gives the
 * resulting text. The members count_ and scroll_ hold what the latest update reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>

#include "testsupport/help_fixture.h"

namespace {

using ::testing::ElementsAre;
using HelpListTest = testsupport::HelpListFixture;

TEST_F(HelpListTest, InsideAStringTheListStaysAsItWas) {
  // A filled list has to exist first; otherwise the comparison below would only show that empty
  // equals empty.
  ASSERT_EQ(Type("x = IDO|"), 1u);
  std::vector<std::string> before = Listing();
  EXPECT_EQ(Type("puts(\"IDO|"), 0u);
  EXPECT_EQ(Listing(), before);
  // An update that leaves the list alone reports 0, even though the old rows are still in it.
  EXPECT_EQ(count_, 0);
  // The text holds an apostrophe in a string, a double quote in a character constant and an
  // apostrophe in a comment. If one of them opened a literal, IDO would count as string content
  // and the answer would be 0, as above.
  EXPECT_EQ(Type("puts(\"it's\"); c = '\"'; /* don't */ IDO|"), 1u)
      << "quotes inside literals and comments do not open a literal";
}

TEST_F(HelpListTest, AnInterfacePrefixListsOnlyTheInterfaces) {
  ASSERT_EQ(Type("x = IDO|"), 1u);
  EXPECT_THAT(Listing(),
              ElementsAre("1 Library Interfaces", "2   struct DOSIFace *IDOS (interfaces/dos.h:1)",
                          "3     BPTR APICALL (*Open)(struct DOSIFace *Self, CONST_STRPTR name, "
                          "LONG accessMode) (hidden)",
                          "4     LONG APICALL (*Close)(struct DOSIFace *Self, BPTR file) (hidden)",
                          "5   struct DOSXIFace *IDOSX (:0)"));
  // The count takes in the heading and hidden rows: 1 heading, 2 interfaces and 2 methods make 5.
  EXPECT_EQ(count_, 5);
  EXPECT_EQ(project_.hp_Flags & PRJF_HELPUPDATED, 0u);
}

TEST_F(HelpListTest, TheWholeInterfaceNameShowsItsMethodsFirst) {
  ASSERT_EQ(Type("x = IDOS|"), 1u);
  std::vector<std::string> listing = Listing();
  // Still five rows, because IDOS is also a prefix of IDOSX. The full name only changes which
  // member rows are visible.
  ASSERT_EQ(listing.size(), 5u);
  EXPECT_EQ(listing[1], "2   struct DOSIFace *IDOS (interfaces/dos.h:1)");
  EXPECT_EQ(listing[2].find("(hidden)"), std::string::npos);
  // Label counts rows from 1 and the vector from 0, so Label(2) belongs to listing[1].
  EXPECT_EQ(Label(2), "struct DOSIFace *<IDOS> (interfaces/dos.h:1)");
}

TEST_F(HelpListTest, AfterTheInterfaceOnlyItsFunctions) {
  ASSERT_EQ(Type("x = IDOS->Op|"), 1u);
  // No OpenScreen of another interface, no user structure Opt, no OpenMine;
  // the defines of the document being edited stay.
  EXPECT_THAT(Listing(), ElementsAre("1 System Functions",
                                     "2   BPTR IDOS->Open( CONST_STRPTR name, LONG accessMode )",
                                     "3   BPTR IDOS->OpenFromLock( BPTR lock )", "4 User Defines",
                                     "5   OPT_MAX [Work:src/main.c:5]", "6     10 (hidden)"));
}

TEST_F(HelpListTest, ACallListsWholeNamesOnly) {
  // With the cursor right before the parenthesis the word is a complete call name, so OpenFromLock
  // and OpenMine, which merely begin with Open, stay out.
  ASSERT_EQ(Type("x = Open|(name, MODE)"), 1u);
  EXPECT_THAT(Listing(), ElementsAre("1 System Functions",
                                     "2   BPTR IDOS->Open( CONST_STRPTR name, LONG accessMode )"));
  EXPECT_EQ(app()->ha_HelpList.hl_ButtonText, "View help for function: Open");
  EXPECT_EQ(app()->ha_Editor.ha_HelpTarget, Named("Open").at(0));
}

TEST_F(HelpListTest, PrefixesReachEveryCategoryInOrder) {
  // Case is ignored here, which is how Op also finds OPT_MAX and OPEN_MODE.
  ASSERT_EQ(Type("x = Op|"), 1u);
  EXPECT_THAT(
      Listing(),
      ElementsAre("1 User Typedefs", "2   OptAlias [Work:src/main.c:2]", "3     int level (hidden)",
                  "4 User Structures", "5   Opt [Work:src/main.c:1]", "6     int level (hidden)",
                  "7 User Functions", "8   static int OpenMine(int a, int b)", "9 System Functions",
                  "10   BPTR IDOS->Open( CONST_STRPTR name, LONG accessMode )",
                  "11   struct Screen * IIntuition->OpenScreen( struct NewScreen *ns )",
                  "12   BPTR IDOS->OpenFromLock( BPTR lock )", "13 User Defines",
                  "14   OPT_MAX [Work:src/main.c:5]", "15     10 (hidden)", "16 System Defines",
                  "17   OPEN_MODE [dos/dos.h:15]", "18     1005 (hidden)", "19 System Enumeration",
                  "20   enum OpenKind OPEN_OLD [dos/dos.h:21]", "21     0 (hidden)"));
  // 7 headings, 9 entries and 5 hidden member or value rows make 21.
  EXPECT_EQ(count_, 21);
  // The row text of a user function is the bare prototype; the location appears only in its label.
  EXPECT_EQ(Label(8), "static int <OpenMine>(int a, int b) [Work:src/main.c:7]");
  EXPECT_EQ(Type("x = OPEN_|"), 1u);
  EXPECT_THAT(Listing(),
              ElementsAre("1 System Defines", "2   OPEN_MODE [dos/dos.h:15]", "3     1005 (hidden)",
                          "4 System Enumeration", "5   enum OpenKind OPEN_OLD [dos/dos.h:21]",
                          "6     0 (hidden)"));
  EXPECT_EQ(Label(2), "<OPEN_MODE> [dos/dos.h:14]") << "the label shows the define's own line";
}

TEST_F(HelpListTest, UserDefinesAndEnumerationsWithTheirValues) {
  ASSERT_EQ(Type("x = MODE_|"), 1u);
  EXPECT_THAT(Listing(),
              ElementsAre("1 User Enumeration", "2   enum Mode MODE_READ [Work:src/main.c:4]",
                          "3     0 (hidden)", "4   enum Mode MODE_WRITE [Work:src/main.c:4]",
                          "5     5 (hidden)"));
  // A name typed in full opens its value row, so 10 is no longer marked hidden as it is for a mere
  // prefix.
  ASSERT_EQ(Type("x = OPT_MAX|"), 1u);
  EXPECT_THAT(Listing(),
              ElementsAre("1 User Defines", "2   OPT_MAX [Work:src/main.c:5]", "3     10"));
}

TEST_F(HelpListTest, CaseSensitiveMatching) {
  // A search without a match still answers 1 and empties the list, unlike a cursor inside a
  // string, which answers 0 and keeps the old rows.
  ASSERT_EQ(Type("x = idos|", true), 1u);
  EXPECT_TRUE(Listing().empty());
  ASSERT_EQ(Type("x = idos|", false), 1u);
  EXPECT_EQ(Listing().size(), 5u);
}

TEST_F(HelpListTest, StatementsTakenForFunctionsAreNeverListed) {
  // Both names begin with the typed "if", so only the texts can tell them apart. The second text
  // also starts with those two letters, which shows that the keyword has to be a whole word.
  for (auto [name, text, listed] : {std::tuple{"iffy", "if (iffy)", false},
                                    std::tuple{"iface_get", "iface_t *iface_get(void)", true}}) {
    Function* record = vendral::NewFunction(&document_, FK_FUNCTION);
    record->func_Name = name;
    record->func_Text = text;
    document_.hf_Functions.push_back(record);
    // The 6 is the length of the text "x = if", with the cursor at its end.
    main()->UpdateHelpList(main(), app(), &project_, "x = if", 6, 0, &count_, &scroll_);
    EXPECT_EQ(Find(text) != nullptr, listed) << name;
  }
}

TEST_F(HelpListTest, APrototypeWithoutTheNameGivesWayToTheName) {
  // As the scanner leaves "EXPORT(cJSON *) cJSON_CreateObject(void)".
  Function* record = vendral::NewFunction(&document_, FK_FUNCTION);
  record->func_Name = "cj_create";
  // The text lacks the function's name, so AddFunctionOf falls back to the name for both the row
  // and the label.
  record->func_Text = "EXPORT(cj *)";
  document_.hf_Functions.push_back(record);
  main()->UpdateHelpList(main(), app(), &project_, "x = cj_cr", 9, 0, &count_, &scroll_);
  EXPECT_EQ(Find("EXPORT(cj *)"), nullptr);
  ASSERT_NE(Find("cj_create"), nullptr);
  // The record was given no start line, hence the 0.
  EXPECT_EQ(Label(2), "<cj_create> [Work:src/main.c:0]");
}

TEST_F(HelpListTest, ArgumentHelpMarksTheArgument) {
  // The cursor stands behind the first comma, so the second parameter is the one to mark.
  ASSERT_EQ(Type("x = Open(name, |"), 1u);
  EXPECT_THAT(Listing(), ElementsAre("1 System Functions",
                                     "2   BPTR IDOS->Open( CONST_STRPTR name, LONG accessMode )"));
  EXPECT_EQ(Label(2), "BPTR IDOS-><Open>( CONST_STRPTR name, <LONG accessMode> )");
  ASSERT_EQ(Type("x = OpenMine(1, |"), 1u);
  EXPECT_EQ(Label(2), "static int <OpenMine>(int a, <int b>) [Work:src/main.c:7]");
}

TEST_F(HelpListTest, ArgumentHelpNeedsPrototypes) {
  project_.hp_Flags &= ~PRJF_PROTOTYPES;
  // Argument help without prototypes still answers 1, but with an empty list.
  ASSERT_EQ(Type("x = Open(name, |"), 1u);
  EXPECT_TRUE(Listing().empty());
  ASSERT_EQ(Type("x = Ope|"), 1u);
  // Find is given the bare name because the row text is now just that, without result type or
  // parameters.
  EXPECT_NE(Find("Open"), nullptr) << "without prototypes the name alone";
  EXPECT_NE(Find("OpenMine"), nullptr);
}

TEST_F(HelpListTest, WithoutTheInterfaceOption) {
  project_.hp_Flags &= ~PRJF_INTERFACE;
  ASSERT_EQ(Type("x = Open|("), 1u);
  EXPECT_EQ(Node(2)->Text(), "BPTR Open( CONST_STRPTR name, LONG accessMode )");
}

TEST_F(HelpListTest, AScanPendingIsDoneBeforeTheArgumentHelp) {
  Type("|");
  document_.hf_Text = std::string(kSource) + "int Late(int a, int b) { return 0; }\nx = Late(1, ";
  document_.hf_CursorLine = 11;
  document_.hf_CursorColumn = 12;
  document_.hf_Displayed = 0;
  app()->ha_Editor.ep_ScanPending = 1;
  ASSERT_EQ(
      main()->UpdateHelpList(main(), app(), &project_, document_.hf_Text.c_str(),
                             static_cast<int32_t>(document_.hf_Text.size()), 0, &count_, &scroll_),
      1u);
  EXPECT_EQ(app()->ha_Editor.ep_ScanPending, 0);
  EXPECT_EQ(app()->ha_Editor.ep_ScanState, 3);
  EXPECT_EQ(document_.hf_Displayed, 1);
  // Late is defined only in the text set above, so finding it with its line shows that the pending
  // scan ran before the search.
  EXPECT_EQ(Label(2), "int <Late>(int a, <int b>) [Work:src/main.c:10]");
}

TEST_F(HelpListTest, AFarArgumentScrollsTheList) {
  Function* record = vendral::NewFunction(&document_, FK_FUNCTION);
  record->func_Name = "Wide";
  record->func_Text = "int Wide(" + std::string(40, 'x') + " first, int second)";
  // Wide is not in the document's list yet at this point; the direct update below is the one that
  // finds it.
  Type("x = Wide(1, |");
  document_.hf_Functions.push_back(record);
  main()->UpdateHelpList(main(), app(), &project_, document_.hf_Text.c_str(),
                         static_cast<int32_t>(document_.hf_Text.size()), 0, &count_, &scroll_);
  // "(xxx... first, int second" is 59 characters of 8 pixels.
  EXPECT_EQ(scroll_, 59 * 8 + 10 - 200);
}

TEST_F(HelpListTest, TheHeaderIsReadToo) {
  // Shape comes from the project's second document, not from the one being edited.
  ASSERT_EQ(Type("x = Sha|"), 1u);
  EXPECT_THAT(Listing(), ElementsAre("1 User Structures", "2   Shape [Work:src/shapes.h:1]",
                                     "3     int sides (hidden)"));
}

// --- choosing ---

TEST_F(HelpListTest, HeadingsAndMemberLines) {
  ASSERT_EQ(Type("x = IDOS|"), 1u);
  // A heading cannot be chosen and answers 0. The member row below it answers 1, yet leaves the
  // text as it was.
  EXPECT_EQ(Choose(Node(1)), 0u);
  EXPECT_EQ(Choose(Node(3)), 1u);
  EXPECT_EQ(After(), Text());
  EXPECT_EQ(After().substr(After().size() - 8), "x = IDOS");
}

// One row of the table below: the typed text with its cursor mark, the row to choose and the line
// expected from it.
struct ChooseCase {
  const char* name;
  const char* typed;
  const char* entry;  // the node's text
  const char* after;  // the last line afterwards
};

TEST_F(HelpListTest, WhatChoosingInserts) {
  // The cases differ in how much of the row goes in: a structure gets a space after it, locations
  // in brackets are dropped, a user function loses its result type, and an existing argument list
  // is kept.
  const ChooseCase cases[] = {
      {"a system structure and a space", "  struct No|", "Node [exec/nodes.h:12]",
       "  struct Node "},
      {"an interface without one", "  x = IDO|", "struct DOSIFace *IDOS (interfaces/dos.h:1)",
       "  x = IDOS"},
      {"after the interface, from the name on", "  x = IDOS->Op|",
       "BPTR IDOS->Open( CONST_STRPTR name, LONG accessMode )",
       "  x = IDOS->Open( CONST_STRPTR name, LONG accessMode )"},
      {"a call gets the interface", "  x = Ope|",
       "BPTR IDOS->Open( CONST_STRPTR name, LONG accessMode )",
       "  x = IDOS->Open( CONST_STRPTR name, LONG accessMode )"},
      {"on the ( only the name", "  x = Open|(n, m);",
       "BPTR IDOS->Open( CONST_STRPTR name, LONG accessMode )", "  x = IDOS->Open(n, m);"},
      {"a user function from its name", "  y = OpenM|", "static int OpenMine(int a, int b)",
       "  y = OpenMine(int a, int b)"},
      {"a define", "  z = OPEN_M|", "OPEN_MODE [dos/dos.h:15]", "  z = OPEN_MODE"},
      {"a type definition", "  OptA|", "OptAlias [Work:src/main.c:2]", "  OptAlias"},
  };
  for (const ChooseCase& c : cases) {
    ASSERT_EQ(Type(c.typed), 1u) << c.name;
    // Rows are sought by text, since their numbers change with the typed word.
    ListNode* node = Find(c.entry);
    ASSERT_NE(node, nullptr) << c.name;
    ASSERT_EQ(Choose(node), 1u) << c.name;
    // Only the last line is compared; if there is no newline, rfind gives npos, and npos + 1 wraps
    // to 0, the start of the text.
    EXPECT_EQ(After().substr(After().rfind('\n') + 1), c.after) << c.name;
  }
}

TEST_F(HelpListTest, AWholePrototypeOnAnEmptyLineOrAfterExtern) {
  ASSERT_EQ(Type("x = Open(|"), 1u);  // argument help lists Open
  // The node is kept while the document's text and cursor are replaced below, so one row can be
  // chosen in two surroundings.
  ListNode* open = Node(2);
  ASSERT_NE(open, nullptr);
  document_.hf_Text = std::string(kSource) + "\n";
  document_.hf_CursorLine = 10;
  document_.hf_CursorColumn = 0;
  ASSERT_EQ(Choose(open), 1u);
  EXPECT_EQ(After(),
            std::string(kSource) + "BPTR IDOS->Open( CONST_STRPTR name, LONG accessMode )\n");

  // After extern the insertion also brings a semicolon and a newline. Column 7 is the length of
  // "extern ".
  document_.hf_Text = std::string(kSource) + "extern ";
  document_.hf_CursorLine = 10;
  document_.hf_CursorColumn = 7;
  ASSERT_EQ(Choose(open), 1u);
  EXPECT_EQ(After(), std::string(kSource) +
                         "extern BPTR IDOS->Open( CONST_STRPTR name, LONG accessMode );\n");
}

TEST_F(HelpListTest, ShiftShowsTheDefinitionOrTheHelp) {
  ASSERT_EQ(Type("x = OpenMi|"), 1u);
  // With a nonzero second argument Choose shows the definition instead of inserting, so the cursor
  // moves and the text stays the same.
  ASSERT_EQ(Choose(Node(2), 1), 1u);
  EXPECT_EQ(document_.hf_CursorLine, 7) << "the function's line in the document in front";
  EXPECT_EQ(After(), Text());

  ASSERT_EQ(Type("x = Sha|"), 1u);
  EXPECT_EQ(Choose(Node(2), 2), 0u) << "the header is neither open nor on disk";
  // The same choice that just failed succeeds once the header counts as displayed, and it makes
  // the header the current file.
  header_.hf_Displayed = 1;
  ASSERT_EQ(Choose(Node(2), 2), 1u) << "the header's structure";
  EXPECT_EQ(project_.hp_CurrentFile, &header_);
  EXPECT_EQ(header_.hf_CursorLine, 1);
}

TEST_F(HelpListTest, ShiftOnASystemFunctionShowsItsHelp) {
  ASSERT_EQ(Type("x = Open|("), 1u);
  ASSERT_EQ(Choose(Node(2), 1), 1u);
  // Stops the test before back() is called on an empty container.
  ASSERT_FALSE(host().host().helpUI().functionHelp.empty());
  EXPECT_EQ(host().host().helpUI().functionHelp.back(), "Open: Opens a file.");
}

TEST_F(HelpListTest, AMissingDefinitionFileChangesNothing) {
  ASSERT_EQ(Type("  struct No|"), 1u);
  ASSERT_EQ(Choose(Find("Node [exec/nodes.h:12]"), 1), 0u) << "SDK:include/... is not there";
  // A failed jump must leave the current file as it was.
  EXPECT_EQ(project_.hp_CurrentFile, &document_);
}

}  // namespace
