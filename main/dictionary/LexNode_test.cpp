/*
 * Exercises the entry functions through the plugin's method table, as a host would call them. The
 * cases cover the tag query and its count, the order of entries within a bucket, and the freeing
 * of nested members. Entries that reach a dictionary are released with it; the others are freed by
 * the test itself.
 */
#include <gtest/gtest.h>

#include "testsupport/dictionary_fixture.h"

namespace {

class LexNodeTest : public testsupport::DictionaryFixture {};

TEST_F(LexNodeTest, AttributesAnswerKnownTagsOnly) {
  LexNode* entry = NewEntry(LXT_FUNCTION, "Open");
  entry->lx_File = "SDK:Include/Interfaces/dos.xml";
  entry->lx_Line = 12;
  entry->lx_Temporary = 1;
  // The 77 shows whether the unknown tag's cell was written; a start of 0 could hide a stored 0.
  uintptr_t target = 0, unknown = 77, temporary = 0;
  const TagItem tags[] = {{LXA_Target, reinterpret_cast<uintptr_t>(&target)},
                          {7, reinterpret_cast<uintptr_t>(&unknown)},
                          {LXA_Temporary, reinterpret_cast<uintptr_t>(&temporary)},
                          {TAG_DONE, 0}};
  EXPECT_EQ(main()->GetLexNodeAttrs(main(), app(), entry, tags), 2u);
  EXPECT_STREQ(reinterpret_cast<const char*>(target), "Open");
  EXPECT_EQ(unknown, 77u) << "an unknown tag is left alone";
  EXPECT_EQ(temporary, 1u);

  // Starting at 99 proves that the empty interface text stores 0 instead of leaving the cell
  // untouched.
  uintptr_t type = 0, line = 0, interface = 99, file = 0;
  const TagItem more[] = {{LXA_Type, reinterpret_cast<uintptr_t>(&type)},
                          {LXA_Line, reinterpret_cast<uintptr_t>(&line)},
                          {LXA_Interface, reinterpret_cast<uintptr_t>(&interface)},
                          {LXA_Description, 0},
                          {LXA_File, reinterpret_cast<uintptr_t>(&file)},
                          {TAG_DONE, 0}};
  // Five pairs, one with no cell, give four answers.
  EXPECT_EQ(main()->GetLexNodeAttrs(main(), app(), entry, more), 4u)
      << "a pair without a cell is not answered";
  EXPECT_EQ(type, LXT_FUNCTION);
  EXPECT_EQ(line, 12u);
  EXPECT_EQ(interface, 0u) << "an empty text answers none";
  EXPECT_STREQ(reinterpret_cast<const char*>(file), "SDK:Include/Interfaces/dos.xml");
  EXPECT_EQ(main()->GetLexNodeAttrs(main(), app(), nullptr, more), 0u);
  main()->FreeLexNode(main(), app(), entry);
}

TEST_F(LexNodeTest, EntriesKeepTheirOrderInTheirNamesBucket) {
  LexDictionary* dictionary = host().host().AllocDictionary(app(), "Vendral.lex");
  LexNode* open = NewEntry(LXT_FUNCTION, "Open");
  LexNode* other = NewEntry(LXT_DEFINE, "OPEN_MODE");  // the same first two letters
  LexNode* again = NewEntry(LXT_STRUCTURE, "Open");
  for (LexNode* entry : {open, other, again}) {
    EXPECT_EQ(main()->AddLexNode(main(), dictionary, entry), 1u);
  }
  // The lower-case "op" reaches the bucket of "Open" and "OPEN_MODE", so neither case nor the
  // later letters change where these names fall.
  const auto& bucket = dictionary->ld_Buckets[host().host().HashName("op")];
  ASSERT_TRUE(bucket);
  EXPECT_EQ(bucket->lb_Entries, (std::vector<LexNode*>{open, other, again}));
  ASSERT_EQ(bucket->lb_NameHashes.size(), 3u);
  // lb_NameHashes runs parallel to lb_Entries: places 0 and 2 are both "Open", place 1 is
  // "OPEN_MODE". This finer hash tells names apart within one bucket.
  EXPECT_EQ(bucket->lb_NameHashes[0], bucket->lb_NameHashes[2]);
  EXPECT_NE(bucket->lb_NameHashes[0], bucket->lb_NameHashes[1]);
  EXPECT_EQ(dictionary->ld_Count, 0u) << "callers count";
  // The lookup leaves out the bucket's other name and keeps the order of adding.
  EXPECT_EQ(Named(dictionary, "Open"), (std::vector<LexNode*>{open, again}));

  EXPECT_EQ(main()->AddLexNode(main(), nullptr, open), 0u);
  EXPECT_EQ(main()->AddLexNode(main(), dictionary, nullptr), 0u);
  // All three entries go with the dictionary, so none is freed singly.
  main()->FreeDictionary(main(), app(), nullptr, dictionary);
}

TEST_F(LexNodeTest, FreeingAnEntryFreesItsMembersToAnyDepth) {
  // The tree is Node holding u and n, u holding s, and s holding x, so freeing has to go three
  // levels down.
  LexNode* entry = NewEntry(LXT_STRUCTURE, "Node");
  Field* outer = NewField(FDK_UNION, "u");
  Field* inner = NewField(FDK_STRUCTURE, "s");
  inner->fd_Fields.push_back(NewField(FDK_FIELD, "int x"));
  outer->fd_Fields.push_back(inner);
  entry->lx_Fields.push_back(outer);
  entry->lx_Fields.push_back(NewField(FDK_FIELD, "int n"));
  main()->FreeLexNode(main(), app(), entry);  // the leak checker watches
  main()->FreeLexNode(main(), app(), nullptr);
}

}  // namespace
