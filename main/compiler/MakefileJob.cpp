#include "main/compiler/MakefileJob.h"

#include <strings.h>

#include <cstdio>

#include "frame/globals.h"
#include "main/compiler/MakeQuoting.h"
#include "main/compiler/MakefileTexts.h"
#include "output/path_conversion.h"
#include "targets/object_path.h"
#include "targets/targets.h"

namespace vendral {

namespace {

constexpr uint32_t kPathSize = 2048;

std::string Formatted(const char* format, const std::string& a, const std::string& b) {
  char text[kPathSize];
  std::snprintf(text, sizeof text, format, a.c_str(), b.c_str());
  return text;
}

}  // namespace

MakefileJob::MakefileJob(PluginInterface* self, HostApp* app, HostProject* project,
                         const PluginData& data)
    : self_(self),
      base_(BaseOf(self)),
      host_(BaseOf(self)->lb_IHost),
      app_(app),
      project_(project),
      data_(data),
      dependencies_(self, app, project) {}

std::optional<std::string> MakefileJob::Converted(const std::string& path) const {
  char converted[kPathSize];
  if (!ToUnixPath(self_, path.c_str(), converted, sizeof converted)) return std::nullopt;
  return std::string(converted);
}

std::string MakefileJob::MakePath(const std::string& path) {
  std::string made = Converted(path).value_or(path);
  if (IsPlainWord(made)) return made;
  const std::string& dir = project_->hp_Directory;
  if (dir.empty() || path.size() <= dir.size() ||
      strncasecmp(path.c_str(), dir.c_str(), dir.size()) != 0) {
    return made;
  }
  size_t start = dir.size();
  if (dir.back() != ':' && dir.back() != '/') {
    if (path[start] != '/') return made;
    ++start;
  }
  return Converted(path.substr(start)).value_or(made);
}

std::string MakefileJob::Writable(const std::string& shown, std::string path) {
  if (auto c = UnwritableInMake(path)) {
    Refuse(
        Formatted(GetString(base_, msg::kUnnameable), VisibleName(shown), DescribeCharacter(*c)));
  }
  return path;
}

std::string MakefileJob::Word(const std::string& path) {
  return MakeWord(Writable(path, MakePath(path)));
}

std::string MakefileJob::Recipe(const std::string& path) {
  return RecipeWord(Writable(path, MakePath(path)));
}

std::string MakefileJob::NameWord(const std::string& name) {
  return MakeWord(Writable(name, name));
}

const std::string& MakefileJob::Stem(const BuildTarget* target) {
  auto found = stems_.find(target);
  if (found != stems_.end()) return found->second;
  std::string stem = target->bt_Name;
  if (!stem.empty() && stem[0] == '$') {
    if (auto expanded = ExpandVariables(self_, app_, &variables_, stem)) {
      stem = expanded->substr(IDOS->FilePart(*expanded));
    }
  } else {
    stem = stem.substr(IDOS->FilePart(stem));
  }
  return stems_.emplace(target, std::move(stem)).first->second;
}

// Every target's variable is named at once, in list order, so that a name
// is never taken twice ("a b" and "a_b", or bin/prog and lib/prog).
void MakefileJob::NameVariables() {
  std::set<std::string> taken;
  for (const BuildTarget* target : project_->hp_Targets) {
    const std::string& stem = Stem(target);
    // A "$" name that could not be expanded stays as it is: make works
    // the variable's name out from the same references.
    const bool unexpanded = stem == target->bt_Name && IsVariableReferenceName(stem);
    std::string base = unexpanded ? stem : VariableNameFrom(stem);
    std::string name = base + "_OBJ";
    for (int n = 2; !taken.insert(name).second; ++n) {
      name = base + "_" + std::to_string(n) + "_OBJ";
    }
    objectVariables_[target] = name;
  }
}

const std::string& MakefileJob::ObjectVariable(const BuildTarget* target) {
  if (objectVariables_.empty()) NameVariables();
  auto found = objectVariables_.find(target);
  if (found == objectVariables_.end()) {
    found = objectVariables_.emplace(target, VariableNameFrom(Stem(target)) + "_OBJ").first;
  }
  return found->second;
}

std::string MakefileJob::TargetWord(const BuildTarget* target) {
  const std::string& name = target->bt_Name;
  if (!name.empty() && name[0] == '$') {
    if (!IsVariableReferenceName(name)) {
      const char c = UnwritableInMake(name).value_or(name[0]);
      Refuse(
          Formatted(GetString(base_, msg::kUnnameable), VisibleName(name), DescribeCharacter(c)));
    }
    return name;
  }
  return Word(name);
}

std::string MakefileJob::TargetRecipe(const BuildTarget* target, const char* suffix) {
  const std::string& name = target->bt_Name;
  if (!name.empty() && name[0] == '$') return name + suffix;
  return RecipeWord(Writable(name, MakePath(name) + suffix));
}

std::string MakefileJob::TargetShown(const BuildTarget* target) {
  const std::string& name = target->bt_Name;
  if (!name.empty() && name[0] == '$') return name;
  return MakePath(name);
}

std::string MakefileJob::Echo(const std::string& message, bool expand) {
  if (expand) return "@echo \"" + Verbatim(message) + "\"";
  return "@echo " + EchoArgument(Verbatim(message));
}

const std::vector<std::string>& MakefileJob::TargetObjects(const BuildTarget* target) {
  auto found = objects_.find(target);
  if (found != objects_.end()) return found->second;
  std::vector<std::string> paths;
  for (const ListNode& entry : target->bt_Objects) {
    const HostFile* file = TargetFile(entry.Text());
    if (!file || (file->hf_Flags & HFF_NOMAKE)) continue;
    // The source first: a refusal names the file the user knows.
    Writable(file->hf_Path, MakePath(file->hf_Path));
    const std::string object = MakefileObjectPath(file->hf_Path);
    paths.push_back(Writable(object, MakePath(object)));
  }
  return objects_.emplace(target, std::move(paths)).first->second;
}

std::string MakefileJob::ObjectsInRecipe(const BuildTarget* target) {
  const std::vector<std::string>& objects = TargetObjects(target);
  bool plain = true;
  for (const std::string& object : objects) plain = plain && IsPlainWord(object);
  if (plain) return "$(" + ObjectVariable(target) + ")";
  std::string words;
  for (const std::string& object : objects) {
    if (!words.empty()) words += ' ';
    words += RecipeWord(object);
  }
  return words;
}

void MakefileJob::Banner(const char* title, bool emptyLineAfter) {
  const std::string rule(kBannerWidth, '#');
  out_ += rule + "\n##\n##" + data_.pd_BookmarkId + "  " + title + "\n##\n" + rule + "\n";
  if (emptyLineAfter) out_ += "\n";
}

HostFile* MakefileJob::TargetFile(const std::string& entry) {
  return dependencies_.projectFiles().Find(entry);
}

const std::string& MakefileJob::Verbatim(const std::string& text) {
  for (char c : text) {
    if (c == '\n' || c == '\r') {
      Refuse(Formatted(GetString(base_, msg::kLineBreak), DescribeCharacter(c), VisibleName(text)));
      break;
    }
  }
  return text;
}

void MakefileJob::Refuse(const std::string& why) {
  if (refusal_.empty()) refusal_ = why;
}

std::string MakefileObjectPath(const std::string& sourcePath) {
  if (auto object = ObjectPath(sourcePath)) return *object;
  return sourcePath + ".o";
}

bool SuffixRuleBuilds(const std::string& sourcePath, const std::string& objectPath) {
  const size_t size = sourcePath.size();
  return size > 2 && sourcePath.compare(size - 2, 2, ".c") == 0 &&
         objectPath == sourcePath.substr(0, size - 2) + ".o";
}

}  // namespace vendral
