// The dictionary file: loading, saving byte for byte, use counts.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "main/dictionary/DictionaryWriter.h"
#include "main/dictionary/LoadDictionary.h"
#include "testsupport/dictionary_fixture.h"

namespace {

using testsupport::DictionaryFixture;

constexpr const char* kHeader =
    "<!-- Dictionary created by Vendral.CCPlugin 6.25 (16.10.2017) -->\n\n";

std::string FileOf(const std::string& rootAttributes, const std::string& body) {
  return std::string(kHeader) + "<Corvane_Dictionary name=\"Vendral.lex\"" + rootAttributes +
         ">\n" + body + "</Corvane_Dictionary>\n";
}

class DictionaryFileTest : public DictionaryFixture {
 protected:
  // A dictionary with every form the file has.
  LexDictionary* EveryForm() {
    LexDictionary* dictionary = host().host().AllocDictionary(app(), "Vendral.lex");
    dictionary->ld_BuildFlags = LDB_SYNTAXFUNCTIONS | LDB_STRUCTURES;
    ListNode lextra;
    lextra.ln_Columns = {"extras.lextra", "16-Oct-17 10:00:00", "Work:extras.lextra", "1255600000"};
    dictionary->ld_Lextras.push_back(lextra);
    ListNode unnamed;
    unnamed.ln_Columns = {"", "", "Work:nameless.lextra", "0"};
    dictionary->ld_Lextras.push_back(unnamed);

    LexNode* open = NewEntry(LXT_FUNCTION, "Open");
    open->lx_Extended = "Open( CONST_STRPTR name, LONG accessMode )";
    open->lx_Description = "Opens a \"file\" & <more>\n\tit's so.";
    open->lx_Result = "BPTR";
    open->lx_Interface = "IDOS";
    LexNode* bare = NewEntry(LXT_FUNCTION, "Obtain");

    LexNode* global = NewEntry(LXT_INTERFACE, "IDOS");
    global->lx_Result = "DOSIFace";
    global->lx_Interface = "main";
    global->lx_File = "SDK:include/include_h/interfaces/dos.h";
    global->lx_Line = 9;
    global->lx_Extended = "interfaces/dos.h";
    global->lx_Fields.push_back(NewField(FDK_FIELD, "struct InterfaceData Data"));
    Field* u = NewField(FDK_UNION, "u");
    u->fd_Fields.push_back(NewField(FDK_FIELD, "LONG a"));
    Field* s = NewField(FDK_STRUCTURE, "s");
    s->fd_Fields.push_back(NewField(FDK_FIELD, "int x"));
    Field* deeper = NewField(FDK_UNION, "v");
    deeper->fd_Fields.push_back(NewField(FDK_FIELD, "char c"));
    s->fd_Fields.push_back(deeper);
    u->fd_Fields.push_back(s);
    u->fd_Fields.push_back(NewField(FDK_STRUCTURE, "nothing"));  // no members: a field
    global->lx_Fields.push_back(u);
    global->lx_Fields.push_back(NewField(FDK_STRUCTURE, "empty"));
    LexNode* fileless = NewEntry(LXT_INTERFACE, "IPixel");
    fileless->lx_Result = "PixelIFace";
    fileless->lx_Interface = "main";
    fileless->lx_Extended = "not written without a file";

    LexNode* structure = NewEntry(LXT_STRUCTURE, "DateStamp");
    structure->lx_File = "SDK:include/include_h/dos/dos.h";
    structure->lx_Line = 34;
    structure->lx_Fields.push_back(NewField(FDK_FIELD, "LONG ds_Days"));

    LexNode* define = NewEntry(LXT_DEFINE, "MODE_OLDFILE");
    define->lx_Result = "1005";
    define->lx_Extended = "dos/dos.h";
    define->lx_File = "SDK:include/include_h/dos/dos.h";
    define->lx_Line = 14;
    define->lx_Interface = "never written";
    LexNode* value = NewEntry(LXT_ENUMVALUE, "OFFSET_END");
    value->lx_Result = "1";
    value->lx_Interface = "never written";

    LexNode* enumeration = NewEntry(LXT_ENUMERATION, "ReturnCode");
    enumeration->lx_Extended = "dos/dos.h";
    enumeration->lx_File = "SDK:include/include_h/dos/dos.h";
    enumeration->lx_Line = 43;
    for (auto [name, result] : {std::pair{"RETURN_OK", "0"}, std::pair{"RETURN_WARN", "5 \t "}}) {
      Field* field = NewField(FDK_ENUMVALUE, name);
      field->fd_Value = result;
      field->fd_Line = 45;
      enumeration->lx_Fields.push_back(field);
    }
    LexNode* user = NewEntry(LXT_USERSTRUCTURE, "NotKept");

    for (LexNode* entry :
         {open, bare, global, fileless, structure, define, value, enumeration, user}) {
      main()->AddLexNode(main(), dictionary, entry);
      ++dictionary->ld_Count;
    }
    return dictionary;
  }
};

TEST_F(DictionaryFileTest, SavesEveryFormByteForByte) {
  LexDictionary* dictionary = EveryForm();
  ASSERT_EQ(main()->SaveDictionary(main(), app(), nullptr, dictionary, 0), 1u);
  EXPECT_EQ(WithoutCreated(ReadDictionaryFile()),
            ReadHostFile(VENDRAL_SOURCE_DIR "/main/dictionary/testdata/every_form.lex"));
  main()->FreeDictionary(main(), app(), nullptr, dictionary);
}

TEST_F(DictionaryFileTest, WhatIsSavedLoadsBackTheSame) {
  LexDictionary* saved = EveryForm();
  ASSERT_EQ(main()->SaveDictionary(main(), app(), nullptr, saved, 0), 1u);
  const std::string first = ReadDictionaryFile();
  main()->FreeDictionary(main(), app(), nullptr, saved);

  ASSERT_EQ(Load(), vendral::LOAD_OK);
  LexDictionary* loaded = Current();
  EXPECT_EQ(loaded->ld_BuildFlags, LDB_SYNTAXFUNCTIONS | LDB_STRUCTURES);
  EXPECT_EQ(loaded->ld_UseCount, 1u);
  ASSERT_EQ(Named("Open").size(), 1u);
  EXPECT_EQ(Named("Open")[0]->lx_Description, "Opens a \"file\" & <more>\n\tit's so.");
  ASSERT_EQ(Named("IDOS").size(), 1u);
  const FieldList& members = Named("IDOS")[0]->lx_Fields;
  ASSERT_EQ(members.size(), 2u) << "a structure member without members is dropped";
  EXPECT_EQ(members.back()->fd_Kind, FDK_UNION);
  EXPECT_EQ(members.back()->fd_Fields.size(), 3u);
  EXPECT_TRUE(Named("NotKept").empty());
  EXPECT_TRUE(Named("ReturnCode").empty()) << "an enumeration comes back as its values";
  ASSERT_EQ(Named("RETURN_WARN").size(), 1u);
  EXPECT_EQ(Named("RETURN_WARN")[0]->lx_Type, LXT_ENUMVALUE);
  EXPECT_EQ(Named("RETURN_WARN")[0]->lx_Result, "5");
  EXPECT_EQ(Named("RETURN_WARN")[0]->lx_Interface, "ReturnCode");
  ASSERT_EQ(loaded->ld_Lextras.size(), 1u) << "a Lextra without a name is not written";
  EXPECT_EQ(loaded->ld_Lextras.front().ln_Columns,
            (std::vector<std::string>{"extras.lextra", host().host().FormatDateStamp(1255600000),
                                      "Work:extras.lextra", "1255600000"}));

  // Saved again, the enumeration's values are entries of their own, written
  // without their enumeration's name.
  ASSERT_EQ(main()->SaveDictionary(main(), app(), nullptr, loaded, 0), 1u);
  const std::string second = ReadDictionaryFile();
  EXPECT_NE(second.find("<entry type=\"13\" target=\"RETURN_WARN\" result=\"5\" "
                        "extended=\"dos/dos.h\" file=\"SDK:include/include_h/dos/dos.h\" "
                        "line=\"45\"/>"),
            std::string::npos);
  EXPECT_EQ(second.find("type=\"15\""), std::string::npos);
  EXPECT_EQ(second.find("nameless"), std::string::npos);
}

TEST_F(DictionaryFileTest, NamesWithMarkupCharactersSurvive) {
  const std::string name = "a&b<c>d\"e'f";
  LexDictionary* dictionary = host().host().AllocDictionary(app(), "Vendral.lex");
  LexNode* entry = NewEntry(LXT_DEFINE, name);
  entry->lx_Result = "<" + name + ">";
  main()->AddLexNode(main(), dictionary, entry);
  ASSERT_EQ(main()->SaveDictionary(main(), app(), nullptr, dictionary, 0), 1u);
  main()->FreeDictionary(main(), app(), nullptr, dictionary);
  EXPECT_NE(ReadDictionaryFile().find("target=\"a&amp;b&lt;c&gt;d&quot;e&apos;f\""),
            std::string::npos);
  ASSERT_EQ(Load(), vendral::LOAD_OK);
  ASSERT_EQ(Named(name).size(), 1u);
  EXPECT_EQ(Named(name)[0]->lx_Result, "<" + name + ">");
}

struct LoadCase {
  const char* name;
  std::string file;  // empty: no file
  int32_t result;
  const char* requester;  // the corrupted-file requester's text, if one is shown
};

class LoadCases : public DictionaryFixture, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadCases, AnswerTheirResult) {
  const LoadCase& c = GetParam();
  if (!c.file.empty()) WriteDictionaryFile(c.file);
  EXPECT_EQ(Load(), c.result);
  EXPECT_EQ(Current() != nullptr, c.result == vendral::LOAD_OK);
  const auto shown = host().host().requesters().Shown();
  if (c.requester) {
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Corvane");
    EXPECT_EQ(shown[0].body, c.requester);
    EXPECT_EQ(shown[0].buttons, "O_K");
  } else {
    EXPECT_TRUE(shown.empty());
  }
  const auto& windows = host().host().dialogs().progressWindows();
  for (const ProgressWindow& window : windows) EXPECT_FALSE(window.pw_Open);
}

const std::string kEntry = "  <entry type=\"11\" target=\"X\" result=\"1\"/>\n";

INSTANTIATE_TEST_SUITE_P(
    Files, LoadCases,
    ::testing::Values(
        LoadCase{"no_file", "", vendral::LOAD_MISSING, nullptr},
        LoadCase{"current_version", FileOf(" version=\"6\"", kEntry), vendral::LOAD_OK, nullptr},
        LoadCase{"no_version", FileOf("", kEntry), vendral::LOAD_OK, nullptr},
        LoadCase{"version_5", FileOf(" version=\"5\"", kEntry), vendral::LOAD_OLD, nullptr},
        LoadCase{"cut_short", FileOf(" version=\"6\"", kEntry).substr(0, 120),
                 vendral::LOAD_CORRUPT,
                 "The dictionary for this project appears\nto be corrupted - line "
                 "4:Unexpected end of file"},
        LoadCase{"mismatched_close", FileOf(" version=\"6\"", "  <entry type=\"1\">\n</lextra>\n"),
                 vendral::LOAD_CORRUPT,
                 "The dictionary for this project appears\nto be corrupted - line 5:The "
                 "close tag does not match the open tag"},
        LoadCase{"not_xml", "just text\n", vendral::LOAD_CORRUPT,
                 "The dictionary for this project appears\nto be corrupted - line 2:Selected "
                 "file is not a valid XML document"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DictionaryFileTest, EnumerationValuesBecomeEntriesNamedAfterIt) {
  WriteDictionaryFile(
      FileOf(" version=\"6\" buildflags=\"4\"",
             "  <entry type=\"15\" target=\"Mode\" result=\"\" extended=\"m/mode.h\" "
             "file=\"SDK:include/include_h/m/mode.h\" line=\"3\">\n"
             "    <enumeration def=\"A\" line=\"4\" result=\"0\"/>\n"
             "    <enumeration def=\"B\" result=\"5\"/>\n"
             "    <enumeration def=\"C\" line=\"6\" result=\"6\"/>\n"
             "    <other def=\"D\"/>\n"
             "  </entry>\n"));
  ASSERT_EQ(Load(), vendral::LOAD_OK);
  EXPECT_EQ(Current()->ld_Count, 3u);
  EXPECT_EQ(Current()->ld_BuildFlags, LDB_ENUMERATIONS) << "hexadecimal without 0x too";
  EXPECT_TRUE(Named("Mode").empty());
  const std::vector<std::tuple<std::string, std::string, int32_t>> values = {
      {"A", "0", 4}, {"B", "5", 0}, {"C", "6", 6}};
  for (const auto& [name, result, line] : values) {
    ASSERT_EQ(Named(name).size(), 1u) << name;
    const LexNode& entry = *Named(name)[0];
    EXPECT_EQ(entry.lx_Type, LXT_ENUMVALUE);
    EXPECT_EQ(entry.lx_Result, result);
    EXPECT_EQ(entry.lx_Line, line);
    EXPECT_EQ(entry.lx_Interface, "Mode");
    EXPECT_EQ(entry.lx_Extended, "m/mode.h");
    EXPECT_EQ(entry.lx_File, "SDK:include/include_h/m/mode.h");
  }
}

TEST_F(DictionaryFileTest, ASecondLoadIsOneMoreUse) {
  WriteDictionaryFile(FileOf(" version=\"6\"", kEntry));
  ASSERT_EQ(Load(), vendral::LOAD_OK);
  LexDictionary* first = Current();
  ASSERT_EQ(Load(), vendral::LOAD_OK);
  EXPECT_EQ(Current(), first);
  EXPECT_EQ(first->ld_UseCount, 2u);
  EXPECT_EQ(host().host().dialogs().progressWindows().size(), 1u) << "read once";
  main()->FreeDictionary(main(), app(), nullptr, nullptr);
  EXPECT_EQ(Current(), first);
  EXPECT_EQ(first->ld_UseCount, 1u);
  main()->FreeDictionary(main(), app(), nullptr, nullptr);
  EXPECT_EQ(Current(), nullptr);
}

TEST_F(DictionaryFileTest, AMissingFileReleasesTheCurrentOne) {
  WriteDictionaryFile(FileOf(" version=\"6\"", kEntry));
  ASSERT_EQ(Load(), vendral::LOAD_OK);
  std::filesystem::remove(DictionaryFile());
  EXPECT_EQ(Load(), vendral::LOAD_MISSING);
  EXPECT_EQ(Current(), nullptr);
}

TEST_F(DictionaryFileTest, LoadingShowsItsProgress) {
  std::string body;
  for (int i = 0; i < 50; ++i)
    body += "  <entry type=\"11\" target=\"N" + std::to_string(i) + "\"/>\n";
  WriteDictionaryFile(FileOf(" version=\"6\"", body));
  std::vector<uint32_t> moves;
  host().host().dialogs().SetProgressObserver([&](const ProgressWindow& window, auto event) {
    if (event == corvane::ProgressEvent::kMoved) moves.push_back(window.pw_Value);
  });
  ASSERT_EQ(Load(), vendral::LOAD_OK);
  const ProgressWindow& window = host().host().dialogs().progressWindows().front();
  EXPECT_EQ(window.pw_Text,
            "\nCorvane is loading the dictionary\nfor this type of project or file.\n\nThis may "
            "take a few moments...\n");
  EXPECT_EQ(window.pw_Max, 100u);
  EXPECT_TRUE(window.pw_CancelButton.empty());
  ASSERT_FALSE(moves.empty());
  EXPECT_TRUE(std::is_sorted(moves.begin(), moves.end()));
  EXPECT_EQ(std::adjacent_find(moves.begin(), moves.end()), moves.end()) << "only upwards";
  EXPECT_EQ(moves.back(), 100u);
  host().host().dialogs().SetProgressObserver(nullptr);
}

TEST_F(DictionaryFileTest, MembersReadToAnyDepthButNotWithoutDefinitions) {
  WriteDictionaryFile(FileOf(" version=\"6\"",
                             "  <entry type=\"4\" target=\"S\" file=\"f.h\" line=\"2\">\n"
                             "    <field def=\"int a\" line=\"3\"/>\n"
                             "    <field/>\n"
                             "    <union def=\"u\"><structure def=\"s\"><field def=\"int "
                             "deep\"/></structure></union>\n"
                             "    <union def=\"empty\"></union>\n"
                             "    <structure><field def=\"int lost\"/></structure>\n"
                             "    <comment def=\"ignored\"/>\n"
                             "  </entry>\n"));
  ASSERT_EQ(Load(), vendral::LOAD_OK);
  ASSERT_EQ(Named("S").size(), 1u);
  const FieldList& members = Named("S")[0]->lx_Fields;
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members.front()->fd_Def, "int a");
  EXPECT_EQ(members.front()->fd_Line, 3);
  const Field* u = members.back();
  ASSERT_EQ(u->fd_Fields.size(), 1u);
  EXPECT_EQ(u->fd_Fields.front()->fd_Kind, FDK_STRUCTURE);
  EXPECT_EQ(u->fd_Fields.front()->fd_Fields.front()->fd_Def, "int deep");
}

TEST_F(DictionaryFileTest, NestingBeyondTheBoundIsLeftOut) {
  std::string open, close;
  for (int i = 0; i < 5000; ++i) {
    open += "<union def=\"u\">";
    close += "</union>";
  }
  WriteDictionaryFile(FileOf(" version=\"6\"", "  <entry type=\"4\" target=\"Deep\">" + open +
                                                   "<field def=\"int x\"/>" + close +
                                                   "</entry>\n"));
  ASSERT_EQ(Load(), vendral::LOAD_OK);
  ASSERT_EQ(Named("Deep").size(), 1u);
  int depth = 0;
  for (const FieldList* level = &Named("Deep")[0]->lx_Fields; !level->empty();
       level = &level->front()->fd_Fields) {
    ++depth;
  }
  EXPECT_LE(depth, vendral::kMaxMemberDepth);
  ASSERT_EQ(main()->SaveDictionary(main(), app(), nullptr, Current(), 0), 1u);
}

TEST_F(DictionaryFileTest, BuildFlagsReadWithOrWithoutPrefix) {
  EXPECT_EQ(vendral::ParseBuildFlags("0xf"), 0xFu);
  EXPECT_EQ(vendral::ParseBuildFlags("0X9"), 9u);
  EXPECT_EQ(vendral::ParseBuildFlags("a"), 10u);
  EXPECT_EQ(vendral::ParseBuildFlags("(nil)"), 0u);
  EXPECT_EQ(vendral::ParseBuildFlags(nullptr), 0u);
  EXPECT_EQ(vendral::BuildFlagsText(0), "0x0");
  EXPECT_EQ(vendral::BuildFlagsText(LDB_STRUCTURES | LDB_DEFINES), "0xa");
}

TEST_F(DictionaryFileTest, ASaveThatCannotFinishLeavesTheOldFile) {
  WriteDictionaryFile("the old file\n");
  LexDictionary* dictionary = host().host().AllocDictionary(app(), "Vendral.lex");
  // Files may not grow past a few bytes, so the new one cannot be written.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 16;
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const uint32_t saved_ = main()->SaveDictionary(main(), app(), nullptr, dictionary, 0);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(saved_, 0u);
  EXPECT_EQ(ReadDictionaryFile(), "the old file\n");
  EXPECT_EQ(FilesIn(std::filesystem::path(DictionaryFile()).parent_path()),
            (std::vector<std::string>{"Vendral.lex"}))
      << "nothing of the failed save is left";
  main()->FreeDictionary(main(), app(), nullptr, dictionary);
}

}  // namespace
