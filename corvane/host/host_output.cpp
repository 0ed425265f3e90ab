// The host's operations on build output.
#include <string_view>

#include "corvane/host/host_library.h"

namespace corvane {

namespace {

constexpr std::string_view kLinkerPhrases[] = {"undefined reference to ",
                                               "multiple definition of "};

// GNU ld quotes the symbol `like this', newer ones also 'like this' or with
// typographic quotes.
bool StartsWithQuote(std::string_view text) {
  return text.starts_with('`') || text.starts_with('\'') || text.starts_with("\xE2\x80\x98");
}

// What stands before the phrase must be where ld says the reference is: a
// file with a section offset or a line, an object file, or ld's own name in
// front of those. A compiler diagnostic names its kind there instead.
bool IsLinkerPlace(std::string_view place) {
  if (place.find(':') == std::string_view::npos && place.find("(.") == std::string_view::npos) {
    return false;
  }
  for (std::string_view kind : {": warning", ": error", ": fatal error", ": note"}) {
    if (place.find(kind) != std::string_view::npos) return false;
  }
  return true;
}

}  // namespace

// The forms GNU ld writes:
//   a.c:(.text+0x5): undefined reference to `foo'
//   /usr/bin/ld: a.o:(.data+0x0): multiple definition of `x'; b.o:(.data+0x0): first defined here
//   /tmp/a.c:3: undefined reference to `foo'                (objects with debug information)
//   /usr/bin/ld: a.o: undefined reference to symbol 'sqrt@@GLIBC_2.2.5'
//   main.o(.text+0x18):main.c: undefined reference to `foo' (older versions)
// Source echoed under a diagnostic starts with blanks and is never one.
bool HostLibrary::IsLinkerError(const char* line) {
  if (!line) return false;
  const std::string_view text(line);
  if (text.empty() || text[0] == ' ' || text[0] == '\t') return false;
  for (std::string_view phrase : kLinkerPhrases) {
    const size_t at = text.find(phrase);
    if (at == std::string_view::npos || at < 2 || text.substr(at - 2, 2) != ": ") continue;
    if (!IsLinkerPlace(text.substr(0, at - 2))) continue;
    std::string_view symbol = text.substr(at + phrase.size());
    if (symbol.starts_with("symbol ")) symbol.remove_prefix(7);
    if (StartsWithQuote(symbol)) return true;
  }
  return false;
}

}  // namespace corvane
