// corvane set: changes a project's settings from scripts. Every change is
// checked first; one bad KEY=VALUE and nothing is changed.
#include <strings.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <set>

#include "corvane/cli/flag_names.h"
#include "corvane/cli/name_checks.h"
#include "corvane/cli/project_args.h"
#include "corvane/cli/text_out.h"
#include "corvane/host/project_limits.h"
#include "main/PluginData/PluginData.h"
#include "targets/BuildTarget.h"

namespace corvane::cli {

namespace {

using Change = std::function<void()>;

// Works in two passes: each assignment is parsed into a deferred Change, then all of them are run.
// ParseAssignment picks a handler by the form of the key; the handler checks the value against the
// project as loaded and returns a closure, or nullopt with the reason in error. Setter is the
// state the handlers share during one call, including the names of variables that earlier
// assignments will create. The handlers themselves leave the project alone. RunSet then applies
// the closures in argument order, marks the Makefile stale when needed and saves.
struct Setter {
  Project& project;
  HostProject& p;
  std::string error;
  bool makefileChanged = false;
  std::set<std::string> variablesAdded;  // by earlier assignments of this call
};

// Matches without regard to case; on is left untouched when the word is unknown.
bool ParseSwitch(const std::string& value, bool& on) {
  const char* yes[] = {"1", "on", "yes", "true"};
  const char* no[] = {"0", "off", "no", "false"};
  for (const char* word : yes) {
    if (strcasecmp(value.c_str(), word) == 0) return on = true, true;
  }
  for (const char* word : no) {
    if (strcasecmp(value.c_str(), word) == 0) return on = false, true;
  }
  return false;
}

// Base 0 lets strtol take decimal, 0x hex and leading-zero octal: 0x20 is 32, 010 is 8. The whole
// text must be consumed, so "12k" fails, and number may be overwritten even when the result is
// false.
bool ParseNumber(const std::string& value, long low, long high, long& number) {
  if (value.empty()) return false;
  char* end = nullptr;
  number = std::strtol(value.c_str(), &end, 0);
  return *end == '\0' && number >= low && number <= high;
}

// A number, or one of the words standing for 0, 1, 2, ...
bool ParseChoice(const std::string& value, std::initializer_list<const char*> words, long& number) {
  long index = 0;
  for (const char* word : words) {
    if (strcasecmp(value.c_str(), word) == 0) return number = index, true;
    ++index;
  }
  // A word's position is its value: with none, soft, hard, "soft" gives 1. Other text is read as a
  // number up to the last index, so "2" passes and "3" is refused.
  return ParseNumber(value, 0, static_cast<long>(words.size()) - 1, number);
}

// Empty items are dropped: "a,,b," gives a and b. An empty value gives an empty list, which is how
// a list setting is cleared.
std::vector<std::string> SplitList(const std::string& value) {
  std::vector<std::string> items;
  size_t start = 0;
  // After a trailing comma start equals the size; substr then yields an empty item, and the search
  // that finds no comma ends the loop.
  while (start <= value.size() && !value.empty()) {
    size_t comma = value.find(',', start);
    std::string item = value.substr(start, comma == std::string::npos ? comma : comma - start);
    if (!item.empty()) items.push_back(item);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return items;
}

// Tries the key as a plain text field first, then as one of the checked settings, then as a
// project flag and last as a plug-in flag; the first match wins. Text fields take the value as it
// stands.
std::optional<Change> ProjectKey(Setter& s, const std::string& key, const std::string& value) {
  HostProject& p = s.p;
  struct TextKey {
    const char* name;
    std::string* field;
    bool makefile;
  };
  const TextKey texts[] = {
      {"name", &p.hp_Name, true},
      {"compiler", &p.hp_Compiler, true},
      {"switches", &p.hp_CompilerSwitches, true},
      {"builder", &p.hp_Builder, false},
      {"makefile", &p.hp_MakefileName, true},
      {"debugger", &p.hp_Debugger, false},
      {"logfile", &p.hp_LogFile, false},
      {"headerdir", &p.hp_HeaderDir, false},
      {"buildoptions", &p.hp_BuildOptions, false},
      {"vcsplugin", &p.hp_VcsPlugin, false},
  };
  for (const TextKey& text : texts) {
    if (key != text.name) continue;
    // Raised while parsing, before the change runs; if a later argument fails, RunSet returns
    // without reading it.
    s.makefileChanged |= text.makefile;
    // The pointer is copied out because the texts table is gone when the closure runs; the string
    // it points to belongs to the project record.
    std::string* field = text.field;
    return [field, value] { *field = value; };
  }
  long number = 0;
  if (key == "stacksize") {
    if (!ParseNumber(value, kStackSizeRange.low, kStackSizeRange.high, number)) {
      // The bounds in the message are written out by hand, so they have to follow kStackSizeRange
      // when it changes.
      s.error = "stacksize must be 65536 to 1048576";
      return std::nullopt;
    }
    return [&p, number] { p.hp_StackSize = static_cast<uint32_t>(number); };
  }
  if (key == "dependdepth") {
    if (!ParseNumber(value, kDependDepthRange.low, kDependDepthRange.high, number)) {
      s.error = "dependdepth must be 0 to 10";
      return std::nullopt;
    }
    s.makefileChanged = true;
    return [&p, number] { p.hp_DependDepth = static_cast<int32_t>(number); };
  }
  if (key == "tabwidth") {
    if (!ParseNumber(value, kTabWidthRange.low, kTabWidthRange.high, number)) {
      s.error = "tabwidth must be 1 to 32";
      return std::nullopt;
    }
    return [&p, number] { p.hp_TabWidth = static_cast<int32_t>(number); };
  }
  if (key == "debugformat") {
    if (!ParseChoice(value, {"stabs", "dwarf2", "gdb"}, number)) {
      s.error = "debugformat must be stabs, dwarf2 or gdb (0 to 2)";
      return std::nullopt;
    }
    return [&p, number] { p.hp_DebugFormat = static_cast<int32_t>(number); };
  }
  if (key == "rebootmode") {
    if (!ParseChoice(value, {"none", "soft", "hard"}, number)) {
      s.error = "rebootmode must be none, soft or hard (0 to 2)";
      return std::nullopt;
    }
    return [&p, number] { p.hp_RebootMode = static_cast<int32_t>(number); };
  }
  if (key == "includepaths") {
    s.makefileChanged = true;
    // Split now so that the closure owns its list; applying it replaces all the paths rather than
    // adding to them.
    std::vector<std::string> paths = SplitList(value);
    return [&p, paths] {
      p.hp_IncludePaths.clear();
      for (const std::string& path : paths) {
        ListNode node;
        node.ln_Columns = {path};
        p.hp_IncludePaths.push_back(std::move(node));
      }
    };
  }
  if (key == "includes") {
    if (!p.hp_PluginData) {
      s.error = "the project has no plug-in settings";
      return std::nullopt;
    }
    std::vector<std::string> files = SplitList(value);
    // Each name is checked before the closure exists, so one that UnnameableFile objects to stops
    // the whole call.
    for (const std::string& file : files) {
      if (auto why = UnnameableFile(p.hp_Directory, file)) {
        s.error = "\"" + file + "\": " + *why;
        return std::nullopt;
      }
    }
    s.makefileChanged = true;
    PluginData* d = p.hp_PluginData;
    return [d, files] {
      d->pd_CustomIncludes.clear();
      for (const std::string& file : files) {
        ListNode node;
        node.ln_Columns = {file};
        d->pd_CustomIncludes.push_back(std::move(node));
      }
    };
  }
  if (key == "compilertype") {
    if (!p.hp_PluginData || !ParseChoice(value, {"gcc", "vbcc", "custom"}, number)) {
      s.error = "compilertype must be gcc, vbcc or custom (0 to 2)";
      return std::nullopt;
    }
    s.makefileChanged = true;
    return [&p, number] { p.hp_PluginData->pd_CompilerType = static_cast<int32_t>(number); };
  }
  bool on = false;
  if (uint64_t bit = FlagBit(ProjectFlagNames(), key)) {
    if (!ParseSwitch(value, on)) {
      s.error = key + " takes on or off";
      return std::nullopt;
    }
    return [&p, bit, on] { p.hp_Flags = on ? p.hp_Flags | bit : p.hp_Flags & ~bit; };
  }
  if (uint64_t bit = FlagBit(PluginFlagNames(), key); bit && p.hp_PluginData) {
    if (!ParseSwitch(value, on)) {
      s.error = key + " takes on or off";
      return std::nullopt;
    }
    // Only these three plug-in flags mark the Makefile as stale; the others leave the mark as it
    // was.
    s.makefileChanged |=
        bit == PDF_SHOWCOMMANDS || bit == PDF_AMIGACOMMANDS || bit == PDF_LINKMAKEPATHS;
    PluginData* d = p.hp_PluginData;
    uint32_t flag = static_cast<uint32_t>(bit);
    return [d, flag, on] { d->pd_Flags = on ? d->pd_Flags | flag : d->pd_Flags & ~flag; };
  }
  s.error = "unknown key \"" + key + "\"";
  return std::nullopt;
}

// The file is looked up once, while parsing, and the closures keep the pointer. cflags needs the
// plug-in's data for the file; any other field must be nomake or a flag name, with a switch value.
std::optional<Change> FileKey(Setter& s, const std::string& which, const std::string& field,
                              const std::string& value) {
  HostFile* file = FindFileArg(s.project, which);
  if (!file) {
    s.error = "no file \"" + which + "\" in the project";
    return std::nullopt;
  }
  s.makefileChanged = true;
  if (field == "cflags") {
    if (!file->hf_FileData) {
      s.error = "the plug-in keeps no data for \"" + which + "\"";
      return std::nullopt;
    }
    return [file, value] { file->hf_FileData->pfd_CompileFlags = value; };
  }
  bool on = false;
  // nomake is a short name for HFF_NOMAKE; other fields go through the flag table, where 0 stands
  // for no match.
  uint32_t bit =
      field == "nomake" ? HFF_NOMAKE : static_cast<uint32_t>(FlagBit(FileFlagNames(), field));
  if (!bit || !ParseSwitch(value, on)) {
    s.error = "file keys are cflags, nomake and the HFF_ flags (on or off)";
    return std::nullopt;
  }
  return [file, bit, on] { file->hf_Flags = on ? file->hf_Flags | bit : file->hf_Flags & ~bit; };
}

// Targets are found by their loaded names: a rename waits with the other changes, so after
// target[a].name=b the same call must still say target[a].
std::optional<Change> TargetKey(Setter& s, const std::string& which, const std::string& field,
                                const std::string& value) {
  BuildTarget* target = nullptr;
  for (BuildTarget* candidate : s.p.hp_Targets) {
    if (candidate->bt_Name == which) target = candidate;
  }
  if (!target) {
    s.error = "no target \"" + which + "\"";
    return std::nullopt;
  }
  s.makefileChanged = true;
  if (field == "name") {
    if (auto why = BadTargetName(value)) {
      s.error = *why;
      return std::nullopt;
    }
    // The target itself is left out of the test, so giving it the name it already has is accepted.
    for (const BuildTarget* other : s.p.hp_Targets) {
      if (other != target && other->bt_Name == value) {
        s.error = "there is a target \"" + value + "\" already";
        return std::nullopt;
      }
    }
    return [target, value] { target->bt_Name = value; };
  }
  if (field == "linker") return [target, value] { target->bt_Linker = value; };
  if (field == "switches") return [target, value] { target->bt_Switches = value; };
  if (field == "flags") {
    long number = 0;
    // Replaces the whole flag word, unlike the flag names below, which change one bit. 0x5 sets
    // bits 0 and 2 and clears the rest.
    if (!ParseNumber(value, 0, 0xFFFFFFFFL, number)) {
      s.error = "target flags must be a number";
      return std::nullopt;
    }
    return [target, number] { target->bt_Flags = static_cast<uint32_t>(number); };
  }
  bool on = false;
  uint32_t bit = static_cast<uint32_t>(FlagBit(TargetFlagNames(), field));
  if (!bit || !ParseSwitch(value, on)) {
    s.error = "target keys are name, linker, switches, flags and the BTF_ flags (on or off)";
    return std::nullopt;
  }
  return [target, bit, on] {
    target->bt_Flags = on ? target->bt_Flags | bit : target->bt_Flags & ~bit;
  };
}

ListNode* FindVariable(PluginData* d, const std::string& name) {
  for (ListNode& node : d->pd_CustomVariables) {
    if (node.Text(0) == name) return &node;
  }
  return nullptr;
}

// variable.NAME=CONTENT adds or changes an enabled variable;
// variable.NAME.enabled=on|off and variable.NAME.remove=yes act on one.
std::optional<Change> VariableKey(Setter& s, const std::string& key, const std::string& value) {
  PluginData* d = s.p.hp_PluginData;
  if (!d) {
    s.error = "the project has no plug-in settings";
    return std::nullopt;
  }
  std::string name = key;
  std::string field;
  for (const char* suffix : {".enabled", ".remove"}) {
    const std::string ending = suffix;
    // The name must be longer than the suffix, so that something is left after cutting:
    // "CC.enabled" gives CC and enabled, while a bare ".enabled" stays whole and goes to the name
    // check.
    if (name.size() > ending.size() && name.ends_with(ending)) {
      field = ending.substr(1);
      name.resize(name.size() - ending.size());
    }
  }
  if (auto why = BadVariableName(name)) {
    s.error = *why;
    return std::nullopt;
  }
  s.makefileChanged = true;
  bool on = false;
  if (!field.empty() && !ParseSwitch(value, on)) {
    s.error = key + " takes on or off";
    return std::nullopt;
  }
  // The variable is not in the list until the changes run, so its name is noted here; this lets
  // variable.A=1 variable.A.enabled=off pass the check below in one call.
  if (field.empty()) s.variablesAdded.insert(name);
  if (!field.empty() && !FindVariable(d, name) && !s.variablesAdded.count(name)) {
    s.error = "no variable \"" + name + "\"";
    return std::nullopt;
  }
  if (field == "remove") {
    return [d, name, on] {
      if (on) d->pd_CustomVariables.remove_if([&](const ListNode& n) { return n.Text(0) == name; });
    };
  }
  if (field == "enabled") {
    return [d, name, on] { FindVariable(d, name)->ln_UserData = on ? 1 : 0; };
  }
  return [d, name, value] {
    ListNode* node = FindVariable(d, name);
    if (!node) {
      d->pd_CustomVariables.emplace_back();
      node = &d->pd_CustomVariables.back();
    }
    // An existing variable is overwritten and switched on, even if it was off before.
    node->ln_Columns = {name, value};
    node->ln_UserData = 1;
  };
}

// KEY=VALUE, file[PATH].FIELD=VALUE, target[NAME].FIELD=VALUE or
// variable.NAME...=VALUE.
std::optional<Change> ParseAssignment(Setter& s, const std::string& text) {
  // A control character would reach the Makefile, and the project file's
  // XML cannot hold most of them.
  if (auto why = ControlCharacterIn(text)) {
    s.error = *why;
    return std::nullopt;
  }
  for (const char* scope : {"file[", "target["}) {
    if (text.rfind(scope, 0) != 0) continue;
    size_t open = std::string(scope).size();
    // The bracket ends at the first "].", so a path may hold = or a lone ]. In
    // file[src/a.c].cflags=-O2, open is 5, close 12 and equals 20, which gives src/a.c, cflags and
    // -O2.
    size_t close = text.find("].", open);
    size_t equals = close == std::string::npos ? close : text.find('=', close);
    if (equals == std::string::npos) {
      s.error = "expected " + std::string(scope) + "...].FIELD=VALUE";
      return std::nullopt;
    }
    std::string which = text.substr(open, close - open);
    std::string field = text.substr(close + 2, equals - close - 2);
    std::string value = text.substr(equals + 1);
    return scope[0] == 'f' ? FileKey(s, which, field, value) : TargetKey(s, which, field, value);
  }
  // Only the first = splits, so the value may hold more of them, as in switches=-DX=1.
  size_t equals = text.find('=');
  if (equals == std::string::npos || equals == 0) {
    s.error = "expected KEY=VALUE";
    return std::nullopt;
  }
  const std::string key = text.substr(0, equals);
  if (key.rfind("variable.", 0) == 0) return VariableKey(s, key.substr(9), text.substr(equals + 1));
  return ProjectKey(s, key, text.substr(equals + 1));
}

}  // namespace

int RunSet(Context& context) {
  if (context.args.size() < 2) {
    std::fprintf(context.err, "usage: corvane set PROJECT.qpx KEY=VALUE...\n");
    return kExitUsage;
  }
  const std::string& projectFile = context.args[0];
  std::unique_ptr<Host> host = StartHost(context);
  if (!host) return kExitUsage;
  std::unique_ptr<Project> project = OpenProjectArg(*host, context, "set", projectFile);
  if (!project) return kExitUsage;

  Setter setter{*project, project->record(), "", false, {}};
  std::vector<Change> changes;
  for (size_t i = 1; i < context.args.size(); ++i) {
    std::optional<Change> change = ParseAssignment(setter, context.args[i]);
    if (!change) {
      std::fprintf(context.err, "corvane set: %s: %s; nothing changed\n",
                   Visible(context.args[i]).c_str(), setter.error.c_str());
      return kExitUsage;
    }
    changes.push_back(std::move(*change));
  }
  // Reached only when every argument has parsed. Order matters: of two assignments to the same
  // text key, the later one wins.
  for (const Change& change : changes) change();
  // Set after the changes, so that a flag assignment among them cannot take the mark away.
  if (setter.makefileChanged) project->record().hp_Flags |= PRJF_MAKESTALE;
  return SaveProjectArg(*project, context, "set", projectFile) ? kExitOk : kExitFailed;
}

}  // namespace corvane::cli
