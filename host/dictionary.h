// The SDK dictionary as host and plug-in share it: its entries and the hash
// table of 65536 buckets that holds them. The host allocates the dictionary
// record; the plug-in fills, saves and frees it, entries included.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/records.h"

struct Field;
using FieldList = std::vector<Field*>;

// lx_Type
constexpr uint32_t LXT_FUNCTION = 1;
constexpr uint32_t LXT_INTERFACE = 3;
constexpr uint32_t LXT_STRUCTURE = 4;  // structures and unions alike
constexpr uint32_t LXT_USERSTRUCTURE = 6;
constexpr uint32_t LXT_USERDEFINE = 10;
constexpr uint32_t LXT_DEFINE = 11;
constexpr uint32_t LXT_USERENUM = 12;
constexpr uint32_t LXT_ENUMVALUE = 13;
constexpr uint32_t LXT_INCLUDEFILE = 14;
constexpr uint32_t LXT_ENUMERATION = 15;  // in the file only; loaded as LXT_ENUMVALUE entries

// ld_BuildFlags
constexpr uint32_t LDB_SYNTAXFUNCTIONS = 0x1;
constexpr uint32_t LDB_DEFINES = 0x2;
constexpr uint32_t LDB_ENUMERATIONS = 0x4;
constexpr uint32_t LDB_STRUCTURES = 0x8;

// GetLexNodeAttrs tags.
constexpr uint32_t LXA_Target = 1;
constexpr uint32_t LXA_Type = 2;
constexpr uint32_t LXA_Interface = 3;
constexpr uint32_t LXA_Description = 4;
constexpr uint32_t LXA_File = 5;
constexpr uint32_t LXA_Line = 6;
constexpr uint32_t LXA_Temporary = 9;

constexpr size_t kLexBucketCount = 65536;

// One dictionary entry. Texts are owned; an empty text stands for none.
struct LexNode {
  std::string lx_Target;       // the name: the hash key
  std::string lx_Extended;     // a function's prototype; else the include name
  std::string lx_Description;  // a function's help text
  std::string lx_Result;       // result type, interface structure, or value
  std::string lx_Interface;    // interface global, interface name, or enumeration
  FieldList lx_Fields;         // members or enumeration values; owned
  uint32_t lx_Type = 0;
  std::string lx_File;
  int32_t lx_Line = 0;
  uint32_t lx_Temporary = 0;  // made for one lookup; the caller frees it
};

// A name's full hash, the same for every writer and reader (FNV-1a over its
// bytes): an exact name is sought in its bucket by this before any text is
// compared, so a bucket of thousands costs a scan of a compact array.
inline uint32_t LexNameHash(std::string_view name) {
  uint32_t hash = 2166136261u;
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

// The entries whose names fall in one bucket, in the order they were added,
// with the full hash of each name beside it.
struct LexBucket {
  std::vector<LexNode*> lb_Entries;
  std::vector<uint32_t> lb_NameHashes;

  // Room is made in both first, so that a failure leaves both as they were.
  void Add(LexNode* entry) {
    if (lb_Entries.size() == lb_Entries.capacity() ||
        lb_NameHashes.size() == lb_NameHashes.capacity()) {
      const size_t room = lb_Entries.size() * 2 + 4;
      lb_Entries.reserve(room);
      lb_NameHashes.reserve(room);
    }
    lb_NameHashes.push_back(LexNameHash(entry->lx_Target));
    lb_Entries.push_back(entry);
  }
  // Calls visit for each entry named exactly name, in order, until it answers true.
  template <typename Visit>
  void ForEachNamed(std::string_view name, Visit visit) const {
    const uint32_t hash = LexNameHash(name);
    for (size_t i = 0; i < lb_NameHashes.size(); ++i) {
      if (lb_NameHashes[i] == hash && lb_Entries[i]->lx_Target == name && visit(lb_Entries[i])) {
        return;
      }
    }
  }
  auto begin() const { return lb_Entries.begin(); }
  auto end() const { return lb_Entries.end(); }
  size_t size() const { return lb_Entries.size(); }
};

struct LexDictionary {
  // Bucket i holds the entries whose name hashes to i; made on first use.
  std::array<std::unique_ptr<LexBucket>, kLexBucketCount> ld_Buckets;
  uint32_t ld_UseCount = 0;
  std::string ld_FileName;
  uint32_t ld_Count = 0;  // entries added by loading or building
  uint32_t ld_LoadSeconds = 0;
  uint32_t ld_BuildFlags = 0;
  // One node per installed Lextra: name, date as text, path, stamp in seconds.
  NodeList ld_Lextras;
  // The interface globals by the name of their interface structure, in the
  // order they were added; kept by AddLexNode for the structure back-fill.
  std::unordered_map<std::string, std::vector<LexNode*>> ld_Interfaces;
};
