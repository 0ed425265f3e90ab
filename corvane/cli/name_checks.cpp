/*
 * Tells why a name for a file, target or variable cannot be used. A check returns the reason as
 * text to show the user, or nullopt if it has no objection. What make can take is decided by the
 * functions of MakeQuoting.h.
 */
#include "corvane/cli/name_checks.h"

#include <strings.h>

#include "main/compiler/MakeQuoting.h"

namespace corvane::cli {

namespace {

// The directory is matched without regard to case, but only at a path boundary: with "Work:Src",
// "work:src/a.c" gives "a.c", while "Work:Src2/a.c" stays whole.
std::string InsideOrWhole(const std::string& directory, const std::string& path) {
  if (directory.empty() || path.size() <= directory.size() ||
      strncasecmp(path.c_str(), directory.c_str(), directory.size()) != 0) {
    return path;
  }
  const char last = directory.back();
  if (last == ':' || last == '/') return path.substr(directory.size());
  if (path[directory.size()] == '/') return path.substr(directory.size() + 1);
  return path;
}

std::string Holds(char c) {
  return "it holds " + vendral::DescribeCharacter(c);
}

}  // namespace

std::optional<std::string> ControlCharacterIn(const std::string& value) {
  for (char c : value) {
    // Where char is signed, bytes from 0x80 up would be negative and pass for control characters
    // without the cast.
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x20 || code == 0x7f) return Holds(c);
  }
  return std::nullopt;
}

std::optional<std::string> UnnameableFile(const std::string& directory, const std::string& path) {
  if (auto c = vendral::UnwritableInMake(InsideOrWhole(directory, path))) {
    return "make cannot name it: " + Holds(*c);
  }
  return std::nullopt;
}

std::optional<std::string> BadTargetName(const std::string& name) {
  if (name.empty()) return "a target needs a name";
  if (name[0] == '$') {
    if (vendral::IsVariableReferenceName(name)) return std::nullopt;
    return "a name that begins with '$' is made of Makefile variables, such as $(NAME)/prog";
  }
  if (auto c = vendral::UnwritableInMake(name)) return "make cannot name it: " + Holds(*c);
  return std::nullopt;
}

std::optional<std::string> BadVariableName(const std::string& name) {
  // A name is good if making a variable name from it changes nothing.
  if (name.empty() || vendral::VariableNameFrom(name) != name) {
    return "a variable's name is made of letters, digits, '_', '.' and '-'";
  }
  return std::nullopt;
}

std::optional<std::string> ColonInName(const std::string& hostPath) {
  if (hostPath.find(':') == std::string::npos) return std::nullopt;
  return "a ':' in a name cannot be part of an AmigaDOS path";
}

}  // namespace corvane::cli
