#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "corvane/xml/xml_test_files.h"

namespace corvane::xml {
namespace {

struct BrokenFile {
  const char* what;
  std::string text;
  int32_t code;
  int32_t line;  // at the end of input, the last line
  friend void PrintTo(const BrokenFile& file, std::ostream* os) { *os << file.what; }
};

// Each of these is what a hand-edited file tends to look like when broken.
const BrokenFile kBrokenFiles[] = {
    {"empty file", "", XMLERR_NOTXML, 1},
    {"plain text", "just some\ntext\n", XMLERR_NOTXML, 3},
    {"declaration only", "<?xml version=\"1.0\"?>\n", XMLERR_NOTXML, 2},
    {"root never closed", "<a>\n<b/>\n", XMLERR_EOF, 2},
    {"child never closed", "<a>\n<b>\n", XMLERR_EOF, 2},
    {"ends in a start tag", "<a>\n<b x=\"1\"", XMLERR_EOF, 2},
    {"ends after attribute name", "<a>\n<b x", XMLERR_EOF, 2},
    {"ends after the equals sign", "<a>\n<b x=", XMLERR_EOF, 2},
    {"ends in a close tag", "<a>\n</a", XMLERR_EOF, 2},
    {"ends after a bare open bracket", "<a/>\n<", XMLERR_EOF, 2},
    {"close tag runs into a tag", "<a>\n<b>\n</b\n<c/>\n</a>\n", XMLERR_UNTERMINATED, 4},
    {"comment never closed", "<a>\n<!-- note\n<b/>\n</a>\n", XMLERR_EOF, 4},
    {"CDATA never closed", "<a>\n<![CDATA[ x\n</a>\n", XMLERR_EOF, 3},
    {"instruction never closed", "<a>\n<?tool go\n</a>\n", XMLERR_EOF, 3},
    {"DOCTYPE runs into the root", "<!DOCTYPE a\n<a/>\n", XMLERR_UNTERMINATED, 2},
    {"wrong close tag", "<a>\n<b>\n</c>\n</a>\n", XMLERR_TAG_MISMATCH, 3},
    {"close tag without open", "<a/>\n</a>\n", XMLERR_TAG_MISMATCH, 2},
    {"bad element name", "<a>\n<1b/>\n</a>\n", XMLERR_BAD_ELEMENT, 2},
    {"space after '<'", "<a>\n< b/>\n</a>\n", XMLERR_BAD_ELEMENT, 2},
    {"junk in a close tag", "<a>\n</a x>\n", XMLERR_BAD_ELEMENT, 2},
    {"tag inside a tag", "<a>\n<b x=\"1\" <c/>\n</a>\n", XMLERR_NESTED, 2},
    {"attribute without '='", "<a>\n<b x \"1\"/>\n</a>\n", XMLERR_BAD_ATTRIBUTE, 2},
    {"attribute without value", "<a>\n<b x= />\n</a>\n", XMLERR_BAD_ATTRIBUTE, 2},
    {"unquoted value", "<a>\n<b x=1/>\n</a>\n", XMLERR_BAD_ATTRIBUTE, 2},
    {"no space between attributes", "<a>\n<b x=\"1\"y=\"2\"/>\n</a>\n", XMLERR_BAD_ATTRIBUTE, 2},
    {"value without a name", "<a>\n<b x=\"1\" =\"2\"/>\n</a>\n", XMLERR_BAD_ATTRIBUTE, 2},
    {"quote never closes", "<a>\n<b x=\"1/>\n</a>\n", XMLERR_STRING, 2},
    {"quote closes a tag later", "<a>\n<b x=\"1/>\n<c y=\"2\"/>\n</a>\n", XMLERR_STRING, 3},
    {"single quote never closes", "<a>\n<b x='1/>\n", XMLERR_STRING, 2},
    {"declaration never ends", "<?xml version=\"1.0\"\n<a/>\n", XMLERR_DECLARATION, 2},
    {"declaration inside the root", "<a>\n<?xml version=\"1.0\"?>\n</a>\n", XMLERR_EMBEDDED_DECL,
     2},
    {"declaration after the root", "<a/>\n<?xml version=\"1.0\"?>\n", XMLERR_EMBEDDED_DECL, 2},
    {"version 1.1", "<?xml version=\"1.1\"?>\n<a/>\n", XMLERR_VERSION, 1},
    {"version 2.0 after a BOM", "\xEF\xBB\xBF<?xml version=\"2.0\"?>\n<a/>\n", XMLERR_VERSION, 1},
};

class ParseErrorTest : public XmlFileTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(ParseErrorTest, GivesCodeAndLine) {
  const BrokenFile& file = GetParam();
  ScopedDocument document(xml_);
  int32_t line = -1;
  EXPECT_EQ(xml_.XMLParseFile(document, Write("broken.xml", file.text), &line), file.code)
      << file.what;
  EXPECT_EQ(line, file.line) << file.what;
  EXPECT_EQ(xml_.XMLNextChild(document.get(), nullptr), nullptr) << "no tree after a failure";
}

std::string CaseName(const ::testing::TestParamInfo<BrokenFile>& info) {
  std::string name;
  for (const char* c = info.param.what; *c != '\0'; ++c) {
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    if (*c == ' ') name += '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(BrokenFiles, ParseErrorTest, ::testing::ValuesIn(kBrokenFiles), CaseName);

TEST_F(XmlFileTest, MissingFileCannotBeOpened) {
  ScopedDocument document(xml_);
  int32_t line = -1;
  EXPECT_EQ(xml_.XMLParseFile(document, "nowhere.xml", &line), XMLERR_OPEN);
  EXPECT_EQ(line, 0);
  EXPECT_EQ(xml_.XMLParseFile(document, ".", &line), XMLERR_OPEN) << "a directory";
}

TEST_F(XmlFileTest, FailedParseDropsThePreviousTree) {
  ScopedDocument document(xml_);
  int32_t line;
  ASSERT_EQ(xml_.XMLParseFile(document, Write("good.xml", "<a/>"), &line), XMLERR_OK);
  ASSERT_NE(xml_.XMLNextChild(document.get(), nullptr), nullptr);
  EXPECT_EQ(xml_.XMLParseFile(document, Write("bad.xml", "<a>"), &line), XMLERR_EOF);
  EXPECT_EQ(xml_.XMLNextChild(document.get(), nullptr), nullptr);
}

}  // namespace
}  // namespace corvane::xml
