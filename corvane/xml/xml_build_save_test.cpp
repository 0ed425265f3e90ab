#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "corvane/xml/xml_test_files.h"

namespace corvane::xml {
namespace {

using ::testing::StrEq;

class XmlBuildTest : public XmlFileTest {
 protected:
  XmlElement* NewElement(const char* name, XmlElement* parent) {
    XmlElement* element = xml_.XMLNewElement(name);
    EXPECT_TRUE(xml_.XMLAddChild(parent, element));
    return element;
  }
  XmlElement* Reload(const std::string& name) {
    int32_t line = 0;
    EXPECT_EQ(xml_.XMLParseFile(reloaded_, name, &line), XMLERR_OK) << "line " << line;
    return xml_.XMLNextChild(reloaded_.get(), nullptr);
  }

  ScopedDocument document_{xml_};
  ScopedDocument reloaded_{xml_};
};

TEST_F(XmlBuildTest, SavesTabIndentedLatin1) {
  XmlElement* root = xml_.XMLNewElement("project");
  ASSERT_TRUE(xml_.XMLAddChild(document_, root));
  xml_.XMLSetAttribute(root, "name", "Caf\xE9");
  XmlElement* files = NewElement("files", root);
  xml_.XMLSetAttribute(NewElement("file", files), "path", "a.c");
  xml_.XMLSetContent(NewElement("note", files), "x < y");
  NewElement("empty", root);

  ASSERT_EQ(xml_.XMLSaveFile(document_, "out.xml"), XMLERR_OK);
  EXPECT_EQ(Read("out.xml"),
            "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
            "<!DOCTYPE project>\n"
            "<project name=\"Caf\xE9\">\n"
            "\t<files>\n"
            "\t\t<file path=\"a.c\"/>\n"
            "\t\t<note>x &lt; y</note>\n"
            "\t</files>\n"
            "\t<empty/>\n"
            "</project>\n");
}

TEST_F(XmlBuildTest, SaveThenLoadGivesTheSameTexts) {
  std::string every;
  for (int c = 1; c < 256; ++c) every += static_cast<char>(c);
  const std::string texts[] = {every, "<>&\"'", "\ttabs\tand\nnew\r\nlines\n", " padded ", "\t"};
  XmlElement* root = xml_.XMLNewElement("root");
  ASSERT_TRUE(xml_.XMLAddChild(document_, root));
  for (const std::string& text : texts) {
    XmlElement* item = NewElement("item", root);
    xml_.XMLSetAttribute(item, "text", text.c_str());
    xml_.XMLSetContent(item, text.c_str());
  }
  ASSERT_EQ(xml_.XMLSaveFile(document_, "out.xml"), XMLERR_OK);

  XmlElement* item = nullptr;
  XmlElement* reloaded = Reload("out.xml");
  for (const std::string& text : texts) {
    item = xml_.XMLNextChild(reloaded, item);
    ASSERT_NE(item, nullptr);
    EXPECT_THAT(xml_.XMLGetAttribute(item, "text"), StrEq(text));
    EXPECT_THAT(xml_.XMLGetContent(item), StrEq(text));
  }
}

// Text and child elements in one element: indentation must not leak into
// the text on the next load.
TEST_F(XmlBuildTest, TextBesideChildrenSurvivesSaving) {
  XmlElement* root = xml_.XMLNewElement("root");
  xml_.XMLAddChild(document_, root);
  XmlElement* mixed = NewElement("mixed", root);
  xml_.XMLSetContent(mixed, "text");
  NewElement("inner", NewElement("child", mixed));
  ASSERT_EQ(xml_.XMLSaveFile(document_, "out.xml"), XMLERR_OK);

  XmlElement* reloaded = xml_.XMLNextChild(Reload("out.xml"), nullptr);
  EXPECT_THAT(xml_.XMLGetContent(reloaded), StrEq("text"));
  XmlElement* child = xml_.XMLNextChild(reloaded, nullptr);
  EXPECT_STREQ(xml_.XMLGetAttribute(child, "ELEMENTID"), "child");
  EXPECT_EQ(xml_.XMLChildCount(child), 1);
}

TEST_F(XmlBuildTest, LoadedDoctypeIsKept) {
  Write("in.xml",
        "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<!DOCTYPE plugin_default>\n"
        "<settings/>\n");
  ASSERT_EQ(xml_.XMLParseFile(document_, "in.xml", nullptr), XMLERR_OK);
  ASSERT_EQ(xml_.XMLSaveFile(document_, "out.xml"), XMLERR_OK);
  EXPECT_THAT(Read("out.xml"), ::testing::HasSubstr("<!DOCTYPE plugin_default>\n<settings/>\n"));
}

TEST_F(XmlBuildTest, SettersReplace) {
  XmlElement* element = xml_.XMLNewElement("e");
  xml_.XMLAddChild(document_, element);
  EXPECT_TRUE(xml_.XMLSetAttribute(element, "Key", "one"));
  EXPECT_TRUE(xml_.XMLSetAttribute(element, "KEY", "two"));
  EXPECT_STREQ(xml_.XMLGetAttribute(element, "key"), "two");
  EXPECT_TRUE(xml_.XMLSetContent(element, "first"));
  EXPECT_TRUE(xml_.XMLSetContent(element, "second"));
  EXPECT_STREQ(xml_.XMLGetContent(element), "second");
  EXPECT_FALSE(xml_.XMLSetAttribute(element, "k", nullptr));

  ASSERT_EQ(xml_.XMLSaveFile(document_, "out.xml"), XMLERR_OK);
  EXPECT_THAT(Read("out.xml"), ::testing::HasSubstr("<e Key=\"two\">second</e>"))
      << "the first spelling of a name stays";
}

TEST_F(XmlBuildTest, ClearChildrenRemovesElementsAndText) {
  XmlElement* root = xml_.XMLNewElement("root");
  xml_.XMLAddChild(document_, root);
  xml_.XMLSetContent(root, "text");
  NewElement("a", NewElement("a", root));
  NewElement("b", root);
  xml_.XMLClearChildren(root);
  EXPECT_EQ(xml_.XMLChildCount(root), 0);
  EXPECT_EQ(xml_.XMLNextChild(root, nullptr), nullptr);
  EXPECT_EQ(xml_.XMLGetContent(root), nullptr);
  NewElement("c", root);
  EXPECT_EQ(xml_.XMLChildCount(root), 1);
}

TEST_F(XmlBuildTest, ElementsAreAddedOnce) {
  XmlElement* root = xml_.XMLNewElement("root");
  XmlElement* child = xml_.XMLNewElement("child");
  XmlElement* grandchild = xml_.XMLNewElement("grandchild");
  // A subtree can be built before it is attached.
  ASSERT_TRUE(xml_.XMLAddChild(child, grandchild));
  EXPECT_FALSE(xml_.XMLAddChild(grandchild, child)) << "would make a loop";
  EXPECT_FALSE(xml_.XMLAddChild(child, child));
  ASSERT_TRUE(xml_.XMLAddChild(root, child));
  EXPECT_FALSE(xml_.XMLAddChild(root, child)) << "already has a parent";
  ASSERT_TRUE(xml_.XMLAddChild(document_, root));
  EXPECT_FALSE(xml_.XMLAddChild(document_, xml_.XMLNewElement("second"))) << "one root";
  EXPECT_FALSE(xml_.XMLAddChild(reloaded_, child)) << "belongs to a document already";
  EXPECT_EQ(xml_.XMLNextChild(xml_.XMLNextChild(root, nullptr), nullptr), grandchild);
  EXPECT_EQ(xml_.XMLNewElement(""), nullptr);
  EXPECT_EQ(xml_.XMLNewElement(nullptr), nullptr);
}

// Run under AddressSanitizer this checks that whatever is left over goes
// with the library.
TEST_F(XmlBuildTest, LeftoversAreFreedWithTheLibrary) {
  XmlLibrary xml([](const std::string& path) { return path; });
  XmlElement* unadded = xml.XMLNewElement("unadded");
  xml.XMLAddChild(unadded, xml.XMLNewElement("child"));
  XmlDocument* unfreed = xml.XMLNewDocument();
  xml.XMLAddChild(unfreed, xml.XMLNewElement("root"));
  XmlDocument* freed = xml.XMLNewDocument();
  xml.XMLFreeDocument(freed);
  xml.XMLFreeDocument(freed);  // a second free is ignored
}

// Building and freeing such a tree recursively would overflow the stack.
TEST_F(XmlBuildTest, DeepNestingNeedsNoDeepStack) {
  std::string text;
  constexpr int kDepth = 200000;
  for (int i = 0; i < kDepth; ++i) text += "<a>";
  for (int i = 0; i < kDepth; ++i) text += "</a>";
  Write("deep.xml", text);
  ASSERT_EQ(xml_.XMLParseFile(document_, "deep.xml", nullptr), XMLERR_OK);
  XmlElement* element = xml_.XMLNextChild(document_.get(), nullptr);
  int depth = 0;
  for (; element != nullptr; element = xml_.XMLNextChild(element, nullptr)) ++depth;
  EXPECT_EQ(depth, kDepth);
}

TEST_F(XmlBuildTest, SaveFailures) {
  EXPECT_EQ(xml_.XMLSaveFile(document_, "out.xml"), XMLERR_NOTXML) << "nothing to save";
  xml_.XMLAddChild(document_, xml_.XMLNewElement("root"));
  EXPECT_EQ(xml_.XMLSaveFile(document_, "no/such/dir/out.xml"), XMLERR_OPEN);
  XmlLibrary failingMapper([](const std::string&) -> std::string { throw 1; });
  ScopedDocument other(failingMapper);
  failingMapper.XMLAddChild(other, failingMapper.XMLNewElement("root"));
  EXPECT_EQ(failingMapper.XMLSaveFile(other, "out.xml"), XMLERR_OPEN);
  EXPECT_EQ(failingMapper.XMLParseFile(other, "out.xml", nullptr), XMLERR_OPEN);
}

}  // namespace
}  // namespace corvane::xml
