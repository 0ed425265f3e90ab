#include "corvane/paths/assigns.h"

#include <map>
#include <mutex>

#include "corvane/paths/host_path.h"
#include "corvane/paths/host_path_text.h"
#include "corvane/paths/latin1_case.h"

namespace corvane::dos {

namespace {

struct Table {
  std::mutex mutex;
  std::map<std::string, AssignEntry> byKey;
};

Table& TheTable() {
  static Table table;
  return table;
}

std::string KeyOf(const std::string& name) {
  std::string key = name;
  if (!key.empty() && key.back() == ':') key.pop_back();
  for (char& c : key) c = static_cast<char>(ToUpperLatin1(static_cast<unsigned char>(c)));
  return key;
}

}  // namespace

void SetAssign(const std::string& name, const std::vector<std::string>& hostDirs) {
  try {
    const std::string key = KeyOf(name);
    if (key.empty()) return;
    AssignEntry entry{name.back() == ':' ? name.substr(0, name.size() - 1) : name, {}};
    const std::string base = CurrentHostDir();
    for (const std::string& dir : hostDirs) entry.hostDirs.push_back(NormalHostPath(dir, base));
    Table& table = TheTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    if (entry.hostDirs.empty()) {
      table.byKey.erase(key);
      return;
    }
    table.byKey[key] = std::move(entry);
  } catch (...) {
  }
}

std::vector<std::string> GetAssign(const std::string& name) {
  try {
    Table& table = TheTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto found = table.byKey.find(KeyOf(name));
    if (found == table.byKey.end()) return {};
    return found->second.hostDirs;
  } catch (...) {
    return {};
  }
}

void ClearAssigns() {
  try {
    Table& table = TheTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    table.byKey.clear();
  } catch (...) {
  }
}

std::vector<AssignEntry> AllAssigns() {
  std::vector<AssignEntry> all;
  Table& table = TheTable();
  std::lock_guard<std::mutex> lock(table.mutex);
  for (const auto& [key, entry] : table.byKey) all.push_back(entry);
  return all;
}

}  // namespace corvane::dos
