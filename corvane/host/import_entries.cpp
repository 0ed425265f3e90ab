/*
 * Asks the main plug-in for its import entries and finds the first that takes a file name. A match
 * points into the list it was found in, so that list must outlive it.
 */
#include "corvane/host/import_entries.h"

#include "corvane/host/host.h"
#include "corvane/paths/name_encoding.h"
#include "corvane/paths/pattern.h"
#include "frame/attr_tags.h"

namespace corvane {

namespace {

constexpr size_t kPatternColumn = 2;

}  // namespace

NodeList QueryImportEntries(Host& host) {
  NodeList entries;
  PluginInterface* main = host.main();
  if (!main) return entries;
  // The tag carries the address of entries for the plug-in to fill; without a main plug-in the
  // list stays empty.
  TagItem tags[] = {{PLA_ImportEntries, reinterpret_cast<uintptr_t>(&entries)}, {TAG_DONE, 0}};
  main->GetPluginAttrs(main, &host.app(), nullptr, tags);
  return entries;
}

std::optional<ImportMatch> MatchImportEntry(const NodeList& entries, const std::string& hostName) {
  ImportMatch match;
  if (std::optional<std::string> latin1 = dos::Utf8NameToLatin1(hostName)) {
    match.name = *latin1;
    match.fromUtf8 = true;
  } else {
    match.name = hostName;
  }
  for (const ListNode& entry : entries) {
    if (dos::MatchWildcard(entry.Text(kPatternColumn), match.name, false)) {
      match.entry = &entry;
      return match;
    }
  }
  return std::nullopt;
}

}  // namespace corvane
