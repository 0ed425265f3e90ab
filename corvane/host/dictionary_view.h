// Looking through a dictionary the plug-in made current, the way the host
// does: one bucket per name, names compared in it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/dictionary.h"
#include "host/services/dictionary_services.h"

namespace corvane {

struct LookupQuery {
  std::string name;
  bool prefix = false;      // names that begin with name
  bool ignoreCase = false;  // Latin-1 case ignored
  std::string interface;    // only entries of this interface (lx_Interface), when set
};

// The entries that match, in bucket order. A prefix of one character
// looks through the 256 buckets it can begin; an empty name finds nothing.
std::vector<const LexNode*> LookupEntries(DictionaryServices& hash, const LexDictionary& dictionary,
                                          const LookupQuery& query);

// How many entries of each kind (lx_Type, 0 to 15; others under 0).
std::array<uint32_t, 16> CountKinds(const LexDictionary& dictionary);
// The kind's name ("function", "interface", ...), or "kind N".
std::string KindName(uint32_t type);
// The build flags by name, "syntax,defines,..."; "none" for 0.
std::string BuildFlagNames(uint32_t flags);

}  // namespace corvane
