// One run of the Makefile generator: what it reads from the project, the
// helpers every section uses, and the text it builds.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "frame/library.h"
#include "main/GetBuildOptions/Variable.h"
#include "main/PluginData/PluginData.h"
#include "main/compiler/DependencyScanner.h"
#include "targets/BuildTarget.h"

namespace vendral {

// The continuation of a long line in the Makefile.
inline constexpr const char* kContinuation = " \\\n\t";
// The rule of '#' that frames the section banners.
inline constexpr size_t kBannerWidth = 67;

class MakefileJob {
 public:
  MakefileJob(PluginInterface* self, HostApp* app, HostProject* project, const PluginData& data);

  PluginInterface* self() const { return self_; }
  LibraryBase* base() const { return base_; }
  HostServices* host() const { return host_; }
  HostApp* app() const { return app_; }
  HostProject* project() const { return project_; }
  const PluginData& data() const { return data_; }
  VariableList& variables() { return variables_; }
  DependencyScan& dependencies() { return dependencies_; }
  std::string& out() { return out_; }
  // A blank and the word.
  void AppendWord(const std::string& word) {
    out_ += ' ';
    out_ += word;
  }

  // Commands hidden behind "@" and announced with "@echo".
  bool Quiet() const { return !(data_.pd_Flags & PDF_SHOWCOMMANDS); }
  bool AmigaCommands() const { return data_.pd_Flags & PDF_AMIGACOMMANDS; }
  // GCC with debug symbols: targets are linked as ".debug" files first.
  bool DebugBuild() const {
    return data_.pd_CompilerType == CT_GCC && (project_->hp_Flags & PRJF_DEBUGSYMS);
  }
  // "rm -f " or "delete ", as the clean rules and the targets remove files.
  const char* RemoveCommand() const { return AmigaCommands() ? "delete " : "rm -f "; }

  // make's form of an AmigaDOS path; none when it does not fit.
  std::optional<std::string> Converted(const std::string& path) const;
  // The same, or the path itself when it does not fit.
  std::string Unix(const std::string& path) const;
  // '"' around a converted target name that holds a blank.
  static const char* Quote(const std::string& converted);
  // The last component of the target's name, "$" names expanded first with
  // the old Makefile's variables (the whole name when that fails): with
  // "_OBJ" after it, the name of the target's object variable.
  const std::string& Stem(const BuildTarget* target);

  // Five lines: a rule, "##", "##" with the bookmark marker and the title,
  // "##", a rule; then mostly an empty line. The marker makes the sections
  // bookmarks when the Makefile is opened in the editor.
  void Banner(const char* title, bool emptyLineAfter = true);

  // The project file a target entry names.
  HostFile* TargetFile(const std::string& entry);

 private:
  PluginInterface* self_;
  LibraryBase* base_;
  HostServices* host_;
  HostApp* app_;
  HostProject* project_;
  const PluginData& data_;
  VariableList variables_;
  DependencyScan dependencies_;
  std::map<const BuildTarget*, std::string> stems_;
  std::string out_;
};

// The object a source compiles to: x.o for x.c, x.cpp, x.c++ and the other
// names whose extension begins with ".c". A source whose extension does not
// (x.s, x.i, x.ii, x.C, x.CPP) keeps its whole name with ".o" after it, so
// that no rule makes a source and clean never removes one.
std::string MakefileObjectPath(const std::string& sourcePath);

// make's ".c.o" rule builds the object: the source ends in ".c" and the
// object is its name with ".o" instead.
bool SuffixRuleBuilds(const std::string& sourcePath, const std::string& objectPath);

}  // namespace vendral
