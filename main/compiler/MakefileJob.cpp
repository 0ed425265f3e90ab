#include "main/compiler/MakefileJob.h"

#include "frame/globals.h"
#include "output/path_conversion.h"
#include "targets/object_path.h"
#include "targets/targets.h"

namespace vendral {

namespace {

constexpr uint32_t kPathSize = 2048;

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

std::string MakefileJob::Unix(const std::string& path) const {
  return Converted(path).value_or(path);
}

const char* MakefileJob::Quote(const std::string& converted) {
  return converted.find(' ') != std::string::npos ? "\"" : "";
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

void MakefileJob::Banner(const char* title, bool emptyLineAfter) {
  const std::string rule(kBannerWidth, '#');
  out_ += rule + "\n##\n##" + data_.pd_BookmarkId + "  " + title + "\n##\n" + rule + "\n";
  if (emptyLineAfter) out_ += "\n";
}

HostFile* MakefileJob::TargetFile(const std::string& entry) {
  return dependencies_.projectFiles().Find(entry);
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
