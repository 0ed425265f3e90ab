// A project with one source in the editor and a small dictionary, for
// filling the help list and choosing from it.
#pragma once

#include <string>
#include <vector>

#include "host/help_list.h"
#include "main/GetFunctions/Function.h"
#include "main/PluginData/PluginData.h"
#include "testsupport/dictionary_fixture.h"

namespace testsupport {

class HelpListFixture : public testsupport::DictionaryFixture {
 protected:
  // The source the editor holds before each test's own last lines.
  static constexpr const char* kSource =
      "struct Opt { int level; };\n"
      "typedef struct Opt OptAlias;\n"
      "union Value { int i; float f; };\n"
      "enum Mode { MODE_READ, MODE_WRITE = 5 };\n"
      "#define OPT_MAX 10\n"
      "static int OpenMine(int a, int b)\n"
      "{\n"
      "  return a + b;\n"
      "}\n";

  void SetUp() override;
  void TearDown() override;

  // The document's text becomes kSource and marked ("|" is the cursor), it
  // is scanned, and the help list filled; the slot's answer.
  uint32_t Type(const std::string& marked, bool caseSensitive = false);
  // The list as lines: the node's number, its text indented by generation,
  // "(hidden)" for hidden nodes.
  std::vector<std::string> Listing();
  // The label of node n (from 1) with its standing-out parts in <>.
  std::string Label(size_t n);
  ListNode* Node(size_t n);
  // The first node whose text is text; none when there is none.
  ListNode* Find(const std::string& text);
  // ChooseHelpItem on a node; the document's text after it.
  uint32_t Choose(ListNode* node, uint16_t qualifier = 0);
  std::string Text() const { return document_.hf_Text; }
  const std::string& After() const { return after_; }

  HostProject project_;
  HostFile document_;
  HostFile header_;
  int32_t count_ = 0;
  int32_t scroll_ = 0;

 private:
  void AddToTree(HostFile* file);
  std::string after_;
};

}  // namespace testsupport
