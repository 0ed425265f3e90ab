// Fuzz target: help as you type at random places of random texts. The first
// byte picks the options, the next two where the cursors go; the rest is the
// document, scanned into a project, with a small dictionary loaded. Each
// list made is also chosen from, entry by entry, into a copy of the text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "main/PluginData/PluginData.h"
#include "testsupport/fuzz_host.h"

namespace {

// The entries vary in what they leave out: one function has nothing but its name, another ends in
// an ellipsis, and the interface nests a structure in a union. Open and op differ in case, so the
// case option changes which functions the word op finds.
constexpr const char* kDictionary =
    "<Corvane_Dictionary name=\"Vendral.lex\" version=\"6\">\n"
    "  <entry type=\"3\" target=\"IDOS\" result=\"DOSIFace\" interface=\"main\" line=\"1\">\n"
    "    <field def=\"BPTR APICALL (*Open)(struct DOSIFace *Self, CONST_STRPTR name)\"/>\n"
    "    <union def=\"u\"><structure def=\"s\"><field def=\"int x\"/></structure></union>\n"
    "  </entry>\n"
    "  <entry type=\"1\" target=\"Open\" extended=\"Open( CONST_STRPTR name, LONG accessMode )\" "
    "description=\"Opens a file.\" result=\"BPTR\" interface=\"IDOS\"/>\n"
    "  <entry type=\"1\" target=\"Printf\" extended=\"Printf( CONST_STRPTR format, ... )\" "
    "result=\"LONG\" interface=\"IDOS\"/>\n"
    "  <entry type=\"1\" target=\"op\"/>\n"
    "  <entry type=\"4\" target=\"Node\" file=\"SDK:include/include_h/exec/nodes.h\" line=\"12\">\n"
    "    <field def=\"struct Node *ln_Succ\"/>\n"
    "  </entry>\n"
    "  <entry type=\"11\" target=\"OPEN_MODE\" result=\"1005\" file=\"SDK:dos.h\" line=\"14\"/>\n"
    "  <entry type=\"15\" target=\"Kind\" file=\"SDK:dos.h\" line=\"20\">\n"
    "    <enumeration def=\"OPEN_OLD\" line=\"21\" result=\"0\"/>\n"
    "  </entry>\n"
    "</Corvane_Dictionary>\n";

// The list node stores the address of document and the project points at it, so a Harness must
// stay where it was built; Shared keeps one for the whole process.
struct Harness {
  testsupport::FuzzHost fuzz;
  HostProject project;
  HostFile document;

  Harness() {
    fuzz.Write("config/Dictionaries/Vendral.lex", kDictionary);
    PluginInterface* main = fuzz.main();
    // A failed setup aborts, since later runs would otherwise pass while testing nothing.
    if (main->LoadDictionary(main, fuzz.app(), nullptr) != 0) std::abort();
    project.hp_Plugin = main;
    project.hp_PluginData = main->AllocPluginData(main, fuzz.app());
    fuzz.app()->ha_CurrentProject = &project;
    document.hf_Type = HFT_SOURCE;
    document.hf_Path = document.hf_MatchPath = "Work:fuzz.c";
    document.hf_Flags = HFF_SCANNABLE;
    document.hf_Displayed = 1;
    ListNode node;
    // CollectDocuments skips nodes of generation 1 or less, so 2 is the lowest that gets the
    // document read.
    node.ln_Generation = 2;
    node.ln_UserData = reinterpret_cast<uintptr_t>(&document);
    project.hp_Files.push_back(node);
    project.hp_CurrentFile = &document;
    if (!main->GetPluginFileData(main, fuzz.app(), &project, &document)) std::abort();
  }
};

Harness& Shared() {
  static Harness harness;
  return harness;
}

// Lines count from 1 and columns from 0, with tabs going to the next multiple of 8: in "a\tb" the
// offset 2 is column 8 and the offset 3 is column 9.
void SetCursor(HostFile& file, size_t offset) {
  const std::string& text = file.hf_Text;
  int32_t line = 1;
  size_t lineStart = 0;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  int32_t column = 0;
  for (size_t i = lineStart; i < offset && i < text.size(); ++i) {
    column = text[i] == '\t' ? (column / 8 + 1) * 8 : column + 1;
  }
  file.hf_CursorLine = line;
  file.hf_CursorColumn = column;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  Harness& h = Shared();
  PluginInterface* main = h.fuzz.main();
  HostApp* app = h.fuzz.app();
  // Bit 1 turns on prototypes, 2 interfaces, 4 case sensitivity and 8 a pending scan.
  const uint8_t mode = data[0];
  h.project.hp_Flags = ((mode & 1) ? PRJF_PROTOTYPES : 0) | ((mode & 2) ? PRJF_INTERFACE : 0);
  app->ha_Editor.ep_ScanPending = (mode & 8) ? 1 : 0;
  std::string text(reinterpret_cast<const char*>(data + 3), size - 3);
  h.document.hf_Text = text;
  main->ScanSource(main, app, &h.project, &h.document, 1);

  const size_t length = text.size();
  // The remainder by length + 1 lets a cursor stand at the very end and avoids dividing by zero
  // for an empty text. With the bytes 2 and 5 and 100 characters, the cursors are 100, 519 % 101 =
  // 14, 2 and 5.
  const size_t cursors[] = {length, (data[1] * 257u + data[2]) % (length + 1),
                            data[1] % (length + 1), data[2] % (length + 1)};
  for (size_t cursor : cursors) {
    // The choices made for the previous cursor may have changed the text, so it is put back first.
    h.document.hf_Text = text;
    SetCursor(h.document, cursor);
    // Starting at -1 shows whether UpdateHelpList wrote both values, which it does even when it
    // returns 0.
    int32_t count = -1;
    int32_t scroll = -1;
    uint32_t made =
        main->UpdateHelpList(main, app, &h.project, h.document.hf_Text.c_str(),
                             static_cast<int32_t>(cursor), (mode & 4) ? 1 : 0, &count, &scroll);
    if (count < 0 || scroll < 0) std::abort();
    // Compared only when a list was made: inside a literal the count is 0 while the previous
    // cursor's entries remain.
    if (made && static_cast<size_t>(count) != app->ha_HelpList.hl_Nodes.size()) std::abort();
    // Each node chosen into the text as it was.
    for (ListNode& node : app->ha_HelpList.hl_Nodes) {
      h.document.hf_Text = text;
      SetCursor(h.document, cursor);
      // The loop walks the live list, so it depends on ChooseHelpItem leaving the nodes in place.
      main->ChooseHelpItem(main, app, &h.project, &node, 0);
    }
  }
  // The harness is shared, so the list and the document are emptied to keep one input's entries
  // and text out of the next run.
  main->ClearHelpList(main, app, &app->ha_HelpList.hl_Nodes);
  h.document.hf_Text.clear();
  main->ScanSource(main, app, &h.project, &h.document, 1);
  return 0;
}
