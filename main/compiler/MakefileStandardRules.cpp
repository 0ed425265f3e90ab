// The Standard rules section: a rule per source file with the project
// headers it depends on, and its own command where make's ".c.o" rule
// cannot serve.
#include <strings.h>

#include <cstdio>
#include <functional>
#include <map>

#include "main/compiler/MakeQuoting.h"
#include "main/compiler/MakefileSections.h"
#include "main/compiler/MakefileTexts.h"

namespace vendral {

namespace {

constexpr size_t kLineSize = 2048;

// The source files the Makefile builds: the nodes under "Source files"
// with a file that is not left out.
void ForEachMadeSource(MakefileJob& job, int32_t sourceCount,
                       const std::function<void(const HostFile&)>& visit) {
  HostProject* project = job.project();
  auto node = project->hp_Files.begin();
  while (node != project->hp_Files.end() && &*node != project->hp_SourceNode) ++node;
  if (node == project->hp_Files.end()) return;
  for (int32_t i = 0; i < sourceCount && ++node != project->hp_Files.end(); ++i) {
    const auto* file = reinterpret_cast<const HostFile*>(node->ln_UserData);
    if (!file || (file->hf_Flags & HFF_NOMAKE)) continue;
    visit(*file);
  }
}

struct CaseFolded {
  bool operator()(const std::string& a, const std::string& b) const {
    return strcasecmp(a.c_str(), b.c_str()) < 0;
  }
};

void WriteSourceRule(MakefileJob& job, const HostFile& file) {
  std::string& out = job.out();
  HostProject* project = job.project();
  const int32_t depth = project->hp_DependDepth;
  if (depth != 0) {
    char line[kLineSize];
    std::snprintf(line, sizeof line, GetString(job.base(), msg::kGeneratingDependencies),
                  file.hf_Path.c_str());
    job.host()->AddOutputLine(job.app(), project, nullptr, line, 0);
  }
  DependencyList dependencies;
  job.dependencies().ScanIncludes(&dependencies, file.hf_Path, depth);
  RemoveDuplicateDependencies(job.self(), job.app(), &dependencies);

  const std::string objectPath = MakefileObjectPath(file.hf_Path);
  // The source first: a refusal names the file the user knows.
  const std::string sourceWord = job.Word(file.hf_Path);
  out += job.Word(objectPath) + ": " + sourceWord;
  job.dependencies().WriteDependencies(
      dependencies, out, [&](const std::string& dependency) { return job.Word(dependency); });

  const std::string object = job.Recipe(objectPath);
  const std::string source = job.Recipe(file.hf_Path);
  // The shell sees the names only as the recipes below give them; the
  // ".c.o" rule serves names that need no quoting.
  const bool plain = object == job.MakePath(objectPath) && source == job.MakePath(file.hf_Path);
  const std::string switches = file.hf_FileData ? file.hf_FileData->pfd_CompileFlags : "";
  if (!switches.empty()) {
    // The file's own switches take the place of $(CFLAGS).
    out += "\n\t";
    if (job.Quiet()) {
      out +=
          plain
              ? "@echo Compiling $< with custom compile flags"
              : job.Echo("Compiling " + job.MakePath(file.hf_Path) + " with custom compile flags");
      out += "\n\t@";
    }
    out += "$(CC) -c " + source + " -o " + object + " " + job.Verbatim(switches) + "\n\n";
  } else if (!job.Quiet()) {
    out += "\n\t$(CC) -c " + source + " -o " + object + " $(CFLAGS)\n\n";
  } else if (plain && SuffixRuleBuilds(file.hf_Path, objectPath)) {
    out += "\n\n";
  } else {
    // make's ".c.o" rule does not apply to x.cpp or x.s: a command of its
    // own keeps the compiler and $(CFLAGS) the same as for x.c.
    out += "\n\t";
    out += plain ? "@echo \"Compiling $<\"" : job.Echo("Compiling " + job.MakePath(file.hf_Path));
    out += "\n\t@$(CC) -c " + source + " -o " + object + " $(CFLAGS)\n\n";
  }
}

}  // namespace

void CheckObjectNames(MakefileJob& job, int32_t sourceCount) {
  // AmigaDOS names ignore case, so A.o and a.o are one file there.
  std::map<std::string, std::string, CaseFolded> sources;
  ForEachMadeSource(job, sourceCount, [&](const HostFile& file) {
    const std::string object = MakefileObjectPath(file.hf_Path);
    auto [found, added] = sources.emplace(object, file.hf_Path);
    if (added || strcasecmp(found->second.c_str(), file.hf_Path.c_str()) == 0) return;
    char line[kLineSize * 3];
    std::snprintf(line, sizeof line, GetString(job.base(), msg::kSameObject), found->second.c_str(),
                  file.hf_Path.c_str(), object.c_str());
    job.Refuse(line);
  });
}

void WriteStandardRules(MakefileJob& job, int32_t sourceCount) {
  if (sourceCount != 0) job.Banner("Standard rules");
  if (job.Quiet()) {
    job.out() +=
        "# A default rule to make all the objects listed below\n"
        "# because we are hiding compiler commands from the output\n\n"
        ".c.o:\n\t@echo 'Compiling $<'\n\t@$(CC) -c '$<' -o '$*.o' $(CFLAGS)\n\n";
  }
  ForEachMadeSource(job, sourceCount, [&](const HostFile& file) { WriteSourceRule(job, file); });
}

}  // namespace vendral
