/*
 * Checks the lookup order of FindDefinition against a small dictionary file, hand-made project
 * documents and SDK files written for the test. SetUp loads the dictionary first, and ProjectFile
 * and Record then build the documents whose record lists the lookup reads. Find runs with or
 * without a project, so each source can be tried separately. Tests free the temporary entries they
 * receive and leave the dictionary's own entries alone.
 */
#include <gtest/gtest.h>

#include "main/GetFunctions/Function.h"
#include "main/PluginData/PluginData.h"
#include "main/dictionary/FindDefinition.h"
#include "testsupport/dictionary_fixture.h"

namespace {

class FindDefinitionTest : public testsupport::DictionaryFixture {
 protected:
  void SetUp() override {
    DictionaryFixture::SetUp();
    // Shared stands here twice, first with a kind that FindDefinition passes over, then as a
    // structure. IDOSX begins with the whole of IDOS, so a lookup that compared only a prefix
    // would be noticed.
    WriteDictionaryFile(
        "<Corvane_Dictionary name=\"Vendral.lex\" version=\"6\">\n"
        "  <entry type=\"11\" target=\"Shared\" result=\"1\"/>\n"
        "  <entry type=\"4\" target=\"Shared\" file=\"SDK:s.h\" line=\"3\"/>\n"
        "  <entry type=\"3\" target=\"IDOS\" result=\"DOSIFace\" interface=\"main\"/>\n"
        "  <entry type=\"1\"\n    target=\"IDOSX\"\n    />\n"
        "</Corvane_Dictionary>\n");
    ASSERT_EQ(Load(), 0);
  }

  // A loaded project file whose Quick-Link lists hold the given records.
  HostFile* ProjectFile(int32_t type, const std::string& path) {
    // Held by unique_ptr so that the address stored in the project node stays valid when the
    // vector grows.
    files_.push_back(std::make_unique<HostFile>());
    HostFile* file = files_.back().get();
    file->hf_Type = type;
    file->hf_Path = file->hf_MatchPath = path;
    // The lookup skips a document with empty text, so some text is needed although it is never
    // parsed; the records are added by hand.
    file->hf_Text = "text";
    file->hf_FileData = main()->GetPluginFileData(main(), app(), &project_, file);
    ListNode node;
    // Nodes with a generation below 2 are skipped by the lookup.
    node.ln_Generation = 2;
    node.ln_UserData = reinterpret_cast<uintptr_t>(file);
    project_.hp_Files.push_back(node);
    return file;
  }
  void Record(FunctionList& list, int16_t kind, const std::string& name, uint32_t line) {
    Function* record = vendral::NewFunction(nullptr, kind);
    record->func_Name = name;
    record->func_StartLine = line;
    list.push_back(record);
  }
  LexNode* Find(const char* word, HostProject* project = nullptr) {
    return main()->FindDefinition(main(), app(), project, word);
  }
  void TearDown() override {
    // The plugin data is released while the HostFile objects still exist; files_ destroys them
    // only after TearDown.
    for (auto& file : files_) main()->FreePluginFileData(main(), app(), &project_, file.get());
    DictionaryFixture::TearDown();
  }

  HostProject project_;
  std::vector<std::unique_ptr<HostFile>> files_;
};

TEST_F(FindDefinitionTest, TheProjectComesFirstAsTemporaryEntries) {
  HostFile* other = ProjectFile(HFT_OTHER, "Work:notes.h");
  Record(other->hf_FileData->pfd_Structures, FK_STRUCTURE, "Shared", 1);
  HostFile* header = ProjectFile(HFT_HEADER, "Work:include/shapes.h");
  Record(header->hf_FileData->pfd_Structures, FK_STRUCTURE, "Shared", 12);
  Record(header->hf_FileData->pfd_Defines, FK_DEFINE, "LIMIT", 20);
  Record(header->hf_FileData->pfd_Enumerations, FK_ENUMERATION, "Mode", 30);

  LexNode* structure = Find("Shared", &project_);
  ASSERT_TRUE(structure);
  EXPECT_EQ(structure->lx_Type, LXT_USERSTRUCTURE);
  EXPECT_EQ(structure->lx_File, "Work:include/shapes.h") << "only headers and sources count";
  EXPECT_EQ(structure->lx_Line, 12);
  EXPECT_EQ(structure->lx_Temporary, 1u);
  main()->FreeLexNode(main(), app(), structure);

  for (auto [word, type, line] :
       {std::tuple{"LIMIT", LXT_USERDEFINE, 19}, std::tuple{"Mode", LXT_USERENUM, 29}}) {
    // The cursor starts at values that differ from the expected ones, so the checks below pass
    // only if this very lookup moved it.
    header->hf_CursorLine = 0;
    header->hf_CursorColumn = 5;
    LexNode* entry = Find(word, &project_);
    ASSERT_TRUE(entry) << word;
    EXPECT_EQ(entry->lx_Type, type);
    EXPECT_EQ(entry->lx_Line, line);
    EXPECT_EQ(header->hf_CursorLine, line + 1) << "the document is put at the definition";
    EXPECT_EQ(header->hf_CursorColumn, 0);
    main()->FreeLexNode(main(), app(), entry);
  }
}

TEST_F(FindDefinitionTest, TheDictionaryAnswersWithItsOwnEntry) {
  LexNode* shared = Find("Shared");
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared->lx_Type, LXT_STRUCTURE) << "defines are not what the tools look for";
  EXPECT_EQ(shared->lx_Temporary, 0u);
  // Nothing is freed in this test, since these entries belong to the loaded dictionary.
  EXPECT_EQ(Find("IDOS")->lx_Type, LXT_INTERFACE);
  EXPECT_EQ(Find("IDOSX")->lx_Type, LXT_FUNCTION);
  EXPECT_EQ(Find("idos"), nullptr) << "exact names only";
  EXPECT_EQ(Find(""), nullptr);
}

TEST_F(FindDefinitionTest, AnIncludeFileNameFindsTheFile) {
  WriteSdk("Include/include_h/dos/dos.h", "\n");
  WriteSdk("newlib/include/stdio.h", "\n");
  // The word may carry a directory part or angle brackets, and the two files lie under different
  // SDK directories.
  for (const char* word : {"dos/dos.h", "<dos/dos.h>", "stdio.h"}) {
    LexNode* entry = Find(word);
    ASSERT_TRUE(entry) << word;
    EXPECT_EQ(entry->lx_Type, LXT_INCLUDEFILE);
    EXPECT_EQ(entry->lx_Line, 0);
    EXPECT_EQ(entry->lx_Temporary, 1u);
    // The target must be the tail of the path, whatever form the word had: "<dos/dos.h>" leaves no
    // bracket in it.
    EXPECT_EQ(entry->lx_File.substr(entry->lx_File.size() - entry->lx_Target.size()),
              entry->lx_Target);
    main()->FreeLexNode(main(), app(), entry);
  }
  // No project is passed, so a quoted name has no place to be looked for.
  EXPECT_EQ(Find("\"dos/dos.h\""), nullptr) << "a local name is looked for in the project";
  EXPECT_EQ(Find("dos\\dos.h"), nullptr);
}

TEST_F(FindDefinitionTest, InterfaceGlobalsByTheirExactName) {
  vendral::LibraryBase* base = vendral::BaseOf(main());
  LexNode* global = vendral::FindInterfaceGlobal(base, "IDOS");
  ASSERT_TRUE(global);
  EXPECT_EQ(global->lx_Result, "DOSIFace");
  // The name exists but belongs to a function, so an exact name of another kind is not enough.
  EXPECT_EQ(vendral::FindInterfaceGlobal(base, "IDOSX"), nullptr);
  EXPECT_EQ(vendral::FindInterfaceGlobal(base, "Shared"), nullptr);
  // This frees the current dictionary along with its entries, so global must not be read from here
  // on; the lookup then has no bucket and answers none.
  main()->FreeDictionary(main(), app(), nullptr, nullptr);
  EXPECT_EQ(vendral::FindInterfaceGlobal(base, "IDOS"), nullptr);
}

}  // namespace
