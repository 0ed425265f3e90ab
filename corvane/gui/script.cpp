/*
 * Reads a step script into a list of verbs with arguments, and writes texts back in the same
 * quoting. ReadScript fetches the whole text, ParseScript takes it line by line, and ScriptWords
 * splits each line that is neither blank nor a comment. The first error ends the reading, and its
 * reason travels in the Script itself.
 */
#include "corvane/gui/script.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace corvane::gui {

std::optional<std::vector<std::string>> ScriptWords(const std::string& line, std::string& error) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    std::string word;
    // A quote opens a text only at the start of a word; inside a bare word it is an ordinary
    // character. A quoted word may be empty.
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\' && i < line.size()) {
          char next = line[i++];
          // Any other escaped character stands for itself, which covers the quote and the
          // backslash.
          word += next == 'n' ? '\n' : next == 't' ? '\t' : next;
          continue;
        }
        word += c;
      }
      if (!closed) {
        error = "a text is not closed with \"";
        return std::nullopt;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        word += line[i++];
      }
    }
    words.push_back(word);
  }
  return words;
}

Script ParseScript(const std::string& text) {
  Script script;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    size_t first = line.find_first_not_of(" \t\r");
    // Skipped lines still count, so errors give the line as an editor shows it. A line that passes
    // has at least one word, which front() below relies on.
    if (first == std::string::npos || line[first] == '#') continue;
    std::string error;
    std::optional<std::vector<std::string>> words = ScriptWords(line, error);
    if (!words) {
      script.error = "line " + std::to_string(number) + ": " + error;
      // A script with an error keeps no steps, so none of it runs.
      script.steps.clear();
      return script;
    }
    ScriptStep step;
    step.line = number;
    step.verb = words->front();
    step.args.assign(words->begin() + 1, words->end());
    script.steps.push_back(std::move(step));
  }
  return script;
}

Script ReadScript(const std::string& path) {
  std::string text;
  if (path == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
      Script script;
      script.error = "cannot read " + path;
      return script;
    }
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  return ParseScript(text);
}

std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (c == '\n') {
      quoted += "\\n";
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

}  // namespace corvane::gui
