// corvane dict info and dict lookup: what the current dictionary holds.
#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <fstream>

#include "corvane/cli/dict_print.h"
#include "corvane/cli/dict_support.h"
#include "corvane/host/dictionary_view.h"
#include "corvane/xml/latin1.h"
#include "frame/plugin_interface.h"

namespace corvane::cli {

namespace {

// The root element's attributes, read from the start of the file.
struct FileHeader {
  // Both are kept as the text found in the file, and stay empty when the attribute or the whole
  // root element is absent.
  std::string version;
  std::string created;
};

std::string AttributeIn(const std::string& tag, const char* name) {
  // The leading space makes the name match as a whole: " version=\"" is not found inside
  // "subversion=\"1\"".
  const std::string key = std::string(" ") + name + "=\"";
  const size_t at = tag.find(key);
  if (at == std::string::npos) return "";
  const size_t start = at + key.size();
  const size_t end = tag.find('"', start);
  // A value without its closing quote, as when the tag was cut off, counts as absent.
  return end == std::string::npos ? "" : tag.substr(start, end - start);
}

FileHeader ReadHeader(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Only the first 4096 bytes are read, which spares a second pass over a large dictionary; a root
  // element that starts later is not seen.
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  // Cut to what was really read. A file that could not be opened leaves nothing, so the search
  // below fails and the header comes back empty.
  head.resize(static_cast<size_t>(in.gcount()));
  FileHeader header;
  const size_t root = head.find("<Corvane_Dictionary");
  if (root == std::string::npos) return header;
  // If the tag does not close within the bytes read, find gives npos and substr takes everything
  // up to the end.
  const std::string tag = head.substr(root, head.find('>', root) - root);
  header.version = AttributeIn(tag, "version");
  header.created = AttributeIn(tag, "created");
  return header;
}

// True when the argument was used, so a caller's loop can move on to the next one.
bool TakeJson(const std::vector<std::string>& args, size_t i, bool& json) {
  if (args[i] != "--json") return false;
  json = true;
  return true;
}

}  // namespace

int RunDictInfo(Context& context, const std::vector<std::string>& args) {
  bool json = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (TakeJson(args, i, json)) continue;
    std::fprintf(context.err, "corvane dict info: unexpected argument \"%s\"\n", args[i].c_str());
    return kExitUsage;
  }
  std::unique_ptr<Host> host = StartHost(context);
  if (!host) return kExitUsage;
  // The clock starts after the host is up, so the time shown covers the dictionary load alone.
  const auto started = std::chrono::steady_clock::now();
  LexDictionary* dictionary = LoadCurrentDictionary(*host, context, "dict info");
  if (!dictionary) return kExitFailed;
  const double loadMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  const std::string path = DictionaryHostPath(*host);
  struct stat st {};
  stat(path.c_str(), &st);
  const FileHeader header = ReadHeader(path);
  const std::array<uint32_t, 16> kinds = CountKinds(*dictionary);
  // Empty when the header names no date; the JSON then has null and the text form leaves the line
  // out.
  const std::string created =
      header.created.empty()
          ? ""
          : host->host().FormatDateStamp(static_cast<uint32_t>(std::stoul(header.created)));

  if (json) {
    std::string out = "{\"file\": " + JsonString(path) +
                      ", \"size\": " + std::to_string(st.st_size) +
                      ", \"version\": " + (header.version.empty() ? "null" : header.version) +
                      ", \"created\": " + (created.empty() ? "null" : JsonString(created)) +
                      ", \"entries\": " + std::to_string(dictionary->ld_Count) + ", \"kinds\": {";
    bool first = true;
    // The index is itself the entry type, the number KindName expects. Types without entries are
    // not listed.
    for (uint32_t type = 0; type < kinds.size(); ++type) {
      if (!kinds[type]) continue;
      out += (first ? "" : ", ") + JsonString(KindName(type)) + ": " + std::to_string(kinds[type]);
      first = false;
    }
    out += "}, \"build_flags\": " + std::to_string(dictionary->ld_BuildFlags) +
           ", \"build_options\": " + JsonString(BuildFlagNames(dictionary->ld_BuildFlags)) +
           ", \"lextras\": [";
    // Set again because the flag is shared with the loop over the kinds; otherwise the first
    // Lextra would begin with a comma.
    first = true;
    for (const ListNode& lextra : dictionary->ld_Lextras) {
      out += std::string(first ? "" : ", ") + "{\"name\": " + JsonString(lextra.Text(0)) +
             ", \"installed\": " + JsonString(lextra.Text(1)) +
             ", \"path\": " + JsonString(lextra.Text(2)) + "}";
      first = false;
    }
    char load[32];
    // One decimal, so 12.34 becomes "12.3"; std::to_string would write six. This is the time
    // measured here, while load_seconds is the dictionary's own record.
    std::snprintf(load, sizeof load, "%.1f", loadMs);
    out += "], \"load_ms\": " + std::string(load) +
           ", \"load_seconds\": " + std::to_string(dictionary->ld_LoadSeconds) + "}";
    std::fprintf(context.out, "%s\n", out.c_str());
  } else {
    std::fprintf(context.out, "file:        %s (%lld bytes)\n", path.c_str(),
                 static_cast<long long>(st.st_size));
    std::fprintf(context.out, "version:     %s\n",
                 header.version.empty() ? "(none)" : header.version.c_str());
    if (!created.empty()) std::fprintf(context.out, "created:     %s\n", created.c_str());
    std::fprintf(context.out, "entries:     %u\n", dictionary->ld_Count);
    for (uint32_t type = 0; type < kinds.size(); ++type) {
      if (kinds[type])
        std::fprintf(context.out, "  %-19s %u\n", KindName(type).c_str(), kinds[type]);
    }
    std::fprintf(context.out, "options:     %s (buildflags 0x%x)\n",
                 BuildFlagNames(dictionary->ld_BuildFlags).c_str(), dictionary->ld_BuildFlags);
    std::fprintf(context.out, "lextras:     %zu\n", dictionary->ld_Lextras.size());
    for (const ListNode& lextra : dictionary->ld_Lextras) {
      std::fprintf(context.out, "  %s  %s  %s\n", Latin1ToUtf8(lextra.Text(0)).c_str(),
                   lextra.Text(1).c_str(), Latin1ToUtf8(lextra.Text(2)).c_str());
    }
    std::fprintf(context.out, "load time:   %.1f ms\n", loadMs);
  }
  ReleaseDictionary(*host);
  return kExitOk;
}

int RunDictLookup(Context& context, const std::vector<std::string>& args) {
  LookupQuery query;
  bool json = false;
  // Tells a name given as "" from no name at all, which query.name alone cannot. It also makes a
  // second name an error.
  bool named = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (TakeJson(args, i, json)) continue;
    if (arg == "--prefix") {
      query.prefix = true;
    } else if (arg == "--ignore-case") {
      query.ignoreCase = true;
    } else if (arg == "--interface" && i + 1 < args.size()) {
      // The value is taken as it stands, even when it starts with a dash.
      query.interface = args[++i];
    } else if (!named && (arg.empty() || arg[0] != '-')) {
      query.name = arg;
      named = true;
    } else {
      std::fprintf(context.err, "corvane dict lookup: unexpected argument \"%s\"\n", arg.c_str());
      return kExitUsage;
    }
  }
  // Only adds the reason; the next check then prints the usage and leaves.
  if (named && query.name.empty()) {
    // No entry has an empty name, and a prefix needs a first letter.
    std::fprintf(context.err, "corvane dict lookup: the name is empty\n");
  }
  if (query.name.empty()) {
    std::fprintf(context.err,
                 "usage: corvane dict lookup NAME [--prefix] [--ignore-case] [--interface IFACE] "
                 "[--json]\n");
    return kExitUsage;
  }
  // The dictionary's names are Latin-1, so the name is converted once, before the search, and
  // turned back for the message about a miss.
  xml::Utf8ToLatin1(query.name);
  std::unique_ptr<Host> host = StartHost(context);
  if (!host) return kExitUsage;
  LexDictionary* dictionary = LoadCurrentDictionary(*host, context, "dict lookup");
  if (!dictionary) return kExitFailed;
  // These point at entries the dictionary owns, so the printing has to be finished before
  // ReleaseDictionary.
  const std::vector<const LexNode*> found = LookupEntries(host->host(), *dictionary, query);
  Style style(context.out, !context.global.noColor);
  for (const LexNode* entry : found) {
    if (json) {
      // One object to a line, with no array around them, so several matches can be read line by
      // line.
      std::fprintf(context.out, "%s\n", EntryJson(*entry).c_str());
    } else {
      PrintEntryText(context.out, style, *entry);
    }
  }
  // With --json no match means no output, and the exit status alone tells.
  if (found.empty() && !json) {
    std::fprintf(context.err, "corvane dict lookup: nothing named \"%s\"\n",
                 Latin1ToUtf8(query.name).c_str());
  }
  ReleaseDictionary(*host);
  // Only the size of the list is looked at here; its entries are gone by now.
  return found.empty() ? kExitFailed : kExitOk;
}

}  // namespace corvane::cli
