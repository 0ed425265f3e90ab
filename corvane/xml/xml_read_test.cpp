#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "corvane/xml/xml_test_files.h"

namespace corvane::xml {
namespace {

using ::testing::ElementsAre;
using ::testing::StrEq;

class XmlReadTest : public XmlFileTest {
 protected:
  // The root of the file, or none with the test failed.
  XmlElement* Load(const std::string& text) {
    int32_t line = 0;
    const int32_t error = xml_.XMLParseFile(document_, Write("in.xml", text), &line);
    EXPECT_EQ(error, XMLERR_OK) << "line " << line;
    return xml_.XMLNextChild(document_.get(), nullptr);
  }
  std::string Attribute(XmlElement* element, const char* name) {
    const char* value = xml_.XMLGetAttribute(element, name);
    return value != nullptr ? value : "<none>";
  }
  std::vector<std::string> ChildNames(XmlElement* parent) {
    std::vector<std::string> names;
    for (XmlElement* child = xml_.XMLNextChild(parent, nullptr); child != nullptr;
         child = xml_.XMLNextChild(parent, child)) {
      names.push_back(Attribute(child, "ELEMENTID"));
    }
    return names;
  }

  ScopedDocument document_{xml_};
};

// The shape of the files the plug-in ships.
TEST_F(XmlReadTest, ReadsDeclaredLatin1WithDoctype) {
  XmlElement* root = Load(
      "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
      "<!DOCTYPE plugin_default>\n"
      "<plugin_default version=\"2\">\n"
      "\t<option name=\"caf\xE9\" value=\"na\xEFve &amp; &lt;fine&gt;\"/>\n"
      "</plugin_default>\n");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(Attribute(root, "ELEMENTID"), "plugin_default");
  EXPECT_EQ(Attribute(root, "version"), "2");
  XmlElement* option = xml_.XMLNextChild(root, nullptr);
  EXPECT_EQ(Attribute(option, "name"), "caf\xE9");
  EXPECT_EQ(Attribute(option, "value"), "na\xEFve & <fine>");
  EXPECT_EQ(xml_.XMLNextChild(document_.get(), root), nullptr) << "one root only";
}

TEST_F(XmlReadTest, EncodingNamesForLatin1AreAccepted) {
  for (const char* encoding : {"ISO-8859-1", "latin1", "Latin1", "windows-1252"}) {
    XmlElement* root = Load(std::string("<?xml version=\"1.0\" encoding=\"") + encoding +
                            "\"?>\n<a v=\"\xC0\xA9\"/>\n");
    EXPECT_EQ(Attribute(root, "v"), "\xC0\xA9") << encoding;
  }
}

// Files the plug-in wrote by hand: no declaration, raw bytes above 127 that
// would be malformed as UTF-8.
TEST_F(XmlReadTest, UndeclaredFileKeepsEveryByte) {
  std::string high;
  for (int c = 128; c < 256; ++c) high += static_cast<char>(c);
  XmlElement* root =
      Load("<settings>\n\t<entry text=\"" + high + "\">" + high + "</entry>\n</settings>\n");
  XmlElement* entry = xml_.XMLNextChild(root, nullptr);
  EXPECT_EQ(Attribute(entry, "text"), high);
  EXPECT_THAT(xml_.XMLGetContent(entry), StrEq(high));
}

TEST_F(XmlReadTest, Utf8FilesComeOutAsLatin1) {
  // e-acute, then the euro sign and a smiley, which Latin-1 lacks.
  const std::string text = "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80";
  const std::pair<const char*, std::string> files[] = {
      {"declared", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"},
      {"BOM", "\xEF\xBB\xBF"},
      {"BOM and declaration", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"},
  };
  for (const auto& [what, prologue] : files) {
    XmlElement* root = Load(prologue + "<r\xC3\xA9 a=\"" + text + "\">" + text + "</r\xC3\xA9>");
    EXPECT_EQ(Attribute(root, "ELEMENTID"), "r\xE9") << what;
    EXPECT_EQ(Attribute(root, "a"), "caf\xE9 ? ?") << what;
    EXPECT_THAT(xml_.XMLGetContent(root), StrEq("caf\xE9 ? ?")) << what;
  }
}

TEST_F(XmlReadTest, NumericReferencesGiveLatin1Bytes) {
  for (const char* encoding : {"iso-8859-1", "utf-8"}) {
    XmlElement* root =
        Load(std::string("<?xml version=\"1.0\" encoding=\"") + encoding +
             "\"?>\n<a v=\"&#233;&#xE9;&#XC9;&#8364;\">&#65;&#x263A;&#9;&unknown;</a>");
    EXPECT_EQ(Attribute(root, "v"), "\xE9\xE9\xC9?") << encoding;
    EXPECT_THAT(xml_.XMLGetContent(root), StrEq("A?\t&unknown;")) << encoding;
  }
}

TEST_F(XmlReadTest, WalksChildElementsOnly) {
  XmlElement* root = Load(
      "<!-- before --><root>text<first/><!-- note --><?tool x?>\n"
      "  <second><inner/></second><![CDATA[<raw>]]><third/></root>");
  EXPECT_THAT(ChildNames(root), ElementsAre("first", "second", "third"));
  EXPECT_EQ(xml_.XMLChildCount(root), 3);
  XmlElement* second = xml_.XMLNextChild(root, xml_.XMLNextChild(root, nullptr));
  EXPECT_THAT(ChildNames(second), ElementsAre("inner"));
  EXPECT_EQ(xml_.XMLNextChild(second, xml_.XMLNextChild(root, nullptr)), nullptr)
      << "previous must be a child of the parent";
}

TEST_F(XmlReadTest, ContentJoinsTextAndCdata) {
  XmlElement* root = Load(
      "<root>\n"
      "  <plain>a &amp; b</plain>\n"
      "  <mixed>one<![CDATA[ <two> &amp; ]]>three</mixed>\n"
      "  <spaces>\t \n</spaces>\n"
      "  <lines>first\r\n\tsecond\n</lines>\n"
      "  <empty></empty>\n"
      "  <parent>\n    <child/>\n  </parent>\n"
      "</root>\n");
  EXPECT_EQ(xml_.XMLGetContent(root), nullptr) << "indentation is not text";
  std::vector<std::string> contents;
  for (XmlElement* child = xml_.XMLNextChild(root, nullptr); child != nullptr;
       child = xml_.XMLNextChild(root, child)) {
    const char* content = xml_.XMLGetContent(child);
    contents.push_back(content != nullptr ? content : "<none>");
  }
  EXPECT_THAT(contents, ElementsAre("a & b", "one <two> &amp; three", "\t \n",
                                    "first\r\n\tsecond\n", "<none>", "<none>"));
}

TEST_F(XmlReadTest, AttributeNamesIgnoreCase) {
  XmlElement* root = Load("<Item Name=\"n\" \xC9t\xC9=\"summer\" elementid=\"own\"/>");
  EXPECT_EQ(Attribute(root, "NAME"), "n");
  EXPECT_EQ(Attribute(root, "name"), "n");
  EXPECT_EQ(Attribute(root, "\xE9t\xE9"), "summer") << "Latin-1 letters fold too";
  EXPECT_EQ(Attribute(root, "ElementID"), "Item") << "the element's name wins";
  EXPECT_EQ(Attribute(root, "missing"), "<none>");

  const char* name = "unset";
  const char* season = "unset";
  const char* missing = "unset";
  const XmlServices::AttributeRequest requests[] = {
      {"name", &name}, {"\xC9T\xC9", &season}, {"missing", &missing}};
  EXPECT_EQ(xml_.XMLGetAttributes(root, requests, 3), 2);
  EXPECT_STREQ(name, "n");
  EXPECT_STREQ(season, "summer");
  EXPECT_EQ(missing, nullptr);
}

// The first read decodes every attribute once, however it is asked for and
// whether or not it stops early: a second read must not decode again.
TEST_F(XmlReadTest, ReferencesAreDecodedOnceWhicheverReadComesFirst) {
  XmlElement* root = Load("<Item a=\"&amp;lt;1&gt;\" z=\"x &amp;amp; y\"/>");
  const char* a = nullptr;
  const XmlServices::AttributeRequest first[] = {{"a", &a}};
  EXPECT_EQ(xml_.XMLGetAttributes(root, first, 1), 1);
  EXPECT_STREQ(a, "&lt;1>");
  EXPECT_STREQ(xml_.XMLGetAttribute(root, "z"), "x &amp; y") << "after a batch that stopped early";
  const char* z = nullptr;
  const XmlServices::AttributeRequest both[] = {{"a", &a}, {"z", &z}};
  EXPECT_EQ(xml_.XMLGetAttributes(root, both, 2), 2);
  EXPECT_STREQ(a, "&lt;1>");
  EXPECT_STREQ(z, "x &amp; y");
}

// Reading several at once must answer what reading each alone answers:
// the element's name, the first of a repeated name, more requests than one
// walk takes, and an element read once already or changed since.
TEST_F(XmlReadTest, SeveralAttributesAnswerAsOneByOne) {
  XmlElement* root = Load(
      "<Item a=\"1\" b=\"2\" B=\"second b\" c=\"&amp;3\" d=\"\" e=\"5\" f=\"6\" g=\"7\" "
      "h=\"8\" i=\"9\" j=\"10\" k=\"11\" l=\"12\" m=\"13\" n=\"14\" o=\"15\" p=\"16\" "
      "q=\"17\" r=\"18\"/>");
  const std::vector<const char*> names = {"A", "b", "c", "d", "ElementID", "missing", "e",
                                          "f", "g", "h", "i", "j",         "k",       "l",
                                          "m", "n", "o", "p", "q",         "r",       "b"};
  auto check = [&](const char* when) {
    std::vector<const char*> values(names.size(), "unset");
    std::vector<XmlServices::AttributeRequest> requests;
    int32_t expected = 0;
    for (size_t i = 0; i < names.size(); ++i) requests.push_back({names[i], &values[i]});
    requests.push_back({nullptr, nullptr});
    for (const char* name : names) expected += xml_.XMLGetAttribute(root, name) != nullptr;
    EXPECT_EQ(xml_.XMLGetAttributes(root, requests.data(), requests.size()), expected) << when;
    for (size_t i = 0; i < names.size(); ++i) {
      const char* alone = xml_.XMLGetAttribute(root, names[i]);
      EXPECT_STREQ(values[i], alone) << when << ": " << names[i];
    }
  };
  check("as parsed");
  EXPECT_STREQ(xml_.XMLGetAttribute(root, "b"), "2") << "the first of a repeated name";
  EXPECT_STREQ(xml_.XMLGetAttribute(root, "c"), "&3");
  ASSERT_TRUE(xml_.XMLSetAttribute(root, "e", "changed"));
  ASSERT_TRUE(xml_.XMLSetAttribute(root, "added", "new"));
  check("after a change");
  const char* value = "unset";
  const XmlServices::AttributeRequest one[] = {{"a", &value}};
  EXPECT_EQ(xml_.XMLGetAttributes(nullptr, one, 1), 0) << "no element";
  EXPECT_EQ(value, nullptr);
}

// The plug-in keeps the pointers it reads while it adds to the same element.
TEST_F(XmlReadTest, AttributeTextStaysPutWhileOthersChange) {
  XmlElement* root = Load("<a first=\"x\"/>");
  const char* first = xml_.XMLGetAttribute(root, "first");
  const char* name = xml_.XMLGetAttribute(root, "ELEMENTID");
  for (int i = 0; i < 100; ++i) {
    ASSERT_TRUE(xml_.XMLSetAttribute(root, ("extra" + std::to_string(i)).c_str(), "value"));
  }
  EXPECT_EQ(first, xml_.XMLGetAttribute(root, "first"));
  EXPECT_STREQ(first, "x");
  EXPECT_STREQ(name, "a");
}

TEST_F(XmlReadTest, HookSeesEachChildOfTheRootInOrder) {
  std::vector<std::pair<std::string, int32_t>> calls;
  xml_.XMLSetParseHook(document_, [&](XmlElement* element, int32_t progress) {
    calls.emplace_back(Attribute(element, "id"), progress);
  });
  std::string text = "<root>\n";
  for (int i = 0; i < 4; ++i) {
    text += "\t<entry id=\"" + std::to_string(i) + "\"><nested/>" + std::string(80, ' ') +
            "</entry>\n\t<!-- comment -->\n";
  }
  Load(text + "</root>\n");
  ASSERT_EQ(calls.size(), 4u);
  for (size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].first, std::to_string(i));
    if (i > 0) {
      EXPECT_GT(calls[i].second, calls[i - 1].second);
    }
  }
  EXPECT_GT(calls.front().second, 0);
  EXPECT_EQ(calls.back().second, 100);
}

TEST_F(XmlReadTest, PathsGoThroughTheMapper) {
  std::vector<std::string> asked;
  XmlLibrary xml([&](const std::string& path) {
    asked.push_back(path);
    return (dir_ / "mapped.xml").string();
  });
  Write("mapped.xml", "<mapped/>");
  XmlDocument* document = xml.XMLNewDocument();
  EXPECT_EQ(xml.XMLParseFile(document, "ENV:Vendral/settings.xml", nullptr), XMLERR_OK);
  EXPECT_THAT(asked, ElementsAre("ENV:Vendral/settings.xml"));
  xml.XMLFreeDocument(document);
}

// The plug-in writes its settings file itself, escaping values with
// XMLEncodeString, and reads it back through the library.
TEST_F(XmlReadTest, HandWrittenSettingsComeBackUnchanged) {
  std::string every;
  for (int c = 1; c < 256; ++c) every += static_cast<char>(c);
  const std::string values[] = {every, "a<b>&c\"d'e", "\tindented\nline\r\n", "&amp; twice"};
  std::string file = "<settings>\n";
  for (size_t i = 0; i < std::size(values); ++i) {
    file += "\t<value n=\"" + std::to_string(i) + "\" text=\"" + xml_.XMLEncodeString(values[i]) +
            "\"/>\n";
  }
  XmlElement* root = Load(file + "</settings>\n");
  XmlElement* value = nullptr;
  for (const std::string& expected : values) {
    value = xml_.XMLNextChild(root, value);
    EXPECT_EQ(Attribute(value, "text"), expected) << Attribute(value, "n");
  }
}

// pugixml takes its memory through these hooks; failing them must give an
// error, not an exception.
class FailingPugiMemory {
 public:
  FailingPugiMemory() { pugi::set_memory_management_functions(Fail, std::free); }
  ~FailingPugiMemory() { pugi::set_memory_management_functions(std::malloc, std::free); }

 private:
  static void* Fail(size_t) { return nullptr; }
};

TEST_F(XmlReadTest, MemoryShortageIsAnError) {
  const std::string path = Write("in.xml", "<a><b/></a>");
  int32_t line;
  {
    FailingPugiMemory failing;
    EXPECT_EQ(xml_.XMLParseFile(document_, path, &line), XMLERR_NO_MEMORY);
  }
  xml_.XMLSetParseHook(document_, [](XmlElement*, int32_t) { throw std::bad_alloc(); });
  EXPECT_EQ(xml_.XMLParseFile(document_, path, &line), XMLERR_NO_MEMORY);
}

}  // namespace
}  // namespace corvane::xml
