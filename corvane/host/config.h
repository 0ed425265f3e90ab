// The host's configuration: where it keeps its files, its assigns, its
// language and pens.
//
// The configuration directory is $CORVANE_CONFIG, else
// $XDG_CONFIG_HOME/corvane, else ~/.config/corvane. An optional file
// "corvane.conf" in it holds lines "assign NAME=DIR" and "language=NAME"
// ('#' starts a comment). Assigns given on the command line win. The
// directory given for T: ($TMPDIR or /tmp unless assigned) is where each
// host makes a private T: of its own.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace corvane {

struct HostConfig {
  std::string configDir;  // host path
  std::string progDir;    // host path of the program directory (PROGDIR:)
  std::string language = "british-english";
  std::map<std::string, std::string> assigns;  // name (no colon) -> host dir
  int32_t normalPen = 1;
  int32_t warningPen = 2;
  int32_t errorPen = 3;
};

// The configuration directory from the environment.
std::string DefaultConfigDir();
// The directory of the running program.
std::string ProgramDir();

// Defaults, then the configuration file, then the overrides ("NAME=DIR").
// Errors in the file are added to errors and the line is skipped.
HostConfig LoadConfig(const std::string& configDir, const std::string& progDir,
                      const std::vector<std::string>& assignOverrides,
                      std::vector<std::string>& errors);

// Splits "NAME=DIR" (a trailing ':' on NAME is allowed); false when malformed.
bool ParseAssign(const std::string& text, std::string& name, std::string& dir);

}  // namespace corvane
