// Which program a command word names.
#pragma once

#include <optional>
#include <string>

namespace corvane::process {

struct ProgramLocation {
  std::string path;   // what is executed
  std::string argv0;  // what the program is told its name is
};

// A word with ':' or '/' is an AmigaDOS path; when nothing executable is
// there, its file part is looked up on $PATH, so "SDK:c/make" still runs
// make when the assign holds no real tools. A plain word is looked up in
// the C: assign, then on $PATH. None when nothing is found.
std::optional<ProgramLocation> FindProgram(const std::string& word);

}  // namespace corvane::process
