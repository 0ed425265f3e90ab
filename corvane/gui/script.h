// The script a headless run of the plug-in's windows follows: one step a
// line, words separated by blanks, texts in double quotes ("\"" and "\\"
// inside, "\n" a newline), "#" starting a comment line. docs/gui-scripts.md
// describes every step.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace corvane::gui {

struct ScriptStep {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;
};

struct Script {
  std::vector<ScriptStep> steps;
  std::string error;  // why it could not be read; empty when it was
};

// Splits one line into words; none (with the reason) for an unclosed quote.
std::optional<std::vector<std::string>> ScriptWords(const std::string& line, std::string& error);
Script ParseScript(const std::string& text);
// The script in a file, or standard input for "-".
Script ReadScript(const std::string& path);

// A text as a script writes it: quoted, with its quotes and backslashes escaped.
std::string Quoted(const std::string& text);

}  // namespace corvane::gui
