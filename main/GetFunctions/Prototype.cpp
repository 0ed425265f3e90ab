#include "main/GetFunctions/Prototype.h"

#include "host/host_services.h"

namespace vendral {

namespace {

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

void RemoveComments(std::string& text) {
  size_t i = 0;
  while (i + 1 < text.size()) {
    if (text[i] == '/' && text[i + 1] == '*') {
      size_t close = text.find("*/", i + 2);
      text.erase(i, close == std::string::npos ? std::string::npos : close + 2 - i);
    } else if (text[i] == '/' && text[i + 1] == '/') {
      size_t newline = text.find('\n', i + 2);
      text.erase(i, newline == std::string::npos ? std::string::npos : newline - i);
    } else if (text[i] == '*' && text[i + 1] == '/') {
      // The declaration began inside a comment: its end is no part of it.
      size_t stars = i;
      while (stars > 0 && text[stars - 1] == '*') --stars;
      text.erase(stars, i + 2 - stars);
      i = stars;
    } else {
      ++i;
    }
  }
}

}  // namespace

void CleanPrototype(HostServices* host, std::string& text) {
  size_t open = text.find('(');
  if (open != std::string::npos) {
    const char* close = host->FindMatchingBracket(text.c_str(), text.c_str() + open, nullptr);
    if (close) text.resize(static_cast<size_t>(close - text.c_str()) + 1);
  }
  size_t letter = 0;
  while (letter < text.size() && !IsLetter(text[letter])) ++letter;
  text.erase(0, letter);
  RemoveComments(text);
  CollapseSpaces(text);
}

size_t CollapseSpaces(std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\n' || c == '\t') c = ' ';
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  text = std::move(out);
  return text.size();
}

}  // namespace vendral
