/*
 * Builds the host's configuration in layers: LoadConfig fills in the built-in assigns, reads
 * corvane.conf line by line, then applies the overrides, and a later layer replaces an assign of
 * the same name. ParseAssign does the splitting for both the file and the overrides. A bad line or
 * override adds to errors but does not stop the load.
 */
#include "corvane/host/config.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace corvane {

namespace fs = std::filesystem;

namespace {

std::string Trim(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return "";
  size_t end = text.find_last_not_of(" \t\r");
  return text.substr(begin, end - begin + 1);
}

std::string TempDir() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp && *tmp ? tmp : "/tmp";
}

// config.progDir and config.configDir must be set before the call, since several of these paths
// are built from them.
void SetDefaults(HostConfig& config) {
  const std::string& progDir = config.progDir;
  config.assigns = {
      {"PROGDIR", progDir},
      {"T", TempDir()},
      {"ENV", config.configDir + "/env"},
      {"ENVARC", config.configDir + "/envarc"},
      {"LOCALE", progDir + "/locale"},
      {"tbimages", progDir + "/images/tbimages"},
      {"SDK", config.configDir + "/SDK"},
      // "gcc:bin/gcc" is the machine's own compiler.
      {"gcc", "/usr"},
      {"vbcc", "/opt/vbcc"},
  };
}

}  // namespace

std::string DefaultConfigDir() {
  // A variable that is set but empty counts as unset, here and for the two below.
  if (const char* dir = std::getenv("CORVANE_CONFIG"); dir && *dir) return dir;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
    return std::string(xdg) + "/corvane";
  }
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.config/corvane";
}

std::string ProgramDir() {
  std::error_code error;
  // On Linux this link names the running binary; where it cannot be read, the current directory
  // stands in.
  fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error) return fs::current_path(error).string();
  return exe.parent_path().string();
}

bool ParseAssign(const std::string& text, std::string& name, std::string& dir) {
  size_t equals = text.find('=');
  if (equals == std::string::npos) return false;
  // Both outputs are overwritten even when the result is false. The split is at the first '=', so
  // dir may contain more of them.
  name = Trim(text.substr(0, equals));
  dir = Trim(text.substr(equals + 1));
  // One colon is dropped: "gcc:" becomes "gcc", while "a::" becomes "a:" and is refused below.
  if (!name.empty() && name.back() == ':') name.pop_back();
  if (name.empty() || dir.empty()) return false;
  if (name.find_first_of(":/") != std::string::npos) return false;
  return true;
}

HostConfig LoadConfig(const std::string& configDir, const std::string& progDir,
                      const std::vector<std::string>& assignOverrides,
                      std::vector<std::string>& errors) {
  HostConfig config;
  config.configDir = configDir;
  config.progDir = progDir;
  SetDefaults(config);

  std::string file = configDir + "/corvane.conf";
  std::ifstream in(file);
  std::string line;
  for (int number = 1; in && std::getline(in, line); ++number) {
    line = Trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    std::string name, dir;
    // A malformed assign line fails here and falls through to the error branch.
    if (line.rfind("assign ", 0) == 0 && ParseAssign(line.substr(7), name, dir)) {
      config.assigns[name] = dir;
    } else if (line.rfind("language=", 0) == 0) {
      config.language = Trim(line.substr(9));
    } else {
      errors.push_back(file + ":" + std::to_string(number) + ": not understood: " + line);
    }
  }
  for (const std::string& text : assignOverrides) {
    std::string name, dir;
    if (ParseAssign(text, name, dir)) {
      config.assigns[name] = dir;
    } else {
      errors.push_back("bad assign \"" + text + "\" (expected NAME=DIR)");
    }
  }
  return config;
}

}  // namespace corvane
