// Member lists read from structure bodies.
#include "main/GetFunctions/Members.h"

#include <gtest/gtest.h>

#include "main/GetFunctions/QuickLinkFixture.h"

namespace quicklink_test {
namespace {

class Members : public QuickLinkFixture {
 protected:
  // The members of body, as Dump shows them, and where the parse stopped.
  std::string Parse(std::string body, std::string* rest = nullptr, bool keepComments = false) {
    vendral::ScanDocument doc;
    vendral::OpenScanDocument(doc, main(), app(), &project_, Document(""));
    FieldList fields;
    int32_t line = 1;
    char* stop = vendral::ParseMembers(doc, body.data(), fields, &line, keepComments);
    if (rest) *rest = stop ? stop : "<none>";
    Function holder;
    holder.func_Members = &fields;
    std::string text = DumpEntry(&holder);
    holder.func_Members = nullptr;
    vendral::FreeFields(fields);
    return text.substr(text.find('\n') + 1);
  }
};

TEST_F(Members, ReadBodies) {
  struct Case {
    const char* body;
    const char* members;
  };
  const Case cases[] = {
      {" int a; float b; ", "  field \"int a\"\n  field \"float b\"\n"},
      {" struct { int x; } inner; union { long l; } u; int n; ",
       "  struct \"inner\"\n    field \"int x\"\n  union \"u\"\n    field \"long l\"\n"
       "  field \"int n\"\n"},
      {"\n\tULONG\tnext\n   ;\n", "  field \"ULONG next \"\n"},
      {" struct Node *next; ", "  field \"struct Node *next\"\n"},
      {" struct Tag { int a; } tagged; ", "  field \"struct Tag tagged\"\n"},
      {" #ifdef X\n int a;\n#endif\n", "  field \"int a\"\n"},
      {" /* note */ int a; // more\n int b; ", "  field \"int a\"\n  field \"int b\"\n"},
      {" union\n {\n int a;\n } u; ", "  union \"u\"\n    field \"int a\"\n"},
      {" union U *link; ", "  field \"union U *link\"\n"},
      {" int (*hook)(int a, int b); ", "  field \"int (*hook)(int a, int b)\"\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(c.body), c.members) << Quoted(c.body);
}

TEST_F(Members, StopAtWhatTheyCannotRead) {
  std::string rest;
  // An unbalanced brace inside a member: what came before stays.
  EXPECT_EQ(Parse(" int a; int b[] = { 1, 2; ", &rest), "  field \"int a\"\n");
  EXPECT_EQ(rest, "int b[] = { 1, 2; ");
  // A member that runs to the end of the text.
  EXPECT_EQ(Parse(" int a; int b ", &rest), "  field \"int a\"\n");
  EXPECT_EQ(rest, "int b ");
  // A nested structure whose body runs to the end.
  EXPECT_EQ(Parse(" int a; struct { int x; ", &rest), "  field \"int a\"\n");
  EXPECT_EQ(rest, "struct { int x");
  EXPECT_EQ(Parse("", &rest), "");
  EXPECT_EQ(rest, "");
}

// Every level of nesting is a call: below 256 levels a nested union keeps
// no members, and the parse goes on after it.
TEST_F(Members, NestingDeeperThanTheBoundKeepsNoMembers) {
  std::string body;
  for (int i = 0; i < 300; ++i) body += "union { ";
  body += "int x; ";
  for (int i = 0; i < 300; ++i) body += "} u; ";
  body += "int after; ";
  vendral::ScanDocument doc;
  vendral::OpenScanDocument(doc, main(), app(), &project_, Document(""));
  FieldList fields;
  int32_t line = 1;
  vendral::ParseMembers(doc, body.data(), fields, &line, false);
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields.back()->fd_Def, "int after");
  int depth = 0;
  for (const Field* field = fields.front(); field; ++depth) {
    EXPECT_EQ(field->fd_Kind, FDK_UNION);
    EXPECT_EQ(field->fd_Def, "u");
    field = field->fd_Fields.empty() ? nullptr : field->fd_Fields.front();
  }
  EXPECT_EQ(depth, 257);
  vendral::FreeFields(fields);
}

TEST_F(Members, TidyTheirTexts) {
  EXPECT_EQ(vendral::TidyMember("a\n\tb  c"), "a b c");
  EXPECT_EQ(vendral::TidyMember("struct T { int x; } y"), "struct T y");
  EXPECT_EQ(vendral::TidyMember("a {b} c {d} e"), "a c {d} e");
}

TEST_F(Members, BookmarksInABodyComeFromTheScanOnce) {
  HostFile* file = ScanText("struct S {\n  int a; //// in the body\n};\n");
  EXPECT_EQ(Dump(file),
            "bookmarks:\n  2-2 \" in the body\"\nstructures:\n  1-3 \"S\"\n    field \"int a\"\n");
}

TEST(Fields, FreeingAFieldFreesWhatIsBelowIt) {
  Field* outer = vendral::AllocField();
  ASSERT_NE(outer, nullptr);
  outer->fd_Kind = FDK_STRUCTURE;
  for (int i = 0; i < 2; ++i) {
    Field* inner = vendral::AllocField();
    ASSERT_NE(inner, nullptr);
    inner->fd_Kind = FDK_UNION;
    inner->fd_Fields.push_back(vendral::AllocField());
    outer->fd_Fields.push_back(inner);
  }
  vendral::FreeField(outer);  // the sanitizer builds see a leak here
  vendral::FreeField(nullptr);
}

}  // namespace
}  // namespace quicklink_test
