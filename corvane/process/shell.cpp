#include "corvane/process/shell.h"

#include <fcntl.h>

#include <cerrno>
#include <string>
#include <vector>

#include "corvane/dos/dos_error.h"
#include "corvane/paths/host_path.h"
#include "corvane/process/builtins.h"
#include "corvane/process/program_lookup.h"
#include "corvane/process/spawn.h"

namespace corvane::process {

namespace {

// "NIL:" discards; "*" and "CONSOLE:" are the process's own console streams.
UniqueFd OpenRedirection(const std::string& name, bool output, bool append) {
  if (EqualsIgnoringCase(name, "NIL:")) {
    UniqueFd null(open("/dev/null", O_RDWR | O_CLOEXEC));
    return null.Valid() ? DupFd(null.Get()) : UniqueFd();
  }
  if (name == "*" || EqualsIgnoringCase(name, "CONSOLE:")) return DupFd(output ? 1 : 0);
  const int flags = output ? O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC) : O_RDONLY;
  UniqueFd file(open(dos::ToHostPath(name).c_str(), flags | O_CLOEXEC, 0666));
  // Kept above 2 so handing it to a child as 0, 1 or 2 cannot clash.
  if (!file.Valid() || file.Get() > 2) return file;
  return DupFd(file.Get());
}

// Empty while the thread has no directory of its own: the child then
// simply keeps the process's.
std::string WorkingDirectory() {
  return dos::CurrentHostDirIsSet() ? dos::CurrentHostDir() : std::string();
}

CommandResult RunExternal(const std::string& command, const std::vector<CommandWord>& words,
                          CommandEnv& env) {
  std::optional<ProgramLocation> program = FindProgram(command);
  if (!program) {
    env.Err(command + ": Unknown command\n");
    return {RETURN_ERROR, ERROR_OBJECT_NOT_FOUND};
  }
  std::vector<std::string> argv;
  argv.reserve(words.size());
  argv.push_back(program->argv0);
  for (size_t i = 1; i < words.size(); ++i) argv.push_back(words[i].text);
  int startError = 0;
  const int32_t rc = RunProgram(program->path, argv, {env.in, env.out, env.err}, WorkingDirectory(),
                                env.job, startError);
  if (rc >= 0) return {rc, 0};
  const bool notRunnable = startError == ENOEXEC || startError == EACCES;
  return env.Fail(command, notRunnable ? ERROR_FILE_NOT_OBJECT : dos::IoErrFromErrno(startError));
}

}  // namespace

CommandResult ExecuteLine(const CommandLine& line, CommandEnv& env) {
  if (!line.error.empty()) {
    env.Err(line.error + "\n");
    return {RETURN_ERROR, ERROR_LINE_TOO_LONG};
  }
  CommandEnv local = env;
  UniqueFd input;
  UniqueFd output;
  if (line.input) {
    input = OpenRedirection(*line.input, false, false);
    if (!input.Valid()) return env.Fail(*line.input, dos::IoErrFromErrno(errno));
    local.in = input.Get();
  }
  if (line.output) {
    output = OpenRedirection(*line.output, true, line.append);
    if (!output.Valid()) {
      return env.Fail(*line.output, dos::IoErrFromErrno(errno, dos::Access::kWrite));
    }
    local.out = output.Get();
  }
  if (line.words.empty()) return {};  // a bare ">file" only makes the file

  const std::string& command = line.words[0].text;
  if (BuiltinFn builtin = FindBuiltin(command)) {
    return builtin(Arguments(line.words.begin() + 1, line.words.end()), local);
  }
  if (IsScriptOnlyCommand(command)) {
    local.Err(command + ": only allowed in a script\n");
    return {RETURN_ERROR, 0};
  }
  return RunExternal(command, line.words, local);
}

}  // namespace corvane::process
