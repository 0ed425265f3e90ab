// The host's part of the dictionary: the record, its file's place, the name
// hash, and the file counts and dates the build and Lextras show.
#include <ctime>
#include <new>
#include <vector>

#include "corvane/host/host_library.h"
#include "corvane/paths/latin1_case.h"
#include "frame/plugin_interface.h"

namespace corvane {

namespace {

constexpr size_t kPathSize = 2048;
// 1 Jan 1978, the system's epoch, in Unix time.
constexpr std::time_t kAmigaEpoch = 252460800;
// LoadProjectDictionary's answer when no plug-in can take the load.
constexpr int32_t kNoDictionaryRecord = 4;

}  // namespace

LexDictionary* HostLibrary::AllocDictionary(HostApp* /*app*/, const char* name) {
  auto* dictionary = new (std::nothrow) LexDictionary;
  if (!dictionary) return nullptr;
  try {
    dictionary->ld_FileName = name ? name : "";
  } catch (...) {
    delete dictionary;
    return nullptr;
  }
  return dictionary;
}

// The IDE's projects take the new dictionary; the old one goes with all its
// uses at once.
void HostLibrary::DiscardDictionary(HostApp* app, LexDictionary* dictionary) {
  if (!dictionary || !plugin_ || !plugin_->FreeDictionary) return;
  dictionary->ld_UseCount = 0;
  plugin_->FreeDictionary(plugin_, app, nullptr, dictionary);
  ++dictionariesDiscarded_;
}

bool HostLibrary::DictionaryExists(HostApp* app, const char* name) {
  if (!app || !name || !*name) return false;
  std::string path = app->ha_ConfigDir;
  return dos_->AddPart(path, "Dictionaries", kPathSize) && dos_->AddPart(path, name, kPathSize) &&
         FileExists(path.c_str());
}

int32_t HostLibrary::IsDictionaryLoaded(HostApp* /*app*/, PluginInterface* plugin) {
  if (!plugin) plugin = plugin_;
  return plugin && plugin->GetDictionary && plugin->GetDictionary(plugin) ? 1 : 0;
}

// The plug-in reads its own dictionary file; the host keeps what it asked
// for and what came of it.
int32_t HostLibrary::LoadProjectDictionary(HostApp* app, HostProject* project, const char* name) {
  PluginInterface* plugin = project && project->hp_Plugin ? project->hp_Plugin : plugin_;
  int32_t answer = kNoDictionaryRecord;
  if (plugin && plugin->LoadDictionary && name && *name) {
    answer = plugin->LoadDictionary(plugin, app, project);
  }
  dictionaryLoads_.push_back({name ? name : "", answer});
  return answer;
}

uint32_t HostLibrary::HashName(const char* name) {
  if (!name || !*name) return 0;
  const uint32_t first = dos::ToLowerLatin1(static_cast<unsigned char>(name[0]));
  const uint32_t second = dos::ToLowerLatin1(static_cast<unsigned char>(name[1]));
  return first << 8 | second;
}

int64_t HostLibrary::CountFiles(const char* dir) {
  if (!dir || !*dir) return 0;
  int64_t count = 0;
  // Iterative, so that a deep tree costs heap rather than stack.
  std::vector<std::string> pending{dir};
  while (!pending.empty()) {
    std::string path = std::move(pending.back());
    pending.pop_back();
    DosLock* lock = dos_->Lock(path, SHARED_LOCK);
    if (!lock) continue;
    std::vector<ExamineData> entries;
    dos_->ExamineDir(lock, entries);
    dos_->UnLock(lock);
    for (const ExamineData& entry : entries) {
      if (entry.IsDir() && !entry.IsLink()) {
        std::string sub = path;
        if (dos_->AddPart(sub, entry.ed_Name, kPathSize)) pending.push_back(std::move(sub));
      } else {
        ++count;
      }
    }
  }
  return count;
}

std::string HostLibrary::FormatDateStamp(uint32_t seconds) {
  std::time_t when = kAmigaEpoch + static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&when, &local);
  char buffer[64];
  // AmigaDOS's own form: 16-Oct-17 12:34:56.
  if (std::strftime(buffer, sizeof buffer, "%d-%b-%y %H:%M:%S", &local) == 0) return "";
  return buffer;
}

}  // namespace corvane
