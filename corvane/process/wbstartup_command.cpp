// "wbstartupctrl ADD|REMOVE NAME [QUIET]", "wbstartupctrl LIST" and the
// preferences program "Sys:Prefs/WBStartup": the projects and programs the
// Workbench starts when the machine boots. The list is kept in
// ENVARC:WBStartup.list, one absolute AmigaDOS path a line
// (docs/icons.md).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "corvane/dos/dos_file.h"
#include "corvane/dos/file_replace.h"
#include "corvane/paths/host_path.h"
#include "corvane/process/builtins.h"
#include "corvane/process/name_expansion.h"

namespace corvane::process {

namespace {

constexpr const char* kListFile = "ENVARC:WBStartup.list";

std::vector<std::string> ReadEntries() {
  std::vector<std::string> entries;
  std::ifstream in(dos::ToHostPath(kListFile));
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty()) entries.push_back(line);
  }
  return entries;
}

// Replaced through the same save as project files, so a reader never sees
// half a list and two writers take turns.
bool WriteEntries(const std::vector<std::string>& entries) {
  std::error_code ignored;
  std::filesystem::create_directories(
      std::filesystem::path(dos::ToHostPath(kListFile)).parent_path(), ignored);
  DosFile* file = dos::OpenReplacement(kListFile);
  if (!file) return false;
  for (const std::string& entry : entries) file->df_WriteBuffer += entry + "\n";
  return dos::CloseReplacement(file, true);
}

bool Same(const std::string& a, const std::string& b) {
  return EqualsIgnoringCase(a, b);
}

CommandResult List(CommandEnv& env) {
  for (const std::string& entry : ReadEntries()) env.Out(entry + "\n");
  return {};
}

}  // namespace

CommandResult WBStartupCtrlCommand(const Arguments& args, CommandEnv& env) {
  if (args.empty()) return env.Fail("wbstartupctrl", ERROR_REQUIRED_ARG_MISSING, RETURN_ERROR);
  const CommandWord& verb = args[0];
  if (IsKeyword(verb, "LIST")) return List(env);
  bool add = IsKeyword(verb, "ADD");
  if (!add && !IsKeyword(verb, "REMOVE")) {
    return env.Fail("wbstartupctrl", ERROR_REQUIRED_ARG_MISSING, RETURN_ERROR);
  }
  if (args.size() < 2) return env.Fail("wbstartupctrl", ERROR_REQUIRED_ARG_MISSING, RETURN_ERROR);
  bool quiet = args.size() > 2 && IsKeyword(args[2], "QUIET");
  if (args.size() > (quiet ? 3u : 2u)) {
    return env.Fail("wbstartupctrl", ERROR_TOO_MANY_ARGS, RETURN_ERROR);
  }
  std::string name = dos::ToAmigaDosPath(dos::ToHostPath(args[1].text));
  if (name.empty()) return env.Fail(args[1].text, ERROR_OBJECT_NOT_FOUND);
  std::vector<std::string> entries = ReadEntries();
  auto same = [&](const std::string& entry) { return Same(entry, name); };
  bool listed = std::any_of(entries.begin(), entries.end(), same);
  if (add && !listed) entries.push_back(name);
  if (!add) std::erase_if(entries, same);
  if (add != listed && !WriteEntries(entries)) {
    return env.Fail(kListFile, ERROR_WRITE_PROTECTED);
  }
  if (!quiet) {
    env.Out(add == listed ? name + (add ? " is already listed\n" : " is not listed\n")
                          : std::string(add ? "Added " : "Removed ") + name + "\n");
  }
  return {};
}

// The preferences program: without a display it shows the list; REMOVE
// NAME takes an entry off as its editor would.
CommandResult WBStartupPrefsCommand(const Arguments& args, CommandEnv& env) {
  if (args.size() >= 2 && IsKeyword(args[0], "REMOVE")) return WBStartupCtrlCommand(args, env);
  env.Out("WBStartup entries:\n");
  return List(env);
}

}  // namespace corvane::process
