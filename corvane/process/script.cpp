#include "corvane/process/script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "corvane/dos/dos_error.h"
#include "corvane/paths/host_path.h"
#include "corvane/process/builtins.h"
#include "corvane/process/name_expansion.h"
#include "corvane/process/shell.h"

namespace corvane::process {

namespace {

// A script that executes itself must fail, not exhaust the stack.
constexpr int kMaxScriptDepth = 32;

// The whole file; scripts are short.
bool ReadFile(const std::string& hostPath, std::string& text, int& error) {
  UniqueFd fd(open(hostPath.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.Valid()) {
    error = errno;
    return false;
  }
  char buffer[8192];
  for (;;) {
    ssize_t got = read(fd.Get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    if (got == 0) return true;
    text.append(buffer, static_cast<size_t>(got));
  }
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// Parses a decimal return code or fail level; false when it is not one.
bool ParseNumber(const std::string& text, int32_t& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long number = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0' || errno == ERANGE || number < INT32_MIN || number > INT32_MAX) return false;
  value = static_cast<int32_t>(number);
  return true;
}

struct IfFrame {
  bool enclosingActive;  // lines around the block run
  bool condition;
  bool inElse = false;

  bool Active() const { return enclosingActive && (inElse ? !condition : condition); }
};

class Script {
 public:
  explicit Script(CommandEnv& env) : env_(env) {
    env_.shell = &shell_;
    ++env_.scriptDepth;
  }

  CommandResult Run(const std::vector<std::string>& lines) {
    for (const std::string& text : lines) {
      if (env_.Broken()) return env_.BreakResult();
      const size_t first = text.find_first_not_of(" \t");
      if (first == std::string::npos || text[first] == ';') continue;
      const CommandLine line = ParseCommandLine(text);
      if (line.words.empty() && line.error.empty()) {
        if (Active()) Record(ExecuteLine(line, env_));  // a lone redirection
        continue;
      }
      const std::string command = line.words.empty() ? std::string() : line.words[0].text;
      if (Control(command, line)) {
        if (quit_) return quitResult_;
        continue;
      }
      if (!Active()) continue;
      const CommandResult result = ExecuteLine(line, env_);
      Record(result);
      if (env_.Broken()) return env_.BreakResult();
      if (result.rc >= shell_.failLevel) {
        env_.Err(command + " failed returncode " + std::to_string(result.rc) + "\n");
        return result;
      }
    }
    return {shell_.lastRc, shell_.lastError};
  }

 private:
  bool Active() const { return frames_.empty() || frames_.back().Active(); }

  void Record(const CommandResult& result) {
    shell_.lastRc = result.rc;
    shell_.lastError = result.error;
  }

  // The script's own commands; false for any other word. They leave the
  // return code alone, so "if WARN" and "why" still see the command before.
  bool Control(const std::string& command, const CommandLine& line) {
    const Arguments args(line.words.empty() ? line.words.begin() : line.words.begin() + 1,
                         line.words.end());
    if (EqualsIgnoringCase(command, "if")) {
      const bool active = Active();
      frames_.push_back({active, active && Condition(args)});
    } else if (EqualsIgnoringCase(command, "else")) {
      if (!frames_.empty()) frames_.back().inElse = !frames_.back().inElse;
    } else if (EqualsIgnoringCase(command, "endif")) {
      if (!frames_.empty()) frames_.pop_back();
    } else if (EqualsIgnoringCase(command, "failat")) {
      if (Active()) FailAt(args);
    } else if (EqualsIgnoringCase(command, "quit")) {
      if (Active()) Quit(args);
    } else {
      return false;
    }
    return true;
  }

  bool Condition(const Arguments& args) {
    bool negate = false;
    bool result = true;
    bool any = false;
    for (size_t i = 0; i < args.size(); ++i) {
      const CommandWord& word = args[i];
      const bool hasNext = i + 1 < args.size();
      if (IsKeyword(word, "NOT")) {
        negate = !negate;
        continue;
      }
      bool test;
      if (IsKeyword(word, "WARN")) {
        test = shell_.lastRc >= RETURN_WARN;
      } else if (IsKeyword(word, "ERROR")) {
        test = shell_.lastRc >= RETURN_ERROR;
      } else if (IsKeyword(word, "FAIL")) {
        test = shell_.lastRc >= RETURN_FAIL;
      } else if (IsKeyword(word, "EXISTS") && hasNext) {
        struct stat st {};
        test = stat(dos::ToHostPath(args[++i].text).c_str(), &st) == 0;
      } else if (i + 2 < args.size() && IsKeyword(args[i + 1], "EQ")) {
        test = EqualsIgnoringCase(word.text, args[i + 2].text);
        i += 2;
      } else {
        env_.Err("if: " + env_.Fault(ERROR_TOO_MANY_ARGS) + "\n");
        return false;
      }
      result = result && (test != negate);
      negate = false;
      any = true;
    }
    return any && result;
  }

  // Without a number, tells the current fail level.
  void FailAt(const Arguments& args) {
    if (args.empty()) {
      env_.Out("Fail limit: " + std::to_string(shell_.failLevel) + "\n");
      return;
    }
    int32_t level = 0;
    if (!ParseNumber(args[0].text, level) || level < 1) {
      env_.Err("failat: " + env_.Fault(ERROR_BAD_NUMBER) + "\n");
      return;
    }
    shell_.failLevel = level;
  }

  void Quit(const Arguments& args) {
    int32_t rc = RETURN_OK;
    if (!args.empty() && !ParseNumber(args[0].text, rc)) {
      env_.Err("quit: " + env_.Fault(ERROR_BAD_NUMBER) + "\n");
      rc = RETURN_ERROR;
    }
    quit_ = true;
    quitResult_ = {rc, 0};
  }

  CommandEnv env_;
  ShellState shell_;
  std::vector<IfFrame> frames_;
  bool quit_ = false;
  CommandResult quitResult_;
};

// Restores the caller's directory whatever the script did with cd.
class DirectoryKeeper {
 public:
  DirectoryKeeper() : saved_(dos::CurrentHostDirIsSet() ? dos::CurrentHostDir() : "") {}
  ~DirectoryKeeper() { dos::SetCurrentHostDir(saved_); }
  DirectoryKeeper(const DirectoryKeeper&) = delete;
  DirectoryKeeper& operator=(const DirectoryKeeper&) = delete;

 private:
  std::string saved_;
};

}  // namespace

CommandResult RunScript(const std::string& name, const std::string& hostPath, CommandEnv& env) {
  std::string text;
  int error = 0;
  if (!ReadFile(hostPath, text, error)) return env.Fail(name, dos::IoErrFromErrno(error));
  DirectoryKeeper keeper;
  Script script(env);
  return script.Run(SplitLines(text));
}

// "execute FILE": the file as given, else in S:. Arguments for .key
// templates are not supported and are ignored.
CommandResult ExecuteCommand(const Arguments& args, CommandEnv& env) {
  if (args.empty()) return env.Fail("execute", ERROR_REQUIRED_ARG_MISSING, RETURN_ERROR);
  const std::string& name = args[0].text;
  if (env.scriptDepth >= kMaxScriptDepth) return env.Fail(name, dos::ERROR_TOO_MANY_LEVELS);
  std::string hostPath = dos::ToHostPath(name);
  struct stat st {};
  if (stat(hostPath.c_str(), &st) != 0 && name.find_first_of(":/") == std::string::npos) {
    const std::string inS = dos::ToHostPath("S:" + name);
    if (stat(inS.c_str(), &st) == 0) hostPath = inS;
  }
  return RunScript(name, hostPath, env);
}

}  // namespace corvane::process
