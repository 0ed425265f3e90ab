// AmigaDOS command lines: words, quoting with '*' escapes, redirections.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::process {

struct CommandWord {
  std::string text;
  // Quoted words are never keywords ("NOLINE" in quotes is printed by echo).
  bool quoted = false;
};

struct CommandLine {
  std::vector<CommandWord> words;     // the command and its arguments
  std::optional<std::string> input;   // <file
  std::optional<std::string> output;  // >file or >>file
  bool append = false;                // >>
  std::string error;                  // why the line cannot run; empty when it can

  bool Empty() const { return words.empty() && !input && !output && error.empty(); }
};

// Words are separated by blanks and tabs. A word that starts with '"' runs
// to the closing quote, with *" *N *E ** standing for quote, newline, escape
// and star. An unquoted word starting with >, >> or < redirects (the file
// name may follow after blanks). An unquoted word starting with ';' begins a
// comment; a ';' inside a word is kept, so "-DX=a;b" passes unchanged.
CommandLine ParseCommandLine(std::string_view line);

// Command names, keywords and device names ignore case (ASCII letters).
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace corvane::process
