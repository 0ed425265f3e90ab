/*
 * Drives the plug-in's help list as an editor would while someone types. SetUp loads a small
 * dictionary and builds a project of one scanned header and one source document. Type puts text
 * and a cursor into the document and has the list updated; Listing, Node, Find and Label then read
 * the list held by the host application, and Choose picks an entry from it. What a test sees
 * therefore depends on the last Type or Choose.
 */
#include "testsupport/help_fixture.h"

#include <algorithm>

namespace testsupport {

namespace {

// Open and its relatives, the DOS interface, a structure, a define and a value.
constexpr const char* kDictionary =
    "<Corvane_Dictionary name=\"Vendral.lex\" version=\"6\">\n"
    "  <entry type=\"3\" target=\"IDOS\" result=\"DOSIFace\" interface=\"main\" "
    "file=\"SDK:include/include_h/interfaces/dos.h\" line=\"1\">\n"
    "    <field def=\"BPTR APICALL (*Open)(struct DOSIFace *Self, CONST_STRPTR name, LONG "
    "accessMode)\"/>\n"
    "    <field def=\"LONG APICALL (*Close)(struct DOSIFace *Self, BPTR file)\"/>\n"
    "  </entry>\n"
    "  <entry type=\"3\" target=\"IDOSX\" result=\"DOSXIFace\" interface=\"main\"/>\n"
    "  <entry type=\"1\" target=\"Open\" extended=\"Open( CONST_STRPTR name, LONG accessMode )\" "
    "description=\"Opens a file.\" result=\"BPTR\" interface=\"IDOS\"/>\n"
    "  <entry type=\"1\" target=\"OpenFromLock\" extended=\"OpenFromLock( BPTR lock )\" "
    "result=\"BPTR\" interface=\"IDOS\"/>\n"
    "  <entry type=\"1\" target=\"OpenScreen\" extended=\"OpenScreen( struct NewScreen *ns )\" "
    "result=\"struct Screen *\" interface=\"IIntuition\"/>\n"
    "  <entry type=\"1\" target=\"Close\" extended=\"Close( BPTR file )\" result=\"LONG\" "
    "interface=\"IDOS\"/>\n"
    "  <entry type=\"4\" target=\"Node\" file=\"SDK:include/include_h/exec/nodes.h\" line=\"12\">\n"
    "    <field def=\"struct Node *ln_Succ\"/>\n"
    "    <union def=\"u\">\n"
    "      <field def=\"LONG a\"/>\n"
    "    </union>\n"
    "  </entry>\n"
    "  <entry type=\"11\" target=\"OPEN_MODE\" result=\"1005\" extended=\"dos/dos.h\" "
    "file=\"SDK:include/include_h/dos/dos.h\" line=\"14\"/>\n"
    "  <entry type=\"15\" target=\"OpenKind\" extended=\"dos/dos.h\" "
    "file=\"SDK:include/include_h/dos/dos.h\" line=\"20\">\n"
    "    <enumeration def=\"OPEN_OLD\" line=\"21\" result=\"0\"/>\n"
    "  </entry>\n"
    "</Corvane_Dictionary>\n";

// Puts highlighted parts in angle brackets so that a test can compare them as plain text: a
// highlighted "Op" followed by a normal "en" gives "<Op>en".
std::string Show(const std::vector<LabelPart>& parts) {
  std::string out;
  for (const LabelPart& part : parts) {
    out += part.lp_Pen == LABEL_HIGHLIGHTPEN ? "<" + part.lp_Text + ">" : part.lp_Text;
  }
  return out;
}

}  // namespace

void HelpListFixture::SetUp() {
  DictionaryFixture::SetUp();
  WriteDictionaryFile(kDictionary);
  ASSERT_EQ(Load(), 0);
  // The plug-in and its data go into project_ before AddToTree passes that project back to the
  // plug-in.
  project_.hp_Plugin = main();
  project_.hp_PluginData = main()->AllocPluginData(main(), app());
  project_.hp_Flags = PRJF_HELPASYOUTYPE | PRJF_PROTOTYPES | PRJF_INTERFACE | PRJF_HELPUPDATED;
  app()->ha_CurrentProject = &project_;
  ListNode heading;
  // The heading is generation 1 and AddToTree adds files as generation 2, which places them
  // beneath it.
  heading.ln_Generation = 1;
  project_.hp_Files.push_back(heading);
  header_.hf_Type = HFT_HEADER;
  header_.hf_Path = header_.hf_MatchPath = "Work:src/shapes.h";
  header_.hf_Text = "struct Shape { int sides; };\nint ShapeArea(struct Shape *s);\n";
  header_.hf_Flags = HFF_SCANNABLE;
  AddToTree(&header_);
  // The header's text is fixed, so one scan here is enough; the document is scanned again on each
  // Type.
  main()->ScanSource(main(), app(), &project_, &header_, 1);
  document_.hf_Type = HFT_SOURCE;
  document_.hf_Path = document_.hf_MatchPath = "Work:src/main.c";
  document_.hf_Flags = HFF_SCANNABLE;
  document_.hf_Displayed = 1;
  AddToTree(&document_);
  project_.hp_CurrentFile = &document_;
}

void HelpListFixture::AddToTree(HostFile* file) {
  main()->GetPluginFileData(main(), app(), &project_, file);
  ListNode node;
  node.ln_Generation = 2;
  // The node keeps a bare pointer, so the file must outlive the project's list; both files here
  // are members of the fixture.
  node.ln_UserData = reinterpret_cast<uintptr_t>(file);
  project_.hp_Files.push_back(node);
}

void HelpListFixture::TearDown() {
  // Everything the plug-in allocated is given back through it, so this has to come before the base
  // TearDown. Without a plug-in there is nothing to call.
  if (main()) {
    main()->ClearHelpList(main(), app(), &app()->ha_HelpList.hl_Nodes);
    for (HostFile* file : {&document_, &header_}) {
      host().host().FreeFunctionList(app(), &project_, &file->hf_Functions);
      host().host().FreeFunctionList(app(), &project_, &file->hf_Bookmarks);
      main()->FreePluginFileData(main(), app(), &project_, file);
    }
    main()->FreePluginData(main(), app(), project_.hp_PluginData);
  }
  app()->ha_CurrentProject = nullptr;
  DictionaryFixture::TearDown();
}

// The first '|' in kSource plus marked is the cursor and is taken out of the text. marked must
// therefore contain one, and kSource none; with no '|' at all, erase throws.
uint32_t HelpListFixture::Type(const std::string& marked, bool caseSensitive) {
  std::string text = std::string(kSource) + marked;
  size_t cursor = text.find('|');
  text.erase(cursor, 1);
  document_.hf_Text = text;
  document_.hf_CursorLine =
      1 + static_cast<int32_t>(std::count(text.begin(), text.begin() + cursor, '\n'));
  // The search starts one before the cursor, because a newline at the cursor itself ends the
  // current line. At offset 0 nothing precedes the cursor, so the line start is forced to 0.
  size_t lineStart = text.rfind('\n', cursor == 0 ? 0 : cursor - 1);
  lineStart = lineStart == std::string::npos || cursor == 0 ? 0 : lineStart + 1;
  document_.hf_CursorColumn = static_cast<int32_t>(cursor - lineStart);
  // The new text is scanned before the list is updated, so the plug-in does not answer from the
  // previous text.
  main()->ScanSource(main(), app(), &project_, &document_, 1);
  return main()->UpdateHelpList(main(), app(), &project_, document_.hf_Text.c_str(),
                                static_cast<int32_t>(cursor), caseSensitive ? 1 : 0, &count_,
                                &scroll_);
}

// Each line is the node's number, a space, two spaces per generation below the first, and the
// text. A hidden second node "Open" of generation 2 gives "2   Open (hidden)". Generations must be
// at least 1, or the indent turns into a huge count.
std::vector<std::string> HelpListFixture::Listing() {
  std::vector<std::string> lines;
  size_t n = 0;
  for (const ListNode& node : app()->ha_HelpList.hl_Nodes) {
    std::string line = std::to_string(++n) + " " +
                       std::string(static_cast<size_t>(2 * (node.ln_Generation - 1)), ' ') +
                       node.Text();
    if (node.ln_Flags & LNF_HIDDEN) line += " (hidden)";
    lines.push_back(line);
  }
  return lines;
}

// Counts from 1 like the numbers in Listing, hidden nodes included; 0 or a number past the end
// gives null.
ListNode* HelpListFixture::Node(size_t n) {
  NodeList& nodes = app()->ha_HelpList.hl_Nodes;
  if (n == 0 || n > nodes.size()) return nullptr;
  return &*std::next(nodes.begin(), static_cast<long>(n - 1));
}

// Returns the first match in list order, hidden or not, so a later node with the same text is
// reached only through Node.
ListNode* HelpListFixture::Find(const std::string& text) {
  for (ListNode& node : app()->ha_HelpList.hl_Nodes) {
    if (node.Text() == text) return &node;
  }
  return nullptr;
}

// Falls back to the node's plain text when it has no item or the item has no label; a number
// outside the list gives an empty string.
std::string HelpListFixture::Label(size_t n) {
  const ListNode* node = Node(n);
  if (!node) return "";
  auto* item = reinterpret_cast<const HelpItem*>(node->ln_UserData);
  if (!item || !item->hi_Label) return node->Text();
  return Show(item->hi_Label->li_Parts);
}

uint32_t HelpListFixture::Choose(ListNode* node, uint16_t qualifier) {
  uint32_t result = main()->ChooseHelpItem(main(), app(), &project_, node, qualifier);
  // Choosing may edit the document, so its text is copied once the call is done.
  after_ = document_.hf_Text;
  return result;
}

}  // namespace testsupport
