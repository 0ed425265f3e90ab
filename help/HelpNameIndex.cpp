/*
 * Finds a file's records by the start of their name, or by the whole name, without scanning every
 * list. MakeIndex folds the names, sorts them and ties each to its place in the original list;
 * HelpIndexOf keeps the result with the file's data and rebuilds it when a list's size has
 * changed. Lookups ignore case, so a caller that minds case has to test the candidates itself.
 */
#include "help/HelpNameIndex.h"

#include <algorithm>
#include <memory>
#include <new>

#include "help/HelpWord.h"
#include "main/PluginData/PluginData.h"

namespace vendral {

namespace {

std::string Folded(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = static_cast<char>(FoldLatin1(static_cast<unsigned char>(c)));
  return folded;
}

// HelpIndexOf compares these seven counts with the stored ones and keeps the index while all of
// them agree.
std::array<size_t, 7> ListSizes(const HostFile* file) {
  const PluginFileData* data = file->hf_FileData;
  return {data->pfd_Typedefs.size(),    data->pfd_Classes.size(), data->pfd_Structures.size(),
          data->pfd_Unions.size(),      data->pfd_Defines.size(), file->hf_Functions.size(),
          data->pfd_Enumerations.size()};
}

void IndexList(IndexedList& indexed, const FunctionList& list) {
  indexed.records.assign(list.begin(), list.end());
  uint32_t place = 0;
  // The place is the record's position in records, which is how IndexedList::Candidates gets back
  // from a name to its record.
  for (const Function* record : list) indexed.names.Add(record->func_Name, place++);
  indexed.names.Sort();
}

std::shared_ptr<HelpNameIndex> MakeIndex(const HostFile* file) {
  // Static because valueList keeps a pointer to it after this call has returned.
  static const std::string kNoEnumeration;
  auto index = std::make_shared<HelpNameIndex>();
  const PluginFileData* data = file->hf_FileData;
  IndexList(index->typedefs, data->pfd_Typedefs);
  IndexList(index->classes, data->pfd_Classes);
  IndexList(index->structures, data->pfd_Structures);
  IndexList(index->unions, data->pfd_Unions);
  IndexList(index->defines, data->pfd_Defines);
  IndexList(index->functions, file->hf_Functions);
  for (const Function* record : data->pfd_Enumerations) {
    // An enumeration contributes its values, each paired with the enumeration's name, but not
    // itself; a value that stands alone is added directly.
    if (record->func_Kind == FK_ENUMERATION && record->func_Constants) {
      for (const Function* value : *record->func_Constants)
        index->valueList.emplace_back(value, &record->func_Name);
    } else if (record->func_Kind == FK_ENUMVALUE) {
      index->valueList.emplace_back(record, &kNoEnumeration);
    }
  }
  uint32_t place = 0;
  for (const auto& value : index->valueList) index->values.Add(value.first->func_Name, place++);
  index->values.Sort();
  index->sizes = ListSizes(file);
  return index;
}

}  // namespace

void FoldedNames::Add(std::string_view name, uint32_t place) {
  sorted_.emplace_back(Folded(name), place);
}

// Has to run after the last Add and before Candidates, whose binary search relies on the order.
void FoldedNames::Sort() {
  std::sort(sorted_.begin(), sorted_.end());
}

// Names that share a beginning lie together once sorted, so the walk starts at the first one not
// below the word and stops at the first that does not begin with it. With Add, adder and Open at
// places 0, 1 and 2, "AD" gives 0 and 1, and "add" as a whole name gives 0.
void FoldedNames::Candidates(std::string_view word, bool whole,
                             std::vector<uint32_t>& places) const {
  places.clear();
  std::string folded = Folded(word);
  auto at = std::lower_bound(sorted_.begin(), sorted_.end(), folded,
                             [](const std::pair<std::string, uint32_t>& entry,
                                const std::string& key) { return entry.first < key; });
  for (; at != sorted_.end(); ++at) {
    const std::string& name = at->first;
    if (name.compare(0, folded.size(), folded) != 0) break;
    if (whole && name.size() != folded.size()) continue;
    places.push_back(at->second);
  }
  // Back from alphabetical order to the order of the original list.
  std::sort(places.begin(), places.end());
}

void IndexedList::Candidates(std::string_view word, bool whole,
                             std::vector<const Function*>& found) const {
  std::vector<uint32_t> places;
  names.Candidates(word, whole, places);
  found.clear();
  for (uint32_t place : places) found.push_back(records[place]);
}

// Null without file data or when memory runs out, in which case the outdated index is dropped too.
// The file's data owns the index, so the pointer should not be kept across a later call, which may
// replace it.
const HelpNameIndex* HelpIndexOf(HostFile* file) {
  PluginFileData* data = file->hf_FileData;
  if (!data) return nullptr;
  if (data->helpIndex && data->helpIndex->sizes == ListSizes(file)) return data->helpIndex.get();
  try {
    data->helpIndex = MakeIndex(file);
  } catch (const std::bad_alloc&) {
    data->helpIndex.reset();
  }
  return data->helpIndex.get();
}

}  // namespace vendral
