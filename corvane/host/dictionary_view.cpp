/*
 * Finds dictionary entries by name and puts kinds and build flags into words. LookupEntries uses
 * the hash to pick the buckets, Collect goes through each one, and Matches decides by length,
 * characters and interface. The results are pointers to the dictionary's own entries, so they are
 * of use only while those entries exist.
 */
#include "corvane/host/dictionary_view.h"

#include "corvane/paths/latin1_case.h"

namespace corvane {

namespace {

// Both strings must have at least length characters; Matches makes sure of that by comparing sizes
// first.
bool SameChars(const std::string& a, const std::string& b, size_t length, bool ignoreCase) {
  for (size_t i = 0; i < length; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (ignoreCase) {
      x = dos::ToLowerLatin1(x);
      y = dos::ToLowerLatin1(y);
    }
    if (x != y) return false;
  }
  return true;
}

bool Matches(const LexNode& entry, const LookupQuery& query) {
  const std::string& target = entry.lx_Target;
  // A prefix search accepts a longer target, a full search only one of equal length: "Open" finds
  // "OpenWindow" as a prefix but not as a name.
  if (query.prefix ? target.size() < query.name.size() : target.size() != query.name.size()) {
    return false;
  }
  if (!SameChars(target, query.name, query.name.size(), query.ignoreCase)) return false;
  return query.interface.empty() || entry.lx_Interface == query.interface;
}

void Collect(const LexBucket* bucket, const LookupQuery& query,
             std::vector<const LexNode*>& found) {
  if (!bucket) return;
  if (!query.prefix && !query.ignoreCase) {
    // An exact name: found by its full hash first.
    bucket->ForEachNamed(query.name, [&](const LexNode* entry) {
      // Matches is still needed for a named entry, because it also tests the interface.
      if (Matches(*entry, query)) found.push_back(entry);
      return false;
    });
    return;
  }
  for (const LexNode* entry : *bucket) {
    if (Matches(*entry, query)) found.push_back(entry);
  }
}

}  // namespace

std::vector<const LexNode*> LookupEntries(DictionaryServices& hash, const LexDictionary& dictionary,
                                          const LookupQuery& query) {
  std::vector<const LexNode*> found;
  if (query.name.empty()) return found;
  if (query.prefix && query.name.size() == 1) {
    // Every second character, and none: the one-character names.
    const uint32_t first = hash.HashName(query.name.c_str()) & 0xFF00;
    for (uint32_t second = 0; second < 256; ++second) {
      Collect(dictionary.ld_Buckets[first | second].get(), query, found);
    }
    return found;
  }
  // One bucket is enough for a longer prefix only as long as HashName draws on no more than the
  // first two characters. A search that ignores case likewise relies on both cases hashing alike.
  Collect(dictionary.ld_Buckets[hash.HashName(query.name.c_str()) % kLexBucketCount].get(), query,
          found);
  return found;
}

std::array<uint32_t, 16> CountKinds(const LexDictionary& dictionary) {
  std::array<uint32_t, 16> counts{};
  for (const auto& bucket : dictionary.ld_Buckets) {
    if (!bucket) continue;
    // The test keeps the index inside the array of 16.
    for (const LexNode* entry : *bucket) ++counts[entry->lx_Type < 16 ? entry->lx_Type : 0];
  }
  return counts;
}

std::string KindName(uint32_t type) {
  switch (type) {
    case LXT_FUNCTION:
      return "function";
    case LXT_INTERFACE:
      return "interface";
    case LXT_STRUCTURE:
      return "structure";
    case LXT_USERSTRUCTURE:
      return "user structure";
    case LXT_USERDEFINE:
      return "user define";
    case LXT_DEFINE:
      return "define";
    case LXT_USERENUM:
      return "user enumeration";
    case LXT_ENUMVALUE:
      return "enumeration value";
    case LXT_INCLUDEFILE:
      return "include file";
    case LXT_ENUMERATION:
      return "enumeration";
    default:
      return "kind " + std::to_string(type);
  }
}

std::string BuildFlagNames(uint32_t flags) {
  static const std::pair<uint32_t, const char*> kNames[] = {{LDB_SYNTAXFUNCTIONS, "syntax"},
                                                            {LDB_DEFINES, "defines"},
                                                            {LDB_ENUMERATIONS, "enumerations"},
                                                            {LDB_STRUCTURES, "structures"}};
  std::string names;
  // Names come out in table order whatever the bits' values: LDB_STRUCTURES with LDB_DEFINES gives
  // "defines,structures".
  for (const auto& [flag, name] : kNames) {
    if (!(flags & flag)) continue;
    if (!names.empty()) names += ",";
    names += name;
  }
  // Bits outside the table are passed over, so a value with only such bits also gives "none".
  return names.empty() ? "none" : names;
}

}  // namespace corvane
