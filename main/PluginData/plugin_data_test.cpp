#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "corvane/paths/host_path.h"
#include "main/PluginData/PluginData.h"
#include "main/PluginData/defaults_file.h"
#include "main/compiler/CustomRule.h"
#include "testsupport/plugin_fixture.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Texts(const NodeList& list) {
  std::vector<std::string> texts;
  for (const ListNode& node : list) texts.push_back(node.Text());
  return texts;
}

class PluginDataTest : public testsupport::PluginFixture {
 protected:
  void SetUp() override {
    PluginFixture::SetUp();
    StartPlugin();
  }
  void TearDown() override {
    for (PluginData* data : made_) main()->FreePluginData(main(), app(), data);
    PluginFixture::TearDown();
  }
  PluginData* Alloc() {
    PluginData* data = main()->AllocPluginData(main(), app());
    if (data) made_.push_back(data);
    return data;
  }
  std::string DefaultsPath() { return config().path() + "/Plugins/Vendral.plugindef"; }
  void WriteDefaults(const std::string& content) {
    config().Write("Plugins/Vendral.plugindef", content);
  }

  // Writes through a plug-in method into a file and gives back its text.
  template <typename Write>
  std::string Written(Write write) {
    std::string path = config().path() + "/out.xml";
    DosFile* file = host().dos().Open(corvane::dos::ToAmigaDosPath(path), MODE_NEWFILE);
    write(file);
    host().dos().Close(file);
    return ReadAll(path);
  }

  std::vector<PluginData*> made_;
};

TEST_F(PluginDataTest, FirstStartPutsTheDefaultsInPlaceAndWritesThem) {
  ASSERT_FALSE(std::filesystem::exists(DefaultsPath()));
  PluginData* data = Alloc();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(Texts(data->pd_Indents), (std::vector<std::string>{"case #?:", "default#?:", "#?{"}));
  EXPECT_TRUE(data->pd_Outdents.empty());
  EXPECT_EQ(Texts(data->pd_Constructs),
            (std::vector<std::string>{"for(...)", "switch(...)", "while(...)", "do(...)"}));
  EXPECT_EQ(Texts(data->pd_GccInstalls), std::vector<std::string>{"SDK:gcc"});
  EXPECT_EQ(data->pd_ReportErrors, 1);
  EXPECT_EQ(data->pd_StartFold, "{");
  EXPECT_EQ(data->pd_EndFold, "}");
  EXPECT_EQ(data->pd_BookmarkId, "////");
  EXPECT_EQ(data->pd_Flags, 0u);

  std::string written = ReadAll(DefaultsPath());
  EXPECT_EQ(written.substr(0, 67),
            "<?xml version=\"1.0\" ?>\n<plugin_default name=\"Vendral\" >\n\t<indents>\n");
  EXPECT_NE(written.find("\t\t<entry match=\"case #?:\"/>\n"), std::string::npos);
  EXPECT_NE(written.find("\t<reporterrors>1</reporterrors>\n"), std::string::npos);
  EXPECT_NE(written.find("\t\t<installation path=\"SDK:gcc\" />\n"), std::string::npos);
  EXPECT_NE(written.find("\t\t<block name=\"for(...)\" >int a, b;\nfor( a = 0; a &lt; b; a++ )"),
            std::string::npos);
  EXPECT_EQ(written.find("bookmark"), std::string::npos);
  // Nothing of the saves is left beside it.
  size_t entries = 0;
  for ([[maybe_unused]] const auto& entry :
       std::filesystem::directory_iterator(config().path() + "/Plugins")) {
    ++entries;
  }
  EXPECT_EQ(entries, 1u);

  // The next start reads the same record back.
  PluginData* again = Alloc();
  EXPECT_EQ(Texts(again->pd_Indents), Texts(data->pd_Indents));
  EXPECT_EQ(Texts(again->pd_Constructs), Texts(data->pd_Constructs));
  EXPECT_EQ(Texts(again->pd_GccInstalls), Texts(data->pd_GccInstalls));
  EXPECT_EQ(again->pd_ReportErrors, 1);
  EXPECT_EQ(ReadAll(DefaultsPath()), written);
}

TEST_F(PluginDataTest, ARootOnlyFileGetsConstructsAndInstallationAdded) {
  WriteDefaults(
      "<?xml version=\"1.0\" ?>\n<PLUGIN_DEFAULT name=\"Vendral\" >\n</PLUGIN_DEFAULT>\n");
  PluginData* data = Alloc();
  EXPECT_EQ(data->pd_ReportErrors, 0);
  EXPECT_TRUE(data->pd_Indents.empty());
  EXPECT_EQ(data->pd_Constructs.size(), 4u);
  EXPECT_EQ(Texts(data->pd_GccInstalls), std::vector<std::string>{"SDK:gcc"});
  std::string written = ReadAll(DefaultsPath());
  EXPECT_NE(written.find("<constructs>"), std::string::npos);
  EXPECT_EQ(written.find("reporterrors"), std::string::npos);
}

// The user's file is kept aside, with one line saying so, before the
// defaults take its place; the next start reads the new file in silence.
TEST_F(PluginDataTest, AnUnreadableFileIsKeptAsideAndReplacedByTheDefaults) {
  struct Case {
    const char* name;
    std::string content;
    std::string why;
  };
  const Case cases[] = {
      {"not XML", "not xml at all",
       "(XML error 1 at line 1: Selected file is not a valid XML document)"},
      {"unclosed element",
       "<?xml version=\"1.0\" ?>\n<plugin_default name=\"Vendral\" >\n\t<indents>\n"
       "\t\t<entry match=\"x\"/>\n</plugin_default>\n",
       "(XML error 16 at line 5: The close tag does not match the open tag)"},
      {"another root", "<?xml version=\"1.0\" ?>\n<other/>\n",
       "(its root element is not <plugin_default>)"},
  };
  const std::string broken = DefaultsPath() + ".broken";
  for (const Case& c : cases) {
    WriteDefaults(c.content);
    testing::internal::CaptureStderr();
    PluginData* data = Alloc();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(data->pd_ReportErrors, 1) << c.name;
    EXPECT_EQ(data->pd_Indents.size(), 3u) << c.name;
    EXPECT_EQ(ReadAll(broken), c.content) << c.name;
    EXPECT_NE(ReadAll(DefaultsPath()).find("plugin_default"), std::string::npos) << c.name;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.name << ": " << said;
    EXPECT_NE(said.find(c.why), std::string::npos) << c.name << ": " << said;
    EXPECT_NE(said.find("kept as " + corvane::dos::ToAmigaDosPath(broken)), std::string::npos)
        << said;

    testing::internal::CaptureStderr();
    Alloc();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.name;
    EXPECT_EQ(ReadAll(broken), c.content) << c.name;
  }
}

TEST_F(PluginDataTest, AFileThatCannotBeMovedAsideIsNotOverwritten) {
  WriteDefaults("not xml at all");
  // A directory in the way of the kept copy.
  std::filesystem::create_directories(DefaultsPath() + ".broken/inside");
  testing::internal::CaptureStderr();
  PluginData* data = Alloc();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(data->pd_Indents.size(), 3u);
  EXPECT_EQ(data->pd_Constructs.size(), 4u);
  EXPECT_EQ(ReadAll(DefaultsPath()), "not xml at all");
  EXPECT_NE(said.find("the file is left as it is"), std::string::npos) << said;
}

TEST_F(PluginDataTest, SettingsSurviveAWriteAndARead) {
  PluginData* data = Alloc();
  main()->FreePluginData(main(), app(), data);
  made_.clear();
  data = Alloc();
  corvane::HostLibrary& hostLib = host().host();
  hostLib.FreeConstructList(&data->pd_Constructs);
  Construct* construct = hostLib.NewConstruct(app(), "if <&> \"x\"", "if (a < b && c > \"d\")\n", 1,
                                              "body & soul", "tbimages:wizzard");
  ListNode node;
  node.ln_Columns = {construct->co_Name};
  node.ln_UserData = reinterpret_cast<uintptr_t>(construct);
  data->pd_Constructs.push_back(node);
  data->pd_Indents.clear();
  ListNode rule;
  rule.ln_Columns = {"#?<\"&\">"};
  data->pd_Indents.push_back(rule);
  data->pd_Outdents.push_back(rule);
  data->pd_StartFold = "<fold & \"start\">";
  data->pd_EndFold = "</fold>";
  data->pd_BookmarkId = "//@";
  data->pd_ReportErrors = 0;
  vendral::WritePluginDefaults(base(), app(), data, vendral::PluginDefaultsPath(app()));

  std::string written = ReadAll(DefaultsPath());
  EXPECT_NE(written.find("\t\t<block name=\"if &lt;&amp;&gt; &quot;x&quot;\" "
                         "image=\"tbimages:wizzard\" prompt=\"1\" body=\"body &amp; soul\" >"),
            std::string::npos)
      << written;
  EXPECT_NE(written.find("\t<bookmark identifier=\"//@\" />\n"), std::string::npos);
  EXPECT_EQ(written.find("reporterrors"), std::string::npos);

  PluginData* read = Alloc();
  ASSERT_EQ(read->pd_Constructs.size(), 1u);
  auto* back = reinterpret_cast<const Construct*>(read->pd_Constructs.front().ln_UserData);
  EXPECT_EQ(back->co_Name, "if <&> \"x\"");
  EXPECT_EQ(back->co_Text, "if (a < b && c > \"d\")\n");
  EXPECT_EQ(back->co_Prompt, 1);
  EXPECT_EQ(back->co_Body, "body & soul");
  EXPECT_EQ(back->co_Image, "tbimages:wizzard");
  EXPECT_EQ(Texts(read->pd_Indents), std::vector<std::string>{"#?<\"&\">"});
  EXPECT_EQ(Texts(read->pd_Outdents), std::vector<std::string>{"#?<\"&\">"});
  EXPECT_EQ(read->pd_StartFold, "<fold & \"start\">");
  EXPECT_EQ(read->pd_EndFold, "</fold>");
  EXPECT_EQ(read->pd_BookmarkId, "//@");
  EXPECT_EQ(read->pd_ReportErrors, 0);
}

TEST_F(PluginDataTest, PluginAttributesOfTheProjectElement) {
  PluginData* data = Alloc();
  data->pd_Flags = PDF_SHOWCOMMANDS | PDF_TABINDENT;
  EXPECT_EQ(Written([&](DosFile* f) { main()->WritePluginAttrs(main(), app(), data, f); }),
            "flags=\"528\" ");
  data->pd_CompilerType = CT_VBCC;
  EXPECT_EQ(Written([&](DosFile* f) { main()->WritePluginAttrs(main(), app(), data, f); }),
            "flags=\"528\" compilertype=\"1\" ");
  EXPECT_EQ(Written([&](DosFile* f) { main()->WritePluginAttrs(main(), app(), nullptr, f); }), "");
}

TEST_F(PluginDataTest, MakefileSectionsSurviveAWriteAndARead) {
  HostProject project;
  project.hp_PluginData = Alloc();
  PluginData* data = project.hp_PluginData;
  auto* rule = new CustomRule;
  rule->cr_Name = "install";
  rule->cr_When = CRW_MANUAL;
  ListNode text;
  text.ln_Columns = {"prog & \"lib\" <x>"};
  rule->cr_Dependencies.push_back(text);
  rule->cr_Commands.push_back(text);
  rule->cr_Dependencies.push_back(ListNode{});  // no text: left out
  data->pd_CustomRules.push_back(rule);
  auto* phony = new CustomRule;
  phony->cr_Name = "docs";
  phony->cr_When = CRW_AFTER;
  phony->cr_Phony = 1;
  data->pd_CustomRules.push_back(phony);
  ListNode variable;
  variable.ln_Columns = {"DEFS", "-DNAME=\"x<y>\" & more"};
  variable.ln_UserData = 0;
  data->pd_CustomVariables.push_back(variable);
  data->pd_CustomIncludes.push_back(text);

  std::string written = Written([&](DosFile* f) {
    host().dos().FPuts(f, "<project>\n");
    main()->WriteProjectSettings(main(), app(), &project, f);
    host().dos().FPuts(f, "</project>\n");
  });
  EXPECT_NE(written.find("\t\t<variable name=\"DEFS\" content=\"-DNAME=&quot;x&lt;y&gt;&quot; "
                         "&amp; more\" enabled=\"0\" />\n"),
            std::string::npos)
      << written;
  EXPECT_NE(written.find("\t\t<rule name=\"install\" add=\"2\">\n"), std::string::npos);
  EXPECT_NE(written.find("\t\t<rule name=\"docs\" add=\"1\" phony=\"1\">\n"), std::string::npos);

  HostProject loaded;
  loaded.hp_PluginData = Alloc();
  XmlServices& xml = host().xml();
  XmlDocument* document = xml.XMLNewDocument();
  int32_t line = 0;
  ASSERT_EQ(
      xml.XMLParseFile(document, corvane::dos::ToAmigaDosPath(config().path() + "/out.xml"), &line),
      0);
  XmlElement* root = xml.XMLNextChild(document, nullptr);
  for (XmlElement* e = xml.XMLNextChild(root, nullptr); e; e = xml.XMLNextChild(root, e)) {
    EXPECT_EQ(main()->ReadProjectSetting(main(), app(), &loaded, e), e);
  }
  xml.XMLFreeDocument(document);

  PluginData* back = loaded.hp_PluginData;
  ASSERT_EQ(back->pd_CustomRules.size(), 2u);
  const CustomRule* install = back->pd_CustomRules.front();
  EXPECT_EQ(install->cr_Name, "install");
  EXPECT_EQ(install->cr_When, CRW_MANUAL);
  EXPECT_EQ(install->cr_Phony, 0);
  EXPECT_EQ(Texts(install->cr_Dependencies), std::vector<std::string>{"prog & \"lib\" <x>"});
  EXPECT_EQ(Texts(install->cr_Commands), std::vector<std::string>{"prog & \"lib\" <x>"});
  EXPECT_EQ(back->pd_CustomRules.back()->cr_Phony, 1);
  ASSERT_EQ(back->pd_CustomVariables.size(), 1u);
  EXPECT_EQ(back->pd_CustomVariables.front().Text(1), "-DNAME=\"x<y>\" & more");
  EXPECT_EQ(back->pd_CustomVariables.front().ln_UserData, 0u);
  EXPECT_EQ(Texts(back->pd_CustomIncludes), std::vector<std::string>{"prog & \"lib\" <x>"});
}

TEST_F(PluginDataTest, ReloadEmptiesTheProjectListsAndKeepsTheRest) {
  PluginData* data = Alloc();
  data->pd_CustomRules.push_back(new CustomRule);
  ListNode node;
  node.ln_Columns = {"x"};
  data->pd_CustomIncludes.push_back(node);
  data->pd_CustomVariables.push_back(node);
  data->pd_Outdents.push_back(node);
  data->pd_Flags = PDF_FOLDDEFINES;
  main()->ReloadPluginDefaults(main(), app(), nullptr, data);
  EXPECT_TRUE(data->pd_CustomRules.empty());
  EXPECT_TRUE(data->pd_CustomIncludes.empty());
  EXPECT_TRUE(data->pd_CustomVariables.empty());
  EXPECT_TRUE(data->pd_Outdents.empty());
  EXPECT_EQ(data->pd_Indents.size(), 3u);
  EXPECT_EQ(data->pd_Constructs.size(), 4u);
  EXPECT_EQ(data->pd_Flags, PDF_FOLDDEFINES);
  main()->ReloadPluginDefaults(main(), app(), nullptr, nullptr);
}

TEST_F(PluginDataTest, RecordQueriesAnswerForNone) {
  PluginData* data = Alloc();
  EXPECT_EQ(main()->GetIndentRules(main(), app(), data), &data->pd_Indents);
  EXPECT_EQ(main()->GetOutdentRules(main(), app(), data), &data->pd_Outdents);
  EXPECT_EQ(main()->GetIndentRules(main(), app(), nullptr), nullptr);
  EXPECT_EQ(main()->GetOutdentRules(main(), app(), nullptr), nullptr);
  EXPECT_EQ(main()->UseTabIndent(main(), app(), data), 0u);
  data->pd_Flags |= PDF_TABINDENT;
  EXPECT_EQ(main()->UseTabIndent(main(), app(), data), 1u);
  main()->FreePluginData(main(), app(), nullptr);
}

TEST_F(PluginDataTest, FileDataIsMadeOnceAndFreedWithTheEntry) {
  HostFile file;
  PluginFileData* first = main()->GetPluginFileData(main(), app(), nullptr, &file);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(main()->GetPluginFileData(main(), app(), nullptr, &file), first);
  first->pfd_CompileFlags = "-O0";
  main()->FreePluginFileData(main(), app(), nullptr, &file);
  EXPECT_EQ(file.hf_FileData, nullptr);
  PluginFileData* fresh = main()->GetPluginFileData(main(), app(), nullptr, &file);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->pfd_CompileFlags.empty());
  main()->FreePluginFileData(main(), app(), nullptr, &file);
  main()->FreePluginFileData(main(), app(), nullptr, &file);
}

TEST_F(PluginDataTest, ImagesAreLoadedWhereTheyExist) {
  config().Write("progdir/images/tbimages/make.png", "png");
  PluginData* data = Alloc();
  EXPECT_NE(data->pd_Images[9], nullptr);
  EXPECT_EQ(data->pd_Images[0], nullptr);
}

}  // namespace
