#include "main/compiler/DependencyScanner.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <unordered_set>

#include "frame/globals.h"
#include "frame/library.h"
#include "output/path_conversion.h"

namespace vendral {

namespace {

constexpr uint32_t kLineSize = 1024;
constexpr uint32_t kPathSize = 2048;
// The settings offer depths up to 10; a larger one from a hand-edited
// project file is taken as this.
constexpr int32_t kMaxScanDepth = 64;

const char* SkipControl(const char* p) {
  while (*p && static_cast<unsigned char>(*p) < 33) ++p;
  return p;
}

// The name an "#include" line names, or none for another line.
std::optional<std::string> IncludedName(const char* line) {
  const char* p = SkipControl(line);
  if (strncasecmp(p, "#include", 8) != 0) return std::nullopt;
  p = SkipControl(p + 8);
  if (*p) ++p;  // the '"' or '<'
  const char* end = std::strchr(p, '"');
  if (!end) end = std::strchr(p, '>');
  if (!end) end = p + std::strlen(p);
  return std::string(p, end);
}

std::string Folded(const std::string& text) {
  std::string folded = text;
  for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

std::string Key(const std::string& a, const std::string& b) {
  std::string key = a;
  key += '\0';
  key += b;
  return key;
}

}  // namespace

DosLock* LocateDependency(PluginInterface* /*self*/, HostProject* project,
                          const std::string& includingPath, std::string& name,
                          const MayExistFn& mayExist) {
  auto may = [&](const std::string& dir) { return !mayExist || mayExist(dir, name); };
  if (may("")) {
    if (DosLock* lock = IDOS->Lock(name, SHARED_LOCK)) return lock;
  }
  // Next to the including file: the name tried from its directory, which
  // is what the directory joined with the name names.
  const std::string dir = includingPath.substr(0, IDOS->PathPart(includingPath));
  if (!dir.empty() && may(dir)) {
    std::string joined = dir;
    if (IDOS->AddPart(joined, name, kPathSize)) {
      if (DosLock* lock = IDOS->Lock(joined, SHARED_LOCK)) {
        name = joined;
        return lock;
      }
    }
  }
  if (!project) return nullptr;
  for (const ListNode& path : project->hp_IncludePaths) {
    std::string joined = path.Text();
    if (!may(joined) || !IDOS->AddPart(joined, name, kPathSize)) continue;
    if (DosLock* lock = IDOS->Lock(joined, SHARED_LOCK)) {
      name = joined;
      return lock;
    }
  }
  return nullptr;
}

uint32_t RemoveDuplicateDependencies(PluginInterface* /*self*/, HostApp* /*app*/,
                                     DependencyList* list) {
  if (!list) return 0;
  std::unordered_set<std::string> seen;
  for (auto it = list->begin(); it != list->end();) {
    if (seen.insert(it->dn_Name).second) {
      ++it;
    } else {
      it = list->erase(it);
    }
  }
  return static_cast<uint32_t>(list->size());
}

DependencyScan::DependencyScan(PluginInterface* self, HostApp* app, HostProject* project)
    : self_(self),
      app_(app),
      project_(project),
      projectFiles_(self ? BaseOf(self)->lb_IHost : nullptr, project) {}

const std::vector<std::string>& DependencyScan::IncludedNames(const std::string& path) {
  auto found = included_.find(path);
  if (found != included_.end()) return found->second;
  std::vector<std::string> names;
  if (DosFile* file = IDOS->Open(path, MODE_OLDFILE)) {
    char line[kLineSize];
    char amiga[kPathSize];
    while (IDOS->FGets(file, line, sizeof line)) {
      if (auto name = IncludedName(line)) {
        ToAmigaPath(self_, name->c_str(), amiga, sizeof amiga);
        names.emplace_back(amiga);
      }
    }
    IDOS->Close(file);
  }
  return included_.emplace(path, std::move(names)).first->second;
}

const DependencyScan::Located& DependencyScan::Locate(const std::string& includingPath,
                                                      const std::string& name) {
  const std::string dir = includingPath.substr(0, IDOS->PathPart(includingPath));
  // A name that can be neither in the current directory nor beside the
  // including file is found along the include paths alone: one look-up
  // serves every directory it is included from.
  const bool beside = MayExist("", name) || (!dir.empty() && MayExist(dir, name));
  const std::string key = Key(beside ? dir : std::string(1, '\0'), name);
  auto found = located_.find(key);
  if (found != located_.end()) return found->second;
  Located located;
  std::string as = name;
  auto mayExist = [this](const std::string& dir, const std::string& name) {
    return MayExist(dir, name);
  };
  if (DosLock* lock = LocateDependency(self_, project_, includingPath, as, mayExist)) {
    std::string full;
    if (IDOS->NameFromLock(lock, full) && projectFiles_.Find(full)) {
      located.usable = true;
      located.name = as;
    }
    IDOS->UnLock(lock);
  }
  return located_.emplace(key, std::move(located)).first->second;
}

// Most names tried are not there: sources in many directories include
// headers found along an include path. A plain name missing from the
// directory's listing needs no look-up on disk; names are compared without
// regard to case, as AmigaDOS compares them.
bool DependencyScan::MayExist(const std::string& dir, const std::string& name) {
  if (name.empty() || name == "." || name == ".." ||
      name.find_first_of("/:") != std::string::npos) {
    return true;
  }
  auto found = listings_.find(dir);
  if (found == listings_.end()) {
    std::optional<std::unordered_set<std::string>> names;
    if (DosLock* lock = IDOS->Lock(dir, SHARED_LOCK)) {
      std::vector<ExamineData> entries;
      if (IDOS->ExamineDir(lock, entries)) {
        names.emplace();
        for (const ExamineData& entry : entries) names->insert(Folded(entry.ed_Name));
      }
      IDOS->UnLock(lock);
    }
    found = listings_.emplace(dir, std::move(names)).first;
  }
  return !found->second || found->second->count(Folded(name)) != 0;
}

// The walk reads a file while fewer than the maximum depth are open: with
// remaining levels left, path's own includes are met in order, each
// followed by what it includes. Only the first meeting of a name matters
// once duplicates go, so each piece is kept without its repeats.
const std::vector<std::string>& DependencyScan::Sequence(const std::string& path,
                                                         int32_t remaining) {
  static const std::vector<std::string> kNone;
  if (remaining <= 0) return kNone;
  const std::string key = Key(path, std::to_string(remaining));
  auto found = sequences_.find(key);
  if (found != sequences_.end()) return found->second;
  std::vector<std::string> names;
  std::unordered_set<std::string> seen;
  auto add = [&](const std::string& name) {
    if (seen.insert(name).second) names.push_back(name);
  };
  for (const std::string& included : IncludedNames(path)) {
    const Located& located = Locate(path, included);
    if (!located.usable) continue;
    const std::string header = located.name;
    add(header);
    for (const std::string& below : Sequence(header, remaining - 1)) add(below);
  }
  return sequences_.emplace(key, std::move(names)).first->second;
}

void DependencyScan::ScanIncludes(DependencyList* list, const std::string& path, int32_t maxDepth) {
  if (!list || maxDepth <= 0) return;
  for (const std::string& name : Sequence(path, std::min(maxDepth, kMaxScanDepth))) {
    list->push_back(DepNode{name});
  }
}

const std::optional<std::string>& DependencyScan::ProjectDirectoryName() {
  if (!directoryKnown_) {
    directoryKnown_ = true;
    if (DosLock* lock = IDOS->Lock(project_->hp_Directory, SHARED_LOCK)) {
      std::string name;
      if (IDOS->NameFromLock(lock, name)) directoryName_ = name;
      IDOS->UnLock(lock);
    }
  }
  return directoryName_;
}

void DependencyScan::WriteDependencies(const DependencyList& list, std::string& out,
                                       const std::function<std::string(const std::string&)>& word) {
  if (list.empty()) return;
  const std::optional<std::string>& directory = ProjectDirectoryName();
  if (!directory) return;
  const std::string& dir = *directory;
  const bool dirEndsPath = !dir.empty() && (dir.back() == ':' || dir.back() == '/');
  int count = 1;  // the source is on the line already
  for (const DepNode& entry : list) {
    std::string name = entry.dn_Name;
    if (name.size() >= dir.size() && strncasecmp(name.c_str(), dir.c_str(), dir.size()) == 0) {
      if (dirEndsPath) {
        name.erase(0, dir.size());
      } else if (name.size() > dir.size() && name[dir.size()] == '/') {
        name.erase(0, dir.size() + 1);
      }
    }
    out += ' ';
    out += word(name);
    if (++count == 3) {
      out += " \\\n\t";
      count = 0;
    }
  }
}

}  // namespace vendral
