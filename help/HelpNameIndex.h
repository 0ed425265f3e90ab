// The names of a document's scanned records folded and sorted, so that a
// keystroke visits only the records whose names can match the typed word.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/records.h"
#include "main/GetFunctions/Function.h"

namespace vendral {

// The names of one list, folded as the match folds them, in order, each
// with its place in the list.
class FoldedNames {
 public:
  void Add(std::string_view name, uint32_t place);
  void Sort();
  // The places, ascending, of the names that may match word: those whose
  // folded name begins with (whole: equals) the folded word.
  void Candidates(std::string_view word, bool whole, std::vector<uint32_t>& places) const;

 private:
  std::vector<std::pair<std::string, uint32_t>> sorted_;
};

// A list's records in order, with their folded names.
struct IndexedList {
  FoldedNames names;
  std::vector<const Function*> records;

  // The records, in list order, whose names may match word.
  void Candidates(std::string_view word, bool whole, std::vector<const Function*>& found) const;
};

}  // namespace vendral

// One document's index, made from its lists as they stand after a scan.
struct HelpNameIndex {
  vendral::IndexedList typedefs, classes, structures, unions, defines, functions;
  // The enumeration values in list order, each with its enumeration's name.
  vendral::FoldedNames values;
  std::vector<std::pair<const Function*, const std::string*>> valueList;
  // The sizes of the lists it was made from.
  std::array<size_t, 7> sizes{};
};

namespace vendral {

// The file's index, made when it has none or its lists changed; none when
// the file has no scanned data or memory is short.
const HelpNameIndex* HelpIndexOf(HostFile* file);

}  // namespace vendral
