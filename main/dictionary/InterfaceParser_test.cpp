// Interface descriptions and autodocs read into the dictionary.
#include <gtest/gtest.h>

#include "main/dictionary/Autodoc.h"
#include "main/dictionary/InterfaceParser.h"
#include "testsupport/dictionary_fixture.h"

namespace {

using testsupport::DictionaryFixture;

const std::string kDeclaration =
    "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
    "<!DOCTYPE library SYSTEM \"library.dtd\">\n";

// An autodoc page: a form feed, the name line, the synopsis and the rest.
std::string Page(const std::string& library, const std::string& name, const std::string& synopsis) {
  // The synopsis sits between its heading and FUNCTION, where the help search looks for a call of
  // the method. The name line ends in the first of two newlines, so help text that leaves it out
  // begins with "\n   NAME".
  return "\f" + library + "/" + name + "     " + library + "/" + name + "\n\n   NAME\n\t" + name +
         " -- does it.\n\n   SYNOPSIS\n\t" + synopsis + "\n\n   FUNCTION\n\tHelp for " + name +
         ".\n\n";
}

// Gives each test its own empty dictionary and issue list, and writes the files to parse into the
// fixture's SDK.
class InterfaceParserTest : public DictionaryFixture {
 protected:
  void SetUp() override {
    DictionaryFixture::SetUp();
    dictionary_ = host().host().AllocDictionary(app(), "Vendral.lex");
  }
  void TearDown() override {
    // Freed before the base class tears down, while main() and app() can still be used.
    main()->FreeDictionary(main(), app(), nullptr, dictionary_);
    DictionaryFixture::TearDown();
  }

  // Issues pile up in issues_ over several calls within one test; nothing clears them in between.
  int32_t ParseFile(const std::string& relative, const std::string& text,
                    XmlElement* block = nullptr) {
    const std::string path = WriteSdk("include/interfaces/" + relative, text);
    return vendral::ParseInterfaceFile(main(), app(), nullptr, dictionary_, issues_, path, block);
  }
  std::vector<std::string> IssueTexts() const {
    std::vector<std::string> texts;
    for (const ListNode& issue : issues_) texts.push_back(issue.Text());
    return texts;
  }
  // Fails the test for a missing name as well as for a duplicate, but does not stop it. A missing
  // name gives null, so callers assert the pointer before they rely on it.
  LexNode* Only(const std::string& name) {
    std::vector<LexNode*> found = Named(dictionary_, name);
    EXPECT_EQ(found.size(), 1u) << name;
    return found.empty() ? nullptr : found[0];
  }
  // OpenFromLock comes before Open on purpose of order: a search that took a mere prefix would
  // give Open the wrong page. Obtain, Printf and Secret have no page, which the issue checks build
  // on.
  void WriteDosAutodoc() {
    WriteSdk("Documentation/AutoDocs/dos.doc",
             "TABLE OF CONTENTS\n\ndos.library/Open\n" +
                 Page("dos.library", "OpenFromLock", "BPTR file = OpenFromLock( BPTR lock );") +
                 Page("dos.library", "Open", "BPTR Open( CONST_STRPTR name, LONG accessMode );") +
                 Page("dos.library", "Close", "BOOL success = Close(BPTR file);"));
  }

  LexDictionary* dictionary_ = nullptr;
  NodeList issues_;
};

const std::string kDos = kDeclaration +
                         "<!-- licence text \xa9 2024 -->\n"
                         "<library name=\"dos\" basename=\"DOSBase\" openname=\"dos.library\">\n"
                         "\t<include>dos/dos.h</include>\n"
                         "\t<interface name=\"main\" struct=\"DOSIFace\" global=\"IDOS\">\n"
                         "\t\t<method name=\"Obtain\" result=\"ULONG\"/>\n"
                         "\t\t<method name=\"Clone\" result=\"APTR\" status=\"Unimplemented\"/>\n"
                         "\t\t<method name=\"Open\" result=\"BPTR\">\n"
                         "\t\t\t<arg name=\"name\" type=\"CONST_STRPTR\" m68kreg=\"d1\"/>\n"
                         "\t\t\t<arg name=\"accessMode\" type=\"LONG\" m68kreg=\"d2\"/>\n"
                         "\t\t</method>\n"
                         "\t\t<method name=\"Close\" result=\"BOOL\"><arg name=\"file\" "
                         "type=\"BPTR\"/></method>\n"
                         "\t\t<method name=\"Printf\" result=\"LONG\"><arg name=\"format\" "
                         "type=\"CONST_STRPTR\"/><vararg name=\"\" type=\"...\"/></method>\n"
                         "\t\t<method name=\"Secret\" result=\"void\" status=\"PRIVATE\"/>\n"
                         "\t\t<method name=\"Execute\" result=\"LONG DEPRECATED\"/>\n"
                         "\t\t<method result=\"void\"/>\n"
                         "\t</interface>\n"
                         "</library>\n";

TEST_F(InterfaceParserTest, MethodsGetPrototypesHelpAndIssues) {
  WriteDosAutodoc();
  // Has to be in the dictionary before the file is parsed, because the members are copied at the
  // moment IDOS is entered.
  LexNode* structure = NewEntry(LXT_STRUCTURE, "DOSIFace");
  structure->lx_Fields.push_back(NewField(FDK_FIELD, "struct InterfaceData Data"));
  main()->AddLexNode(main(), dictionary_, structure);

  EXPECT_EQ(ParseFile("dos.xml", kDos), 1);
  // Printf ends in two blanks before the bracket: one separates the type "..." from its empty
  // name, the other belongs to " )". Secret has its status in capitals, which shows that case does
  // not matter there.
  const std::pair<const char*, const char*> prototypes[] = {
      {"Obtain", "Obtain( )"},
      {"Open", "Open( CONST_STRPTR name, LONG accessMode )"},
      {"Close", "Close( BPTR file )"},
      {"Printf", "Printf( CONST_STRPTR format, ...  )"},
      {"Secret", "Secret( )  **PRIVATE**"},
      {"Execute", "Execute( )"}};
  for (const auto& [name, prototype] : prototypes) {
    LexNode* method = Only(name);
    ASSERT_TRUE(method);
    EXPECT_EQ(method->lx_Type, LXT_FUNCTION);
    EXPECT_EQ(method->lx_Extended, prototype);
    EXPECT_EQ(method->lx_Interface, "IDOS");
  }
  EXPECT_TRUE(Named(dictionary_, "Clone").empty()) << "unimplemented methods are left out";
  EXPECT_EQ(Only("Open")->lx_Result, "BPTR");
  // rfind with position 0 can only match at the very start, so a result of 0 means "begins with".
  // The later checks use the same idiom.
  EXPECT_EQ(Only("Open")->lx_Description.rfind("\n   NAME\n\tOpen -- does it.", 0), 0u)
      << Only("Open")->lx_Description;
  EXPECT_EQ(Only("Execute")->lx_Description,
            "This function is listed as DEPRECATED.\n\nNo help is available.");
  // The file has eight method elements. Clone is unimplemented and one has no name, which leaves
  // six.
  EXPECT_EQ(dictionary_->ld_Count, 6u) << "methods are counted, the global is not";

  LexNode* global = Only("IDOS");
  ASSERT_TRUE(global);
  EXPECT_EQ(global->lx_Type, LXT_INTERFACE);
  EXPECT_EQ(global->lx_Result, "DOSIFace");
  EXPECT_EQ(global->lx_Interface, "main");
  EXPECT_EQ(global->lx_Line, 1);
  ASSERT_EQ(global->lx_Fields.size(), 1u);
  // Compares the pointers, not the contents: the global must have field objects of its own, apart
  // from the structure's.
  EXPECT_NE(global->lx_Fields.front(), structure->lx_Fields.front()) << "a copy";
  EXPECT_EQ(global->lx_Fields.front()->fd_Def, "struct InterfaceData Data");

  // Obtain has no help and says nothing; the other two without help do.
  EXPECT_EQ(IssueTexts(),
            (std::vector<std::string>{"WARNING: No help text found for method: IDOS->Printf",
                                      "WARNING: No help text found for method: IDOS->Secret"}));
  for (const ListNode& issue : issues_) EXPECT_EQ(issue.ln_Pen, app()->ha_NormalPen);
}

TEST_F(InterfaceParserTest, ASyntaxBlockGetsEveryGlobalAndMethod) {
  XmlServices& xml = host().xml();
  XmlElement* block = xml.XMLNewElement("block");
  EXPECT_EQ(ParseFile("dos.xml", kDos, block), 1);
  std::vector<std::string> finds;
  for (XmlElement* find = xml.XMLNextChild(block, nullptr); find;
       find = xml.XMLNextChild(block, find)) {
    // The element's own name is read through the attribute "ELEMENTID".
    EXPECT_STREQ(xml.XMLGetAttribute(find, "ELEMENTID"), "find");
    EXPECT_STREQ(xml.XMLGetAttribute(find, "case"), "yes");
    finds.push_back(xml.XMLGetContent(find));
  }
  // In the order of the file, with the global first. Clone and the nameless method are absent,
  // while Secret and Execute are listed although they are private and deprecated.
  EXPECT_EQ(finds, (std::vector<std::string>{"IDOS", "Obtain", "Open", "Close", "Printf", "Secret",
                                             "Execute"}));
  // The block was created outside a document. Hanging it into a temporary one lets XMLFreeDocument
  // release it together with its children.
  XmlDocument* holder = xml.XMLNewDocument();
  xml.XMLAddChild(holder, block);
  xml.XMLFreeDocument(holder);
}

// One faulty file and what must come of it. With errorPen set, each issue has to be in the error
// pen; otherwise only those starting with "ERROR:" are checked.
struct BrokenCase {
  const char* name;
  std::string text;
  int32_t result;
  std::vector<std::string> issues;  // "%s" stands for the file's path
  bool errorPen;
};

class BrokenFiles : public InterfaceParserTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenFiles, SayWhatIsWrong) {
  const BrokenCase& c = GetParam();
  // The messages quote the path in its AmigaDOS form, so the expected text needs the same
  // conversion.
  const std::string path =
      corvane::dos::ToAmigaDosPath(sdk().path() + "/include/interfaces/broken.xml");
  EXPECT_EQ(ParseFile("broken.xml", c.text), c.result);
  std::vector<std::string> expected;
  for (std::string issue : c.issues) {
    // Replaces the two characters of the first "%s". Lines without one, such as the autodoc
    // warning, are compared as they stand.
    const size_t at = issue.find("%s");
    if (at != std::string::npos) issue.replace(at, 2, path);
    expected.push_back(issue);
  }
  EXPECT_EQ(IssueTexts(), expected);
  for (const ListNode& issue : issues_) {
    if (issue.Text().rfind("ERROR:", 0) == 0 || c.errorPen) {
      EXPECT_EQ(issue.ln_Pen, app()->ha_ErrorPen) << issue.Text();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenFiles,
    ::testing::Values(
        BrokenCase{"wrong_root",
                   kDeclaration + "<libraries openname=\"x.library\"/>\n",
                   0,
                   {"ERROR: Root element in interface file %s has unexepcted name"},
                   true},
        BrokenCase{"no_openname",
                   kDeclaration + "<library name=\"x\"/>\n",
                   0,
                   {"ERROR: Failed to find \"opename\" attribute in interface file %s"},
                   true},
        BrokenCase{"no_interface",
                   kDeclaration + "<library openname=\"x.library\"/>\n",
                   0,
                   {"WARNING: No suitable AutoDoc found for x.library: ",
                    "ERROR: Failed to find \"interface\" attribute in interface file %s"},
                   false},
        BrokenCase{"no_global",
                   kDeclaration + "<library openname=\"LIBS:x.library\"><interface name=\"main\" "
                                  "struct=\"XIFace\"><method name=\"Obtain\"/><method "
                                  "name=\"Go\"/></interface></library>\n",
                   1,
                   {"WARNING: No suitable AutoDoc found for x.library: ",
                    "WARNING: Failed to find \"global\" attribute for interface main in file %s",
                    "ERROR: Failed to find \"interface\" attribute in interface file %s"},
                   false},
        BrokenCase{"last_global_unnamed",
                   kDeclaration +
                       "<library openname=\"x.library\"><interface name=\"a\" global=\"IA\"/>"
                       "<interface global=\"IB\"/></library>\n",
                   0,
                   {"WARNING: No suitable AutoDoc found for x.library: ",
                    "ERROR: Failed to find \"interface\" attribute in interface file %s"},
                   false},
        BrokenCase{"cut_short",
                   kDeclaration + "<library openname=\"x.library\">\n<interface",
                   0,
                   {"ERROR: Failed to load interface file %s, error in line: 4 Unexpected end "
                    "of file"},
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InterfaceParserTest, AnUnreadableFileAlsoAsks) {
  // Queued beforehand, because the requester opens during the parse.
  host().host().requesters().QueueAnswer(1);
  EXPECT_EQ(ParseFile("broken.xml", "<library"), 0);
  const auto shown = host().host().requesters().Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Corvane");
  EXPECT_EQ(shown[0].buttons, "C_ontinue|C_ancel");
  // The requester and the issue line carry the same text.
  EXPECT_EQ(shown[0].body, IssueTexts().front());
}

TEST_F(InterfaceParserTest, OtherFilesAreSkippedWithAWarning) {
  // A skipped file counts as success, although it adds nothing to the dictionary.
  EXPECT_EQ(ParseFile("readme.txt", "not an interface"), 1);
  const std::string path =
      corvane::dos::ToAmigaDosPath(sdk().path() + "/include/interfaces/readme.txt");
  EXPECT_EQ(IssueTexts(), (std::vector<std::string>{"WARNING: Extraneous file found " + path +
                                                    ", parsing skipped "}));
  EXPECT_EQ(issues_.front().ln_Pen, app()->ha_NormalPen);
  // Parsed last, since dos.library has no autodoc in this test and the warning about that would
  // join the list compared above.
  EXPECT_EQ(ParseFile("UPPER.XML", kDos), 1) << "the suffix with case ignored";
}

TEST_F(InterfaceParserTest, TheSampleSdksFilesParse) {
  const std::string sdk = VENDRAL_SOURCE_DIR "/example/sdk/include/interfaces/";
  // Both files go into the same dictionary and issue list, as when a whole directory is read.
  for (const char* file : {"dos.xml", "pixel.xml"}) {
    EXPECT_EQ(vendral::ParseInterfaceFile(main(), app(), nullptr, dictionary_, issues_,
                                          corvane::dos::ToAmigaDosPath(sdk + file), nullptr),
              1)
        << file;
  }
  // Warnings are allowed here, for instance about missing help; only lines that begin with "ERROR"
  // fail the test.
  for (const ListNode& issue : issues_) {
    EXPECT_EQ(issue.Text().rfind("ERROR", 0), std::string::npos) << issue.Text();
  }
  EXPECT_TRUE(Only("IPixelBlit")) << "a second interface of one library";
  EXPECT_TRUE(Only("FillRect"));
}

TEST(Autodoc, HelpIsThePageWhoseSynopsisCallsTheName) {
  // The synopses vary what may surround the name: a blank before the bracket is replaced by a tab
  // for Seek, and Last follows the equals sign directly. OpenFromLock again stands before Open.
  const std::string text = "TABLE OF CONTENTS\n" +
                           Page("dos.library", "OpenFromLock", "BPTR OpenFromLock( BPTR lock );") +
                           Page("dos.library", "Open", "BPTR Open( CONST_STRPTR name );") +
                           Page("dos.library", "Seek", "pos = Seek\t(file, 0, 0)") +
                           Page("dos.library", "Last", "x =Last(void)");
  const struct {
    const char* method;
    // Lock and FromLock occur only as the tail of OpenFromLock, which must not count as a call.
    // TABLE stands in the contents ahead of the first form feed and so belongs to no page.
    const char* page;  // the page whose help it is, or none
  } cases[] = {{"Open", "Open"},  {"OpenFromLock", "OpenFromLock"},
               {"Seek", "Seek"},  {"Last", "Last"},
               {"Lock", nullptr}, {"FromLock", nullptr},
               {"TABLE", nullptr}};
  for (const auto& c : cases) {
    std::optional<std::string> help = vendral::GetAutodocHelp(text, c.method);
    if (!c.page) {
      EXPECT_FALSE(help) << c.method;
      continue;
    }
    ASSERT_TRUE(help) << c.method;
    EXPECT_EQ(help->rfind(std::string("\n   NAME\n\t") + c.page + " -- does it.", 0), 0u)
        << c.method;
    EXPECT_EQ(help->find('\f'), std::string::npos) << "the page ends at the next form feed";
  }
}

TEST(Autodoc, TheSynopsisEndsBeforeFunctionOrInputs) {
  // INPUTS comes first here, so the text is cut there and not at FUNCTION. The three blanks that
  // indent the heading are still part of the result.
  EXPECT_EQ(vendral::CopySynopsis("SYNOPSIS\n\tx = F(a);\n\n   INPUTS\n\ta\n   FUNCTION\n"),
            "SYNOPSIS\n\tx = F(a);\n\n   ");
  // With neither heading present, the synopsis runs to the end of the text.
  EXPECT_EQ(vendral::CopySynopsis("SYNOPSIS F(a)"), "SYNOPSIS F(a)");
  // The input has 8 + 5000 = 5008 characters, and 2047 of them are kept.
  EXPECT_EQ(vendral::CopySynopsis("SYNOPSIS" + std::string(5000, 'x')).size(), 2047u);
}

TEST_F(InterfaceParserTest, AutodocsAreFoundByTheirFirstPage) {
  // This file and the next two have a first page that would fit dos.library, so only their file
  // names can rule them out. The second is in capitals to show that the exclusion ignores case.
  WriteSdk("Documentation/AutoDocs/dos.obsolete.doc",
           "TOC\n" + Page("dos.library", "Open", "BPTR Open( STRPTR name );"));
  WriteSdk("Documentation/AutoDocs/DOS.DOSPACKETS.DOC",
           "TOC\n" + Page("dos.library", "Open", "BPTR Open( STRPTR name );"));
  WriteSdk("Documentation/AutoDocs/notes.txt", "TOC\n" + Page("dos.library", "Open", "Open()"));
  EXPECT_FALSE(vendral::FindAutodoc("dos.library")) << "the obsolete pages are never taken";
  // Now a file that qualifies, in another documentation directory. Its page names the library in
  // capitals and must still match the lower-case request.
  WriteSdk("MUI/Autodocs/MCC/dos.doc", "TOC\n" + Page("DOS.LIBRARY", "Open", "Open()"));
  std::optional<std::string> found = vendral::FindAutodoc("dos.library");
  ASSERT_TRUE(found);
  EXPECT_NE(found->find("DOS.LIBRARY/Open"), std::string::npos);
  // An autodoc is present by now, but its first page is for another library.
  EXPECT_FALSE(vendral::FindAutodoc("exec.library"));
}

}  // namespace
