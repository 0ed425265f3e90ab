// corvane dict edit [NAME]: one dictionary entry in the dictionary editor,
// or a new one, saved into the dictionary file.
#include "corvane/cli/dict_support.h"
#include "corvane/cli/text_out.h"
#include "corvane/cli/window_session.h"
#include "corvane/xml/latin1.h"
#include "frame/plugin_interface.h"

namespace corvane::cli {

namespace {

constexpr const char* kCommand = "dict edit";

// The entry of that name the editor shows best: a function or a structure
// before the other kinds, else the first.
LexNode* FindEntry(HostLibrary& library, const LexDictionary& dictionary, const std::string& name) {
  // The name's hash modulo kLexBucketCount picks the bucket. TakeOut does the same sum, and the
  // two must agree for a renamed entry to be found again. A bucket pointer may be null, which
  // means no entry of that name.
  const auto& bucket = dictionary.ld_Buckets[library.HashName(name.c_str()) % kLexBucketCount];
  if (!bucket) return nullptr;
  LexNode* first = nullptr;
  LexNode* editable = nullptr;
  bucket->ForEachNamed(name, [&](LexNode* entry) {
    if (!first) first = entry;
    if (entry->lx_Type == LXT_FUNCTION || entry->lx_Type == LXT_STRUCTURE) editable = entry;
    // True from the first function or structure on; until then the walk has only the fallback in
    // first.
    return editable != nullptr;
  });
  return editable ? editable : first;
}

// Takes the entry out of the bucket its old name put it in.
void TakeOut(HostLibrary& library, LexDictionary& dictionary, const LexNode* entry,
             const std::string& oldName) {
  // The editor has already written the new name into the entry when this runs, so hashing
  // lx_Target would lead to the wrong bucket. That is why the old name is passed in.
  auto& bucket = dictionary.ld_Buckets[library.HashName(oldName.c_str()) % kLexBucketCount];
  if (!bucket) return;
  for (size_t i = 0; i < bucket->lb_Entries.size(); ++i) {
    // Compared by address, because several entries can share one name and only this one may go.
    if (bucket->lb_Entries[i] != entry) continue;
    bucket->lb_Entries.erase(bucket->lb_Entries.begin() + static_cast<ptrdiff_t>(i));
    // lb_NameHashes runs parallel to lb_Entries, so the same index leaves both; erasing from one
    // alone would pair later entries with the wrong hashes.
    bucket->lb_NameHashes.erase(bucket->lb_NameHashes.begin() + static_cast<ptrdiff_t>(i));
    return;
  }
}

}  // namespace

int RunDictEdit(Context& context, const std::vector<std::string>& args) {
  std::optional<std::string> name;
  WindowOptions window;
  for (size_t i = 0; i < args.size(); ++i) {
    if (TakeWindowOption(args, i, window)) continue;
    // An empty argument counts as a name here so that the check below can answer it with its own
    // message. A second name falls through to the error.
    if (!name && (args[i].empty() || args[i][0] != '-')) {
      name = args[i];
      continue;
    }
    std::fprintf(context.err, "corvane %s: unexpected argument \"%s\"\n", kCommand,
                 Visible(args[i]).c_str());
    return kExitUsage;
  }
  if (name && name->empty()) {
    std::fprintf(context.err,
                 "corvane %s: an entry has a name; give one, or none for a new entry\n", kCommand);
    return kExitUsage;
  }
  gui::ScriptRunner* runner = nullptr;
  std::unique_ptr<gui::Backend> backend = MakeWindowBackend(context, kCommand, window, runner);
  if (!backend) return kExitUsage;
  std::unique_ptr<Host> host = StartHost(context);
  if (!host) return kExitUsage;
  // The host takes the backend over, while runner stays a borrowed pointer, read once more at the
  // end while the host still lives.
  host->SetGuiBackend(std::move(backend));
  HostLibrary& library = host->host();
  LexDictionary* dictionary = LoadCurrentDictionary(*host, context, kCommand);
  if (!dictionary) return kExitFailed;
  PluginInterface* main = host->main();
  HostApp* app = &host->app();

  LexNode* entry = nullptr;
  if (name) {
    std::string wanted = *name;
    // Converted in place, since the names in the dictionary are Latin-1.
    xml::Utf8ToLatin1(wanted);
    entry = FindEntry(library, *dictionary, wanted);
    if (!entry) {
      std::fprintf(context.err, "corvane %s: the dictionary has no entry \"%s\"\n", kCommand,
                   Visible(wanted).c_str());
      ReleaseDictionary(*host);
      return kExitFailed;
    }
  }
  const bool isNew = entry == nullptr;
  // A copy, taken before the editor changes the entry in place; it is what reveals a rename
  // afterwards.
  const std::string oldName = entry ? entry->lx_Target : std::string();
  int status = kExitOk;
  if (!main->EditDictionary(main, app, nullptr, &entry)) {
    std::fprintf(context.out, "Nothing changed.\n");
  } else {
    bool placed = true;
    // A rename from "Foo" to "Bar" leaves Foo's bucket first and is then filed under Bar by
    // AddLexNode. An entry that kept its name stays where it is, and a new one has no old bucket
    // to leave.
    if (!isNew && entry->lx_Target != oldName) TakeOut(library, *dictionary, entry, oldName);
    if (isNew || entry->lx_Target != oldName) placed = main->AddLexNode(main, dictionary, entry);
    if (!placed) {
      std::fprintf(context.err, "corvane %s: out of memory; the dictionary is not saved\n",
                   kCommand);
      if (isNew) main->FreeLexNode(main, app, entry);
      status = kExitFailed;
    } else if (!main->SaveDictionary(main, app, nullptr, dictionary, 0)) {
      std::fprintf(context.err, "corvane %s: the dictionary could not be saved to %s\n", kCommand,
                   DictionaryHostPath(*host).c_str());
      status = kExitFailed;
    } else {
      std::fprintf(context.out, "%s \"%s\".\n", isNew ? "Added" : "Saved",
                   Latin1ToUtf8(entry->lx_Target).c_str());
    }
  }
  ReleaseDictionary(*host);
  // A failed script only replaces a success; an earlier kExitFailed is kept.
  if (status == kExitOk && runner && runner->failed()) status = kExitUsage;
  return status;
}

}  // namespace corvane::cli
