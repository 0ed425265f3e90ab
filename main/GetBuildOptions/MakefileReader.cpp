#include "main/GetBuildOptions/MakefileReader.h"

#include <strings.h>

#include <cstring>
#include <vector>

#include "frame/globals.h"
#include "frame/library.h"
#include "frame/node_lists.h"

namespace vendral {

namespace {

constexpr uint32_t kLineSize = 2048;
constexpr uint32_t kPathSize = 2048;
// A Makefile may include itself, directly or through others. A file that
// is being read is not read again inside itself, and nesting stops here.
constexpr size_t kMaxIncludeDepth = 16;
constexpr int kMaxRuleExpansions = 32;

class MakefileReading {
 public:
  MakefileReading(PluginInterface* self, HostApp* app, HostProject* project,
                  VariableList* variables, NodeList* rules)
      : self_(self),
        app_(app),
        project_(project),
        host_(BaseOf(self)->lb_IHost),
        variables_(variables),
        rules_(rules) {}

  int32_t Read(const std::string& fileName) {
    if (fileName.empty() || open_.size() >= kMaxIncludeDepth) return 0;
    std::string fullName = FullName(fileName);
    for (const std::string& reading : open_) {
      if (!fullName.empty() && strcasecmp(reading.c_str(), fullName.c_str()) == 0) return 0;
    }
    DosFile* file = IDOS->Open(fileName, MODE_OLDFILE);
    if (!file) return 0;
    open_.push_back(fullName);
    int32_t count = 0;
    char line[kLineSize];
    while (IDOS->FGets(file, line, sizeof line)) {
      count += rules_ ? RuleLine(line) : DefinitionLine(line);
    }
    IDOS->Close(file);
    open_.pop_back();
    return count;
  }

 private:
  std::string FullName(const std::string& fileName) {
    std::string name;
    if (DosLock* lock = IDOS->Lock(fileName, SHARED_LOCK)) {
      if (!IDOS->NameFromLock(lock, name)) name.clear();
      IDOS->UnLock(lock);
    }
    return name;
  }

  static bool IsIncludeLine(const char* line) { return strncasecmp(line, "include", 7) == 0; }

  // The path of an include line starts after "include" and one separator;
  // the newline stays until the conversion, which stops there.
  int32_t Include(const char* line, bool onlyWithDollar) {
    std::string path = std::strlen(line) >= 8 ? line + 8 : "";
    if (!onlyWithDollar || path.find('$') != std::string::npos) {
      if (auto expanded = ExpandVariables(self_, app_, variables_, path)) path = *expanded;
    }
    PluginInterface* main = project_ && project_->hp_Plugin ? project_->hp_Plugin : self_;
    char amiga[kPathSize];
    main->ToAmigaPath(main, path.c_str(), amiga, sizeof amiga);
    if (!host_->FileExists(amiga)) return 0;
    return Read(amiga);
  }

  // NAME := x, NAME ?= x, NAME += x, NAME = x and a tab before '=' define
  // NAME; NAME=x does not.
  int32_t DefinitionLine(const char* line) {
    if (IsIncludeLine(line)) return Include(line, false);
    if (line[0] == '\0' || line[0] == '#') return 0;
    const char* s = host_->SkipWhite(line, nullptr);
    const char* equals = std::strchr(s, '=');
    if (!equals || equals == s || !std::strchr(":?+ \t", equals[-1])) return 0;
    size_t run = 0;
    while (IsVariableNameChar(s[run])) ++run;
    if (run == 0) return 0;
    const char* value = equals + 1;
    if (*value == ' ') value = host_->SkipWhite(value, nullptr);
    // Measured before the trailing characters go: a bare newline still
    // makes an empty definition.
    if (*value == '\0' || *value == '#') return 0;
    Variable variable{std::string(s, run), value};
    host_->StripTrailing(variable.var_Name);
    host_->StripTrailing(variable.var_Definition);
    variables_->push_back(std::move(variable));
    return 1;
  }

  // "target: prerequisites" with one target gives a rule; recipe lines,
  // assignments and ".PHONY" do not.
  int32_t RuleLine(const char* line) {
    if (IsIncludeLine(line)) return Include(line, true);
    if (line[0] == '\t') return 0;
    const char* colon = std::strchr(line, ':');
    if (!colon || colon[1] == '=') return 0;
    std::string text(line, colon);
    host_->StripTrailing(text);
    for (int pass = 0;; ++pass) {
      size_t dollar = text.find('$');
      if (dollar == std::string::npos || dollar + 1 >= text.size() || text[dollar + 1] != '(') {
        break;
      }
      std::optional<std::string> expanded = ExpandVariables(self_, app_, variables_, text);
      // A name that keeps referring to itself never settles: no rule.
      if (!expanded || pass == kMaxRuleExpansions) return 0;
      text = *expanded;
      host_->StripTrailing(text);
    }
    if (text.empty() || text.find_first_of(" \t") != std::string::npos || text[0] == '#') return 0;
    if (text.size() >= 6 && strncasecmp(text.c_str() + 1, "phony", 5) == 0) return 0;
    AppendText(*rules_, text.substr(0, text.find('#')));
    return 1;
  }

  PluginInterface* self_;
  HostApp* app_;
  HostProject* project_;
  HostServices* host_;
  VariableList* variables_;
  NodeList* rules_;                // none while reading definitions
  std::vector<std::string> open_;  // full names of the files being read
};

}  // namespace

int32_t ReadMakefileVariables(PluginInterface* self, HostApp* app, HostProject* project,
                              const std::string& fileName, VariableList* variables) {
  if (!self || !variables) return 0;
  return MakefileReading(self, app, project, variables, nullptr).Read(fileName);
}

int32_t ReadMakefileRules(PluginInterface* self, HostApp* app, HostProject* project,
                          const std::string& fileName, NodeList* rules, VariableList* variables) {
  if (!self || !rules || !variables) return 0;
  return MakefileReading(self, app, project, variables, rules).Read(fileName);
}

}  // namespace vendral
