// The project headers a source includes, directly or through other
// headers, for the prerequisites of its rule in the Makefile. Headers are
// located the way the compiler finds them; those outside the project
// (system headers) are left out.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "frame/plugin_interface.h"
#include "host/dos.h"
#include "targets/ProjectFileIndex.h"

// One dependency: the header's name as it was located.
struct DepNode {
  std::string dn_Name;
};

using DependencyList = std::list<DepNode>;

namespace vendral {

// Whether name may be found in dir ("" for the current directory); a
// look-up is only tried where it may.
using MayExistFn = std::function<bool(const std::string& dir, const std::string& name)>;

// Locates name, included by the file at includingPath: as it is (from the
// current directory), next to the including file, then along the project's
// include paths. A lock on the file, or none; name becomes the name by which
// it was found.
DosLock* LocateDependency(PluginInterface* self, HostProject* project,
                          const std::string& includingPath, std::string& name,
                          const MayExistFn& mayExist = {});

// Removes every entry whose name equals an earlier one (case counts);
// answers the number left.
uint32_t RemoveDuplicateDependencies(PluginInterface* self, HostApp* app, DependencyList* list);

// The include scan of one Makefile generation. Within it every file is read
// once and every name located once; what a file contributes at a given
// remaining depth is worked out once. The scan keeps its own depth, so
// generators may run side by side.
class DependencyScan {
 public:
  DependencyScan(PluginInterface* self, HostApp* app, HostProject* project);

  // Appends the project headers path includes, to maxDepth levels of files
  // (1: path alone is read), in the order a depth-first walk meets them,
  // each once.
  void ScanIncludes(DependencyList* list, const std::string& path, int32_t maxDepth);

  // The entries, relative to the project directory, for the rule line
  // that already holds the source; long lines are continued after the
  // second entry and then after every third. word gives an entry's
  // AmigaDOS name as the Makefile writes it.
  void WriteDependencies(const DependencyList& list, std::string& out,
                         const std::function<std::string(const std::string&)>& word);

  const ProjectFileIndex& projectFiles() const { return projectFiles_; }

 private:
  struct Located {
    bool usable = false;  // found, and a file of the project
    std::string name;     // as it was found
  };

  const std::vector<std::string>& IncludedNames(const std::string& path);
  const Located& Locate(const std::string& includingPath, const std::string& name);
  bool MayExist(const std::string& dir, const std::string& name);
  const std::vector<std::string>& Sequence(const std::string& path, int32_t remaining);
  const std::optional<std::string>& ProjectDirectoryName();

  PluginInterface* self_;
  HostApp* app_;
  HostProject* project_;
  ProjectFileIndex projectFiles_;
  // Names each file includes, converted to AmigaDOS form; none for a file
  // that does not open.
  std::unordered_map<std::string, std::vector<std::string>> included_;
  // By the including file's directory part and the name.
  std::unordered_map<std::string, Located> located_;
  // The names in a directory, case folded; none when it cannot be listed.
  std::unordered_map<std::string, std::optional<std::unordered_set<std::string>>> listings_;
  // By file and remaining depth: the names the walk below it meets, each once.
  std::unordered_map<std::string, std::vector<std::string>> sequences_;
  bool directoryKnown_ = false;
  std::optional<std::string> directoryName_;
};

}  // namespace vendral
