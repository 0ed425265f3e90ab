// Dictionary entries: making, freeing, asking and adding them.
#pragma once

#include <cstdint>

#include "frame/plugin_interface.h"
#include "host/dictionary.h"
#include "host/host_services.h"

namespace vendral {

// main30: a zero-filled entry with an empty member list; none when memory is short.
LexNode* AllocLexNode(PluginInterface* self, HostApp* app);
// main31: the entry with its texts and members; none is ignored.
void FreeLexNode(PluginInterface* self, HostApp* app, LexNode* entry);
// main32: answers the tags of (tag, address of a cell) pairs ended by tag 0
// into their cells (texts as pointers to the entry's own text, none for
// none) and counts them; a pair without a cell, and an unknown tag, is
// skipped.
uint32_t GetLexNodeAttrs(PluginInterface* self, HostApp* app, LexNode* entry, const TagItem* tags);
// main53: puts the entry at the tail of its bucket; 0 when either is
// missing or the bucket cannot be made. Callers count ld_Count.
uint32_t AddLexNode(PluginInterface* self, LexDictionary* dictionary, LexNode* entry);

// The same without an interface at hand.
LexNode* NewLexNode();
void DeleteLexNode(LexNode* entry);
bool AddEntry(HostServices* host, LexDictionary* dictionary, LexNode* entry);

// The bucket a name falls in; none when it has not been made yet.
const LexBucket* BucketOf(HostServices* host, const LexDictionary* dictionary,
                          const std::string& name);

// Deep copies of members, in order, appended to to; a member that cannot
// be copied is left out.
void CopyFields(const FieldList& from, FieldList& to);

}  // namespace vendral
