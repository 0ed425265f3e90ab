// Structures of the project's own sources, found by the start of their name.
#include "main/GetFunctions/FindUserStructure.h"

#include <gtest/gtest.h>

#include "main/GetFunctions/QuickLinkFixture.h"

namespace quicklink_test {
namespace {

class FindUserStructure : public QuickLinkFixture {
 protected:
  void AddToTree(HostFile* file) {
    ListNode node;
    node.ln_Generation = 2;
    node.ln_UserData = reinterpret_cast<uintptr_t>(file);
    project_.hp_Files.push_back(node);
  }
  std::string Found(std::string_view name, bool exactCase = false) {
    Function* found = vendral::FindUserStructure(&project_, name, exactCase);
    return found ? found->func_Name + "@" + std::to_string(found->func_StartLine) : "<none>";
  }
};

TEST_F(FindUserStructure, SearchesTheTreeThenTheCurrentDocument) {
  ListNode heading;  // top-level nodes are category headings
  heading.ln_Generation = 1;
  project_.hp_Files.push_back(heading);
  HostFile* other = ScanText("struct Window { int w; };\n");
  other->hf_Type = HFT_OTHER;
  AddToTree(other);
  HostFile* header = ScanText("\nstruct WindowData { int d; };\n", HFT_HEADER);
  AddToTree(header);
  HostFile* current = ScanText("\n\nstruct Screen { int s; };\n");
  project_.hp_CurrentFile = current;

  EXPECT_EQ(Found("Win"), "WindowData@2");  // the other file is no C source
  EXPECT_EQ(Found("windowd"), "WindowData@2");
  EXPECT_EQ(Found("windowd", true), "<none>");
  EXPECT_EQ(Found("Scr"), "Screen@3");
  EXPECT_EQ(Found(""), "<none>");

  current->hf_Flags |= HFF_NOSTRUCTSEARCH;
  EXPECT_EQ(Found("Scr"), "<none>");
  header->hf_Text.clear();  // no longer loaded
  EXPECT_EQ(Found("Win"), "<none>");
}

}  // namespace
}  // namespace quicklink_test
