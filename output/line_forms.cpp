#include "output/line_forms.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace vendral {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The name of a program without its directory (Unix or AmigaDOS form).
std::string_view ProgramName(std::string_view path) {
  const size_t slash = path.find_last_of("/:");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The first word of a line when it is a program's name followed by ": ",
// as tools start their own messages; empty otherwise.
std::string_view MessagePrefix(std::string_view line) {
  const size_t colon = line.find(": ");
  if (colon == std::string_view::npos || colon == 0) return {};
  const std::string_view word = line.substr(0, colon);
  if (word.find_first_of(" \t") != std::string_view::npos) return {};
  return word;
}

bool IsLinkerName(std::string_view name) {
  return name == "ld" || name == "collect2" || StartsWith(name, "ld.") || EndsWith(name, "-ld") ||
         EndsWith(name, "-ld.bfd") || EndsWith(name, "-ld.gold");
}

// Case ignored: AmigaDOS names are.
bool IsMakeName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower == "make" || lower == "gmake" || EndsWith(lower, "-make");
}

// "file:12: *** ...": make's complaint about a line of a Makefile. The
// place of ":12" in the line, or npos.
size_t MakefilePlaceFailure(std::string_view line) {
  const size_t stars = line.find(": *** ");
  if (stars == std::string_view::npos) return std::string_view::npos;
  size_t digits = stars;
  while (digits > 0 && IsDigit(line[digits - 1])) --digits;
  if (digits == stars || digits < 2 || line[digits - 1] != ':') return std::string_view::npos;
  return digits - 1;
}

constexpr std::string_view kKinds[] = {
    "error:", "fatal error:",          "warning:",
    "note:",  "sorry, unimplemented:", "internal compiler error:"};
constexpr DiagnosticKind kKindValues[] = {DiagnosticKind::kError,   DiagnosticKind::kError,
                                          DiagnosticKind::kWarning, DiagnosticKind::kNote,
                                          DiagnosticKind::kError,   DiagnosticKind::kError};

constexpr std::string_view kContextPhrases[] = {": In function ",
                                                ": In member function ",
                                                ": In static member function ",
                                                ": In constructor ",
                                                ": In copy constructor ",
                                                ": In destructor ",
                                                ": In lambda function",
                                                ": In instantiation of ",
                                                ": In substitution of ",
                                                ": At top level:",
                                                ": At global scope:",
                                                ":   required from ",
                                                ":   required by ",
                                                ":   in 'constexpr' expansion of ",
                                                ": in function `",
                                                ": in function '"};

constexpr std::string_view kCommandNames[] = {"gcc",     "g++",   "cc", "c++",   "clang",
                                              "clang++", "cpp",   "as", "ld",    "ar",
                                              "ranlib",  "strip", "vc", "vlink", "vasm"};

}  // namespace

bool IsSourceEcho(const char* line) {
  if (!line) return false;
  const char* p = line;
  while (*p == ' ') ++p;
  if (IsDigit(*p)) {
    while (IsDigit(*p)) ++p;
    return p[0] == ' ' && p[1] == '|' && (p[2] == ' ' || p[2] == '\0');
  }
  if (std::strncmp(p, "+++ |", 5) == 0) return true;  // a line gcc suggests to insert
  return p > line && p[0] == '|' && (p[1] == ' ' || p[1] == '\0');
}

bool IsContinuation(const char* line) {
  return line && (line[0] == ' ' || IsSourceEcho(line));
}

DiagnosticKind KindOf(const char* line) {
  if (!line) return DiagnosticKind::kNone;
  const std::string_view text(line);
  for (size_t at = text.find(": "); at != std::string_view::npos; at = text.find(": ", at + 1)) {
    const std::string_view rest = text.substr(at + 2);
    for (size_t i = 0; i < std::size(kKinds); ++i) {
      if (StartsWith(rest, kKinds[i])) return kKindValues[i];
    }
  }
  return DiagnosticKind::kNone;
}

bool IsIncludeChain(const char* line) {
  if (!line) return false;
  const std::string_view text(line);
  return StartsWith(text, "In file included from ") || StartsWith(text, "                 from ");
}

bool IsContextLine(const char* line) {
  if (!line) return false;
  if (IsIncludeChain(line)) return true;
  const std::string_view text(line);
  for (std::string_view phrase : kContextPhrases) {
    if (text.find(phrase) != std::string_view::npos) return true;
  }
  return false;
}

bool IsMakeLine(const char* line) {
  return IsMakeProgramLine(line) || (line && MakefilePlaceFailure(line) != std::string_view::npos);
}

bool IsMakeProgramLine(const char* line) {
  if (!line) return false;
  std::string_view word = MessagePrefix(line);
  if (!word.empty()) {
    // "make[2]": the level of a make run by make.
    if (word.back() == ']') {
      const size_t open = word.rfind('[');
      if (open == std::string_view::npos || open + 2 > word.size() - 1) return false;
      for (char c : word.substr(open + 1, word.size() - open - 2)) {
        if (!IsDigit(c)) return false;
      }
      word = word.substr(0, open);
    }
    return IsMakeName(ProgramName(word));
  }
  return false;
}

bool IsMakeFailure(const char* line) {
  if (!IsMakeLine(line)) return false;
  const std::string_view text(line);
  if (text.find("*** ") != std::string_view::npos) {
    // make's news of a stop that has a cause of its own: a failure above,
    // or the user's break.
    return text.find("*** Waiting for unfinished jobs") == std::string_view::npos &&
           !EndsWith(text, "] Interrupt");
  }
  return EndsWith(text, ": No such file or directory") || EndsWith(text, ": Permission denied");
}

bool MakeFailurePlace(const char* line, size_t* fileStart, size_t* fileLength, long* lineNo) {
  if (!line) return false;
  const std::string_view text(line);
  if (const size_t colon = MakefilePlaceFailure(text); colon != std::string_view::npos) {
    *fileStart = 0;
    *fileLength = colon;
    *lineNo = std::strtol(line + colon + 1, nullptr, 10);
    return true;
  }
  const size_t open = text.find("*** [");
  if (open == std::string_view::npos) return false;
  const size_t start = open + 5;
  const size_t close = text.find(']', start);
  const std::string_view inside =
      text.substr(start, close == std::string_view::npos ? std::string_view::npos : close - start);
  // "Makefile:12: target": the first colon followed by a number and a colon.
  for (size_t colon = inside.find(':'); colon != std::string_view::npos;
       colon = inside.find(':', colon + 1)) {
    size_t end = colon + 1;
    while (end < inside.size() && IsDigit(inside[end])) ++end;
    if (colon > 0 && end > colon + 1 && end < inside.size() && inside[end] == ':') {
      *fileStart = start;
      *fileLength = colon;
      *lineNo =
          std::strtol(std::string(inside.substr(colon + 1, end - colon - 1)).c_str(), nullptr, 10);
      return true;
    }
  }
  return false;
}

bool IsCommandLine(const char* line) {
  if (!line) return false;
  const std::string_view text(line);
  const size_t blank = text.find(' ');
  if (blank == std::string_view::npos || blank == 0) return false;
  const std::string_view word = text.substr(0, blank);
  if (word.back() == ':') return false;  // a tool's message, not its command line
  std::string_view name = ProgramName(word);
  // Versioned and cross tools: gcc-12, ppc-amigaos-gcc, x86_64-linux-gnu-gcc-12.
  if (const size_t dash = name.find_last_of('-');
      dash != std::string_view::npos && dash + 1 < name.size() && IsDigit(name[dash + 1])) {
    name = name.substr(0, dash);
  }
  if (const size_t dash = name.find_last_of('-'); dash != std::string_view::npos) {
    name = name.substr(dash + 1);
  }
  for (std::string_view command : kCommandNames) {
    if (name == command) return true;
  }
  return false;
}

size_t LinkerPrefixLength(const char* line) {
  if (!line) return 0;
  const std::string_view word = MessagePrefix(line);
  if (word.empty() || !IsLinkerName(ProgramName(word))) return 0;
  return word.size() + 2;
}

bool HasSectionPlace(const char* line) {
  if (!line) return false;
  const std::string_view text(line);
  const size_t open = text.find(":(.");
  if (open == std::string_view::npos) return false;
  const size_t close = text.find(')', open);
  const size_t offset = text.find("+0x", open);
  return offset != std::string_view::npos && (close == std::string_view::npos || offset < close);
}

bool IsLinkerMessage(const char* line) {
  if (!line) return false;
  if (LinkerPrefixLength(line) > 0 || HasSectionPlace(line)) return true;
  const std::string_view text(line);
  return text.find(": undefined reference to ") != std::string_view::npos ||
         text.find(": multiple definition of ") != std::string_view::npos;
}

bool IsLinkerSummary(const char* line) {
  return line && std::strncmp(line, "collect2: ", 10) == 0;
}

}  // namespace vendral
