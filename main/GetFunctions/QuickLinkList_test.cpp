// The visible list: headings and entries, folding, hints and the highlight.
#include "main/GetFunctions/QuickLinkList.h"

#include <gtest/gtest.h>

#include "main/GetFunctions/QuickLinkFixture.h"

namespace quicklink_test {
namespace {

constexpr const char* kSource =
    "enum Mode { A, B };\n"                              // 1
    "typedef unsigned long ULONG;\n"                     // 2
    "//// mark\n"                                        // 3
    "int one(void)\n"                                    // 4
    "{\n"                                                // 5
    "  switch (x) { case 1: break; default: break; }\n"  // 6
    "}\n"                                                // 7
    "struct S {\n"                                       // 8
    "  int a;\n"                                         // 9
    "};\n"                                               // 10
    "/****** dos.library/Open ***/\n"                    // 11
    "int two(void) {\n"                                  // 12
    "}\n"                                                // 13
    "#define N 1\n";                                     // 14

class QuickLinkList : public QuickLinkFixture {
 protected:
  HostFile* Shown(const std::string& text = kSource) {
    HostFile* file = Document(text);
    ShowPanel(file);
    Scan(file, 0);
    return file;
  }

  // The panel as a tree: a line per node, its generation as indentation.
  std::string Panel() {
    std::string out;
    for (const QuickLinkNode& node : app()->ha_QuickLink.ql_Nodes) {
      out += std::string(2 * (node.qn_Generation - 1), ' ') + node.qn_Text;
      if (node.qn_Flags & QNF_HIDDEN) out += " (hidden)";
      if (node.qn_Flags & QNF_FOLDED) out += " (folded)";
      if (node.qn_BackPen == vendral::kHighlightPen) out += " (highlighted)";
      out += "\n";
    }
    return out;
  }

  QuickLinkNode* Node(const std::string& text) {
    for (QuickLinkNode& node : app()->ha_QuickLink.ql_Nodes) {
      if (node.qn_Text == text) return &node;
    }
    return nullptr;
  }

  std::string Hint(const std::string& text) {
    const char* hint =
        main()->QuickLinkHint(&app()->ha_QuickLink.ql_HintHook, &app()->ha_QuickLink, Node(text));
    return hint ? hint : "<none>";
  }
};

TEST_F(QuickLinkList, ShowsTheCategoriesInTheirOrder) {
  Shown();
  EXPECT_EQ(Panel(),
            "Functions\n  one\n  two\n"
            "Bookmarks\n   mark\n"
            "Structures\n  S\n"
            "Type Definitions\n  ULONG (unsigned long)\n"
            "Switch/Case\n  switch (x)\n    case 1\n    default\n"
            "Defines\n  N\n"
            "Enumerations\n  Mode\n    A\n    B\n"
            "Autodoc Pages\n  dos.library\n    Open\n");
  EXPECT_EQ(app()->ha_QuickLink.ql_Attached, 1);
}

TEST_F(QuickLinkList, EmptyCategoriesGetNoHeading) {
  Shown("int x;\n");
  EXPECT_EQ(Panel(), "");
}

TEST_F(QuickLinkList, FoldedCategoriesHideTheirEntries) {
  settings_.pd_Flags = PDF_FOLDSWITCH | PDF_FOLDENUMS | PDF_FOLDFUNCTIONS;
  Shown();
  EXPECT_EQ(Panel(),
            "Functions (folded)\n  one (hidden)\n  two (hidden)\n"
            "Bookmarks\n   mark\n"
            "Structures\n  S\n"
            "Type Definitions\n  ULONG (unsigned long)\n"
            "Switch/Case (folded)\n  switch (x) (hidden)\n    case 1\n    default\n"
            "Defines\n  N\n"
            "Enumerations (folded)\n  Mode (hidden)\n    A (hidden)\n    B (hidden)\n"
            "Autodoc Pages\n  dos.library\n    Open\n");
}

TEST_F(QuickLinkList, WithoutSettingsTheListIsEmptyButAttached) {
  HostFile* file = Shown();
  project_.hp_PluginData = nullptr;
  app()->ha_QuickLink.ql_Attached = 0;
  main()->BuildQuickLinkList(main(), app(), &project_, file);
  EXPECT_EQ(app()->ha_QuickLink.ql_Attached, 1);
  // Nothing was cleared either: only a list that can be filled is emptied.
  EXPECT_NE(Panel(), "");
}

TEST_F(QuickLinkList, NodeAndPageDocumentsNameTheirFirstHeading) {
  HostFile* guide = Document("@database x\n@node Main\n@endnode\n");
  ShowPanel(guide);
  Scan(guide, 0);
  EXPECT_EQ(Panel(), "Nodes\n  Main\n");

  HostFile* doc = Document("contents\n\fexec.library/AllocVec\n");
  doc->hf_Path = "SDK:Autodocs/exec.doc";
  ShowPanel(doc);
  Scan(doc, 0);
  EXPECT_EQ(Panel(), "Pages\n  exec.library/AllocVec\n");
}

TEST_F(QuickLinkList, FoldingAHeadingSetsItsBit) {
  HostFile* file = Shown();
  main()->SetCategoryFolded(main(), app(), &project_, &settings_, Node("Type Definitions"), 0);
  EXPECT_EQ(settings_.pd_Flags, PDF_FOLDTYPEDEFS);
  main()->BuildQuickLinkList(main(), app(), &project_, file);
  EXPECT_NE(Panel().find("Type Definitions (folded)\n  ULONG (unsigned long) (hidden)\n"),
            std::string::npos);
  main()->SetCategoryFolded(main(), app(), &project_, &settings_, Node("Type Definitions"), 1);
  EXPECT_EQ(settings_.pd_Flags, 0u);

  // Only headings of foldable categories count.
  QuickLinkNode five{"x", 1, 5};
  for (QuickLinkNode* node :
       {Node("one"), Node("Autodoc Pages"), &five, static_cast<QuickLinkNode*>(nullptr)}) {
    main()->SetCategoryFolded(main(), app(), &project_, &settings_, node, 0);
  }
  main()->SetCategoryFolded(main(), app(), &project_, nullptr, Node("Structures"), 0);
  EXPECT_EQ(settings_.pd_Flags, 0u);
}

TEST_F(QuickLinkList, HintsTellWhatAnEntryIs) {
  Shown();
  EXPECT_EQ(Hint("one"), "int one(void)");
  EXPECT_EQ(Hint("S"), "Jump to line: 8");
  EXPECT_EQ(Hint("dos.library"), "This is an Autodoc Chapter");
  EXPECT_EQ(Hint("Structures"), "<none>");
  EXPECT_EQ(Hint("no such node"), "<none>");

  std::string longHead = "int f(" + std::string(400, 'a') + ")\n{\n}\n";
  Shown(longHead);
  EXPECT_EQ(Hint("f").size(), 255u);
}

TEST_F(QuickLinkList, TheHighlightFollowsTheCursor) {
  Shown();
  auto highlighted = [this] {
    std::string names;
    for (const QuickLinkNode& node : app()->ha_QuickLink.ql_Nodes) {
      if (node.qn_BackPen == vendral::kHighlightPen) names += node.qn_Text + ";";
    }
    return names;
  };
  main()->MarkCurrentFunction(main(), app(), 6);
  EXPECT_EQ(highlighted(), "one;");
  EXPECT_EQ(app()->ha_QuickLink.ql_Visible, Node("one"));
  main()->MarkCurrentFunction(main(), app(), 12);
  EXPECT_EQ(highlighted(), "two;");
  main()->MarkCurrentFunction(main(), app(), 9);
  EXPECT_EQ(highlighted(), "");
  EXPECT_EQ(Node("two")->qn_BackPen, app()->ha_QuickLink.ql_NormalBackPen);
  EXPECT_EQ(app()->ha_QuickLink.ql_Visible, nullptr);

  // Nothing changes while the highlight is right.
  main()->MarkCurrentFunction(main(), app(), 6);
  app()->ha_QuickLink.ql_Visible = Node("S");
  main()->MarkCurrentFunction(main(), app(), 7);
  EXPECT_EQ(highlighted(), "one;");
  EXPECT_EQ(app()->ha_QuickLink.ql_Visible, Node("S"));
}

}  // namespace
}  // namespace quicklink_test
