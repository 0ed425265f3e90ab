// One run of the Makefile generator: what it reads from the project, the
// helpers every section uses, and the text it builds.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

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
  // The path as make and the shell are given it: make's form, or the path
  // itself when that does not fit. A path inside the project directory
  // that would need escapes is given relative to it (make runs there), so
  // a blank in the directory's name does not reach the Makefile.
  std::string MakePath(const std::string& path);
  // A path as one word of a target or prerequisite list, and as one
  // argument in a recipe. A path make cannot name is refused.
  std::string Word(const std::string& path);
  std::string Recipe(const std::string& path);
  // A name that is no path (a phony rule's) as one word of a rule line.
  std::string NameWord(const std::string& name);

  // The last component of the target's name, "$" names expanded first with
  // the old Makefile's variables (the whole name when that fails).
  const std::string& Stem(const BuildTarget* target);
  // The target's object variable: the stem as a make variable name with
  // "_OBJ" after it, made unique among the project's targets.
  const std::string& ObjectVariable(const BuildTarget* target);
  // The target's own name in a target or prerequisite list, and in a
  // recipe (with suffix, such as ".debug", after the name); "$" names stay
  // as they are, for make to expand.
  std::string TargetWord(const BuildTarget* target);
  std::string TargetRecipe(const BuildTarget* target, const char* suffix = "");
  // The name an announcement shows.
  std::string TargetShown(const BuildTarget* target);
  // "@echo" and the message, made safe for the shell; a message with a
  // "$" target name in it is left for make to expand.
  std::string Echo(const std::string& message, bool expand = false);

  // The object paths of a target's entries, in make's form, as the Objects
  // section lists them.
  const std::vector<std::string>& TargetObjects(const BuildTarget* target);
  // The objects in a recipe: the object variable when every path is the
  // same to make and the shell, otherwise the paths one by one.
  std::string ObjectsInRecipe(const BuildTarget* target);

  // Five lines: a rule, "##", "##" with the bookmark marker and the title,
  // "##", a rule; then mostly an empty line. The marker makes the sections
  // bookmarks when the Makefile is opened in the editor.
  void Banner(const char* title, bool emptyLineAfter = true);

  // The project file a target entry names.
  HostFile* TargetFile(const std::string& entry);

  // Text written as it stands (switches, commands, variables): a line
  // break in it would start a Makefile line of its own, so it is refused.
  const std::string& Verbatim(const std::string& text);
  // Why the Makefile must not be written; empty when it may.
  const std::string& Refusal() const { return refusal_; }
  void Refuse(const std::string& why);

 private:
  std::string Writable(const std::string& shown, std::string path);
  void NameVariables();

  PluginInterface* self_;
  LibraryBase* base_;
  HostServices* host_;
  HostApp* app_;
  HostProject* project_;
  const PluginData& data_;
  VariableList variables_;
  DependencyScan dependencies_;
  std::map<const BuildTarget*, std::string> stems_;
  std::map<const BuildTarget*, std::string> objectVariables_;
  std::map<const BuildTarget*, std::vector<std::string>> objects_;
  std::string refusal_;
  std::string out_;
};

// The object a source compiles to: x.o for x.c, x.cpp, x.c++ and the other
// names whose extension (from the last dot) begins with ".c". A source
// whose extension does not (x.s, x.i, x.ii, x.C, x.CPP) keeps its whole
// name with ".o" after it, so that no rule makes a source and clean never
// removes one.
std::string MakefileObjectPath(const std::string& sourcePath);

// make's ".c.o" rule builds the object: the source ends in ".c" and the
// object is its name with ".o" instead.
bool SuffixRuleBuilds(const std::string& sourcePath, const std::string& objectPath);

}  // namespace vendral
