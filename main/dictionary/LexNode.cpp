/*
 * Makes, frees, queries and files dictionary entries, whose members are separate allocations
 * nested to any depth. The plugin entry points drop or unwrap the interface and pass on to helpers
 * that need none: AddLexNode to AddEntry, FreeLexNode to DeleteLexNode. An entry is filed by the
 * hash of its lx_Target, and BucketOf must use the same hash and modulus or lookups miss it.
 */
#include "main/dictionary/LexNode.h"

#include <memory>
#include <new>

#include "frame/library.h"
#include "main/GetFunctions/Field.h"

namespace vendral {

namespace {

// The pointer aims into the entry's own string, so it holds only until that text changes or the
// entry is freed.
uintptr_t TextCell(const std::string& text) {
  return text.empty() ? 0 : reinterpret_cast<uintptr_t>(text.c_str());
}

// A copy of one member with its own members; none when memory is short.
Field* CopyField(const Field* from) {
  Field* copy = AllocField();
  if (!copy) return nullptr;
  // Assigning the texts can throw; the half-filled copy has no other owner yet, so it is freed
  // here.
  try {
    copy->fd_Kind = from->fd_Kind;
    copy->fd_Def = from->fd_Def;
    copy->fd_Value = from->fd_Value;
    copy->fd_Line = from->fd_Line;
  } catch (...) {
    FreeField(copy);
    return nullptr;
  }
  // CopyFields calls back into CopyField, which copies nested members; one that fails is dropped
  // while this copy is kept.
  CopyFields(from->fd_Fields, copy->fd_Fields);
  return copy;
}

}  // namespace

LexNode* NewLexNode() {
  return new (std::nothrow) LexNode;
}

void DeleteLexNode(LexNode* entry) {
  if (!entry) return;
  FreeFields(entry->lx_Fields);
  delete entry;
}

LexNode* AllocLexNode(PluginInterface* /*self*/, HostApp* /*app*/) {
  return NewLexNode();
}

void FreeLexNode(PluginInterface* /*self*/, HostApp* /*app*/, LexNode* entry) {
  DeleteLexNode(entry);
}

uint32_t GetLexNodeAttrs(PluginInterface* /*self*/, HostApp* /*app*/, LexNode* entry,
                         const TagItem* tags) {
  if (!entry || !tags) return 0;
  uint32_t answered = 0;
  for (const TagItem* item = tags; item->ti_Tag != TAG_DONE; ++item) {
    if (item->ti_Data == 0) continue;
    auto* cell = reinterpret_cast<uintptr_t*>(item->ti_Data);
    switch (item->ti_Tag) {
      case LXA_Target:
        *cell = TextCell(entry->lx_Target);
        break;
      case LXA_Type:
        *cell = entry->lx_Type;
        break;
      case LXA_Interface:
        *cell = TextCell(entry->lx_Interface);
        break;
      case LXA_Description:
        *cell = TextCell(entry->lx_Description);
        break;
      case LXA_File:
        *cell = TextCell(entry->lx_File);
        break;
      case LXA_Line:
        *cell = static_cast<uintptr_t>(static_cast<intptr_t>(entry->lx_Line));
        break;
      case LXA_Temporary:
        *cell = entry->lx_Temporary;
        break;
      default:
        // This continues the for loop, so an unknown tag bypasses the count below.
        continue;
    }
    ++answered;
  }
  return answered;
}

bool AddEntry(HostServices* host, LexDictionary* dictionary, LexNode* entry) {
  if (!host || !dictionary || !entry) return false;
  std::unique_ptr<LexBucket>& bucket =
      dictionary->ld_Buckets[host->HashName(entry->lx_Target.c_str()) % kLexBucketCount];
  try {
    if (!bucket) bucket = std::make_unique<LexBucket>();
    bucket->Add(entry);
  } catch (...) {
    return false;
  }
  // The index key is lx_Result, so it must be set before the entry is added. A failure here still
  // answers true: the bucket already holds the entry, and a caller told false would delete it.
  if (entry->lx_Type == LXT_INTERFACE && !entry->lx_Result.empty()) {
    try {
      dictionary->ld_Interfaces[entry->lx_Result].push_back(entry);
    } catch (...) {
      // Without its index entry the global misses the back-fill only.
    }
  }
  return true;
}

uint32_t AddLexNode(PluginInterface* self, LexDictionary* dictionary, LexNode* entry) {
  if (!self) return 0;
  return AddEntry(BaseOf(self)->lb_IHost, dictionary, entry) ? 1 : 0;
}

const LexBucket* BucketOf(HostServices* host, const LexDictionary* dictionary,
                          const std::string& name) {
  if (!host || !dictionary) return nullptr;
  // The bucket can hold other names too, so callers still have to compare.
  return dictionary->ld_Buckets[host->HashName(name.c_str()) % kLexBucketCount].get();
}

void CopyFields(const FieldList& from, FieldList& to) {
  for (const Field* field : from) {
    Field* copy = CopyField(field);
    if (!copy) continue;
    // Until push_back succeeds only this loop knows the copy.
    try {
      to.push_back(copy);
    } catch (...) {
      FreeField(copy);
    }
  }
}

}  // namespace vendral
