// "version NAME [FILE] [FULL]": the $VER: string embedded in a file.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>

#include "corvane/dos/dos_error.h"
#include "corvane/paths/host_path.h"
#include "corvane/process/builtins.h"

namespace corvane::process {

namespace {

constexpr const char* kOwnVersion = "corvane shell 1.0";
constexpr std::string_view kMarker = "$VER:";
constexpr std::string_view kTerminators("\0\r\n", 3);
// A version string is one short line; this only bounds a runaway read.
constexpr size_t kMaxVersionLength = 1024;

// The text after the first "$VER:" (blanks skipped) up to NUL, CR or LF;
// none when there is none. Reads in chunks so large programs are fine.
std::optional<std::string> FindVersionString(int fd, int& readError) {
  std::string window;
  size_t textStart = std::string::npos;
  char buffer[65536];
  for (;;) {
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      readError = errno;
      return std::nullopt;
    }
    const bool atEnd = got == 0;
    window.append(buffer, static_cast<size_t>(got));
    if (textStart == std::string::npos) {
      size_t marker = window.find(kMarker);
      if (marker == std::string::npos) {
        if (atEnd) return std::nullopt;
        // Keep what could be the start of a marker cut by the chunk end.
        window.erase(0, window.size() - std::min(window.size(), kMarker.size() - 1));
        continue;
      }
      textStart = marker + kMarker.size();
    }
    size_t end = window.find_first_of(kTerminators, textStart);
    if (end == std::string::npos && !atEnd && window.size() - textStart < kMaxVersionLength) {
      continue;
    }
    std::string text = window.substr(textStart, std::min(end, window.size()) - textStart);
    text.erase(0, text.find_first_not_of(" \t"));
    if (text.size() > kMaxVersionLength) text.resize(kMaxVersionLength);
    if (text.empty()) return std::nullopt;
    return text;
  }
}

}  // namespace

// The switches of AmigaDOS's template (FILE, FULL, ...) are accepted; the
// whole string is printed either way.
CommandResult VersionCommand(const Arguments& args, CommandEnv& env) {
  const CommandWord* file = nullptr;
  for (const CommandWord& word : args) {
    bool isSwitch = false;
    for (const char* keyword : {"FULL", "FILE", "UNLOAD", "INTERNAL", "RES"}) {
      isSwitch |= IsKeyword(word, keyword);
    }
    if (isSwitch) continue;
    if (file) return env.Fail("version", ERROR_TOO_MANY_ARGS, RETURN_ERROR);
    file = &word;
  }
  if (!file) {
    env.Out(std::string(kOwnVersion) + "\n");
    return {};
  }
  const std::string& name = file->text;
  UniqueFd fd(open(dos::ToHostPath(name).c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.Valid()) return env.Fail(name, dos::IoErrFromErrno(errno));
  int readError = 0;
  std::optional<std::string> version = FindVersionString(fd.Get(), readError);
  if (readError != 0) return env.Fail(name, dos::IoErrFromErrno(readError));
  if (!version) {
    env.Err("Could not find version information for '" + name + "'\n");
    return {RETURN_FAIL, 0};
  }
  env.Out(*version + "\n");
  return {};
}

}  // namespace corvane::process
