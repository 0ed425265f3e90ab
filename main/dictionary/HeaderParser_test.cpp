// Headers read into the dictionary, and the interface globals told where
// their structure is.
#include <gtest/gtest.h>

#include <random>

#include "main/dictionary/HeaderParser.h"
#include "main/dictionary/StructureBackfill.h"
#include "testsupport/dictionary_fixture.h"

namespace {

using testsupport::DictionaryFixture;

constexpr uint32_t kAll = LDB_DEFINES | LDB_ENUMERATIONS | LDB_STRUCTURES;

// Parse feeds text straight into ParseHeaderFile, and the tests then look entries up by name in
// dictionary_. That dictionary is allocated for each test and owned by the fixture.
class HeaderParserTest : public DictionaryFixture {
 protected:
  void SetUp() override {
    DictionaryFixture::SetUp();
    dictionary_ = host().host().AllocDictionary(app(), "Vendral.lex");
  }
  void TearDown() override {
    main()->FreeDictionary(main(), app(), nullptr, dictionary_);
    DictionaryFixture::TearDown();
  }

  // Parses text as the header SDK:include/include_h/sample/head.h.
  void Parse(const std::string& text, uint32_t flags = kAll) {
    HostFile document;
    // The parser cuts up the text it reads, so it works on the document's own string and the
    // caller's text stays whole for another run.
    document.hf_Text = text;
    EXPECT_EQ(vendral::ParseHeaderFile(main(), app(), nullptr, &document,
                                       "SDK:include/include_h/sample/head.h", dictionary_, flags),
              1);
  }
  std::vector<LexNode*> Entries(const std::string& name) { return Named(dictionary_, name); }
  // A wrong number of entries fails the test but does not stop it, and none is returned when
  // nothing was found. Callers therefore assert the result before they read from it.
  LexNode* Only(const std::string& name) {
    std::vector<LexNode*> found = Entries(name);
    EXPECT_EQ(found.size(), 1u) << name;
    return found.empty() ? nullptr : found[0];
  }
  // Nested members appear by their declarator only, so "union { long l; char c; } u" gives "u".
  static std::vector<std::string> Defs(const FieldList& fields) {
    std::vector<std::string> defs;
    for (const Field* field : fields) defs.push_back(field->fd_Def);
    return defs;
  }

  LexDictionary* dictionary_ = nullptr;
};

TEST_F(HeaderParserTest, AUnionIsAStructureWithItsMembers) {
  Parse("union U { int a; float b; };\n");
  LexNode* u = Only("U");
  ASSERT_TRUE(u);
  EXPECT_EQ(u->lx_Type, LXT_STRUCTURE);
  EXPECT_EQ(Defs(u->lx_Fields), (std::vector<std::string>{"int a", "float b"}));
  EXPECT_EQ(u->lx_File, "SDK:include/include_h/sample/head.h");
  EXPECT_EQ(u->lx_Line, 1);
  EXPECT_EQ(dictionary_->ld_Count, 1u);
}

TEST_F(HeaderParserTest, DeclarationsWithoutABodyMakeNoEntry) {
  // In the first three the tag is followed by something other than a brace. The last does have a
  // brace after "(struct W)", but the tag read there ends in ')', which marks it as a cast.
  Parse("struct X *f(void);\nstruct Y y;\nunion Z *z;\n(struct W)\n{ int a; };\n");
  EXPECT_EQ(dictionary_->ld_Count, 0u);
}

TEST_F(HeaderParserTest, StructuresKeepTheirLineAndNestedMembers) {
  Parse(
      "/* a comment\n   over two lines */\n"
      "struct Outer /* tag comment */{\n"
      "    ULONG\tnext;\n"
      "#if 0\n"
      "    int skipped;\n"
      "#endif\n"
      "    union { long l; char c; } u;\n"
      "    struct { int x; } inner;\n"
      "};\n"
      "struct After { int z; };\n");
  LexNode* outer = Only("Outer");
  ASSERT_TRUE(outer);
  EXPECT_EQ(outer->lx_Line, 3) << "the line of the brace";
  EXPECT_EQ(Defs(outer->lx_Fields),
            (std::vector<std::string>{"ULONG next", "int skipped", "u", "inner"}))
      << "preprocessor lines are passed over, not obeyed";
  EXPECT_EQ(Defs(outer->lx_Fields.back()->fd_Fields), (std::vector<std::string>{"int x"}));
  LexNode* after = Only("After");
  ASSERT_TRUE(after);
  EXPECT_EQ(after->lx_Line, 11) << "lines counted past the members";
}

TEST_F(HeaderParserTest, DefinesAndEnumerationsCarryTheirHeader) {
  Parse(
      "#define VERSION 3\n"
      "#define LONG_ONE (1 + \\\n   2)\n"
      "#define EMPTY\n"
      "enum Mode { A, B = 5, C };\n"
      "enum { LOOSE = 0x10 };\n");
  LexNode* version = Only("VERSION");
  ASSERT_TRUE(version);
  EXPECT_EQ(version->lx_Type, LXT_DEFINE);
  EXPECT_EQ(version->lx_Result, "3");
  EXPECT_EQ(version->lx_Extended, "sample/head.h");
  EXPECT_EQ(version->lx_Line, 1);
  ASSERT_TRUE(Only("LONG_ONE"));
  // The backslash, the newline and the spaces that follow shrink to a single space in the stored
  // value.
  EXPECT_EQ(Only("LONG_ONE")->lx_Result, "(1 + 2)");
  ASSERT_TRUE(Only("EMPTY"));
  // A define without a value gets this fixed text, so lx_Result is not empty for it.
  EXPECT_EQ(Only("EMPTY")->lx_Result, "Defined with no value");
  EXPECT_EQ(Only("EMPTY")->lx_Line, 4) << "a continued line is counted once";

  LexNode* mode = Only("Mode");
  ASSERT_TRUE(mode);
  EXPECT_EQ(mode->lx_Type, LXT_ENUMERATION);
  EXPECT_EQ(mode->lx_Line, 5);
  ASSERT_EQ(mode->lx_Fields.size(), 3u);
  const Field* b = *std::next(mode->lx_Fields.begin());
  EXPECT_EQ(b->fd_Kind, FDK_ENUMVALUE);
  EXPECT_EQ(b->fd_Def, "B");
  EXPECT_EQ(b->fd_Value, "5");
  // C has no value of its own and counts on from B: 5 + 1 = 6.
  EXPECT_EQ(mode->lx_Fields.back()->fd_Value, "6");
  EXPECT_TRUE(Entries("A").empty()) << "the values of a named enumeration are its members";
  LexNode* loose = Only("LOOSE");
  ASSERT_TRUE(loose);
  EXPECT_EQ(loose->lx_Type, LXT_ENUMVALUE);
  EXPECT_EQ(loose->lx_Result, "0x10");
  EXPECT_EQ(dictionary_->ld_Count, 5u) << "an enumeration with its values is one entry";
}

TEST_F(HeaderParserTest, FlagsChooseWhatIsCollected) {
  const std::string text = "#define D 1\nenum E { V };\nstruct S { int s; };\n";
  const struct {
    uint32_t flags;
    std::vector<std::string> kept;
  } cases[] = {{LDB_DEFINES, {"D"}},
               {LDB_ENUMERATIONS, {"E"}},
               {LDB_STRUCTURES, {"S"}},
               {0, {}},
               {kAll, {"D", "E", "S"}}};
  for (const auto& c : cases) {
    LexDictionary* fresh = host().host().AllocDictionary(app(), "Vendral.lex");
    // Parse writes to dictionary_, so the fresh dictionary takes its place for one case. Swapping
    // back afterwards leaves the original for TearDown to free.
    std::swap(fresh, dictionary_);
    Parse(text, c.flags);
    std::vector<std::string> kept;
    for (const LexNode* entry : AllEntries(dictionary_)) kept.push_back(entry->lx_Target);
    // The entries come out in bucket order, not header order, so both sides are compared sorted by
    // name.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, c.kept) << "flags " << c.flags;
    std::swap(fresh, dictionary_);
    main()->FreeDictionary(main(), app(), nullptr, fresh);
  }
}

TEST_F(HeaderParserTest, KeywordsAtTheEndOfTheTextStayInside) {
  // Each text breaks off before a complete definition. "union" alone is shorter than the 6
  // characters the parser steps over for either keyword, and "union {" reaches a brace but has no
  // tag.
  for (const char* text :
       {"union", "struct", "x union", "enum", "#define", "struct A", "union {"}) {
    Parse(text);
  }
  EXPECT_EQ(dictionary_->ld_Count, 0u);
}

TEST_F(HeaderParserTest, IncludeNamesAreTheLastTwoParts) {
  // Only slashes separate parts, so a volume name stays attached to what follows it:
  // "SDK:include/stdio.h" has one slash and is returned whole, while
  // "SDK:include/include_h/stdio.h" has two and loses its first part.
  const std::pair<const char*, const char*> cases[] = {
      {"SDK:include/include_h/dos/dos.h", "dos/dos.h"},
      {"SDK:include/include_h/stdio.h", "include_h/stdio.h"},
      {"SDK:include/stdio.h", "SDK:include/stdio.h"},
      {"Work:stdio.h", "Work:stdio.h"},
      {"a/b", "a/b"},
      {"", ""}};
  for (const auto& [path, name] : cases) EXPECT_EQ(vendral::IncludeName(path), name) << path;
}

TEST_F(HeaderParserTest, AStructureTellsItsInterfaceGlobalsWhereItIs) {
  LexNode* idos = NewEntry(LXT_INTERFACE, "IDOS");
  idos->lx_Result = "DOSIFace";
  LexNode* other = NewEntry(LXT_INTERFACE, "IPixel");
  other->lx_Result = "PixelIFace";
  main()->AddLexNode(main(), dictionary_, idos);
  main()->AddLexNode(main(), dictionary_, other);
  Parse("\n\nstruct DOSIFace\n{\n  struct InterfaceData Data;\n};\n");
  EXPECT_EQ(idos->lx_File, "SDK:include/include_h/sample/head.h");
  EXPECT_EQ(idos->lx_Extended, "sample/head.h");
  EXPECT_EQ(idos->lx_Line, 4);
  // Its structure is PixelIFace, which this header does not define, so it must stay untouched.
  EXPECT_TRUE(other->lx_File.empty());
}

// The walk over every bucket the back-fill stands for.
void BackfillByWalk(HostServices* host, LexDictionary* dictionary, const std::string& tag,
                    const std::string& path, int32_t line) {
  (void)host;
  for (const auto& bucket : dictionary->ld_Buckets) {
    if (!bucket) continue;
    for (LexNode* entry : *bucket) {
      // Both the kind and the structure name have to match; a function with the same result text
      // is not filled in.
      if (entry->lx_Type != LXT_INTERFACE || entry->lx_Result != tag) continue;
      entry->lx_File = path;
      entry->lx_Extended = vendral::IncludeName(path);
      entry->lx_Line = line;
      // Ends the walk of this bucket only, so one call fills at most one global in each bucket,
      // the first that matches.
      break;
    }
  }
}

TEST_F(HeaderParserTest, TheIndexedBackfillMatchesTheWalkOverAllBuckets) {
  // Globals that share names, buckets and structures, in both dictionaries alike.
  LexDictionary* walked = host().host().AllocDictionary(app(), "Vendral.lex");
  // The fixed seed gives the same sequence on each run, so a failure can be repeated.
  std::mt19937 random(15);
  const char* structures[] = {"AIFace", "BIFace", "CIFace"};
  const char* names[] = {"IA", "IAx", "Ib", "IB", "IC", "XA", "xa"};
  // 200 entries over 7 names and 3 structures are bound to repeat combinations, which tests that
  // the first match in a bucket is the one chosen.
  for (int i = 0; i < 200; ++i) {
    const std::string name = names[random() % std::size(names)];
    const std::string structure = structures[random() % std::size(structures)];
    const uint32_t type = random() % 5 == 0 ? LXT_FUNCTION : LXT_INTERFACE;
    // Each dictionary gets a node of its own with equal contents, since each frees its own
    // entries. Adding them in the same order lets the results be compared by position.
    for (LexDictionary* dictionary : {dictionary_, walked}) {
      LexNode* entry = NewEntry(type, name);
      entry->lx_Result = structure;
      main()->AddLexNode(main(), dictionary, entry);
    }
  }
  int32_t line = 1;
  // BIFace comes twice, so the second call has to overwrite what the first one stored. DIFace
  // belongs to no global and must change nothing.
  for (const char* structure : {"BIFace", "AIFace", "BIFace", "DIFace"}) {
    const std::string path = "SDK:include/include_h/interfaces/" + std::to_string(line) + ".h";
    vendral::BackfillInterfaces(&host().host(), dictionary_, structure, path,
                                vendral::IncludeName(path), line);
    BackfillByWalk(&host().host(), walked, structure, path, line);
    ++line;
  }
  const std::vector<LexNode*> indexed = AllEntries(dictionary_);
  const std::vector<LexNode*> plain = AllEntries(walked);
  ASSERT_EQ(indexed.size(), plain.size());
  size_t filled = 0;
  for (size_t i = 0; i < indexed.size(); ++i) {
    EXPECT_EQ(indexed[i]->lx_Target, plain[i]->lx_Target);
    EXPECT_EQ(indexed[i]->lx_File, plain[i]->lx_File) << i;
    EXPECT_EQ(indexed[i]->lx_Extended, plain[i]->lx_Extended) << i;
    EXPECT_EQ(indexed[i]->lx_Line, plain[i]->lx_Line) << i;
    filled += !plain[i]->lx_File.empty();
  }
  // Without this the comparison would also pass if neither side had filled in anything.
  EXPECT_GT(filled, 3u);
  main()->FreeDictionary(main(), app(), nullptr, walked);
}

class HeaderDirectoryTest : public HeaderParserTest {
 protected:
  // Recurses and collects all three kinds. The issues list is local and dropped, so tests see only
  // the return value, the dictionary and counter_.
  int32_t ParseDirectory(const std::string& dir, ProgressWindow* progress = nullptr) {
    NodeList issues;
    return vendral::ParseHeaderDirectory(main(), counter_, kAll, dir, issues, app(), nullptr,
                                         dictionary_, progress, true);
  }
  // Runs on over several calls within a test, because the parser only adds to it.
  uint32_t counter_ = 0;
};

TEST_F(HeaderDirectoryTest, ReadsHeadersBelowItButNotOtherFiles) {
  // The four files differ in what their names match: "types.HPP" is read because the pattern
  // ignores case, while "dos.i" and "README" hold valid defines that must not turn up.
  WriteSdk("include/include_h/dos/dos.h", "#define MODE_OLDFILE 1005\n");
  WriteSdk("include/include_h/dos/dos.i", "#define ASSEMBLER 1\n");
  WriteSdk("include/include_h/exec/deep/types.HPP", "struct T { int t; };\n");
  WriteSdk("include/include_h/README", "#define README 1\n");
  EXPECT_EQ(ParseDirectory("SDK:include/include_h"), 1);
  ASSERT_TRUE(Only("MODE_OLDFILE"));
  EXPECT_EQ(Only("MODE_OLDFILE")->lx_Extended, "dos/dos.h");
  // The stored path is the one resolved through a lock, not the "SDK:" path the search started
  // from, whereas the include name is still the last two parts.
  EXPECT_EQ(Only("MODE_OLDFILE")->lx_File,
            corvane::dos::ToAmigaDosPath(sdk().path() + "/include/include_h/dos/dos.h"));
  EXPECT_TRUE(Only("T"));
  EXPECT_TRUE(Entries("ASSEMBLER").empty());
  EXPECT_TRUE(Entries("README").empty());
}

TEST_F(HeaderDirectoryTest, MissingAndHeaderlessDirectoriesAreNoCancel) {
  EXPECT_EQ(ParseDirectory("SDK:nowhere"), 1);
  // Neither file matches the header pattern, so nothing is parsed, yet both move the gauge and
  // give a count of 2.
  WriteSdk("include/include_h/c++/tr2/dynamic_bitset", "// a C++ header without a suffix\n");
  WriteSdk("include/include_h/c++/tr2/notes.txt", "\n");
  ProgressWindow* progress =
      host().host().OpenProgress(app(), "Corvane", "text", "", 10, "_Cancel");
  EXPECT_EQ(ParseDirectory("SDK:include/include_h", progress), 1);
  EXPECT_EQ(counter_, 2u) << "every file counts on the gauge";
  EXPECT_EQ(progress->pw_Value, 2u);
  // Searching from position 0 only makes this a test of the beginning. The file name is left open,
  // since either file may be listed last.
  EXPECT_EQ(progress->pw_SecondLine.rfind("Parsing file: tr2/", 0), 0u) << progress->pw_SecondLine;
  host().host().CloseProgress(progress);
}

TEST_F(HeaderDirectoryTest, TheCancelButtonStopsAtOnce) {
  for (int i = 0; i < 5; ++i) {
    WriteSdk("include/include_h/d" + std::to_string(i) + "/h.h",
             "#define D" + std::to_string(i) + " 1\n");
  }
  ProgressWindow* progress =
      host().host().OpenProgress(app(), "Corvane", "text", "", 10, "_Cancel");
  // The first check comes inside the first sub-directory, after its header was read. The second
  // comes in the parent once that directory is done, and stops the walk there with one define
  // stored.
  host().host().dialogs().CancelProgressAt(2);
  EXPECT_EQ(ParseDirectory("SDK:include/include_h", progress), 0);
  EXPECT_EQ(dictionary_->ld_Count, 1u) << "the first directory was read before the cancel";
  EXPECT_EQ(ParseDirectory("SDK:include/include_h", progress), 0)
      << "the window goes on reporting the cancel";
  host().host().CloseProgress(progress);
}

}  // namespace
