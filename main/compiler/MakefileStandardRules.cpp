// The Standard rules section: a rule per source file with the project
// headers it depends on, and its own command where make's ".c.o" rule
// cannot serve.
#include <cstdio>

#include "main/compiler/MakefileSections.h"
#include "main/compiler/MakefileTexts.h"

namespace vendral {

namespace {

constexpr size_t kLineSize = 2048;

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
  const std::string object = job.Unix(objectPath);
  const std::string source = job.Unix(file.hf_Path);
  out += object + ": " + source;
  job.dependencies().WriteDependencies(dependencies, out);

  const std::string switches = file.hf_FileData ? file.hf_FileData->pfd_CompileFlags : "";
  if (!switches.empty()) {
    // The file's own switches take the place of $(CFLAGS).
    out += "\n\t";
    if (job.Quiet()) out += "@echo Compiling $< with custom compile flags\n\t@";
    out += "$(CC) -c " + source + " -o " + object + " " + switches + "\n\n";
  } else if (!job.Quiet()) {
    out += "\n\t$(CC) -c " + source + " -o " + object + " $(CFLAGS)\n\n";
  } else if (SuffixRuleBuilds(file.hf_Path, objectPath)) {
    out += "\n\n";
  } else {
    // make's ".c.o" rule does not apply to x.cpp or x.s: a command of its
    // own keeps the compiler and $(CFLAGS) the same as for x.c.
    out += "\n\t@echo \"Compiling $<\"\n\t@$(CC) -c " + source + " -o " + object + " $(CFLAGS)\n\n";
  }
}

}  // namespace

void WriteStandardRules(MakefileJob& job, int32_t sourceCount) {
  if (sourceCount != 0) job.Banner("Standard rules");
  if (job.Quiet()) {
    job.out() +=
        "# A default rule to make all the objects listed below\n"
        "# because we are hiding compiler commands from the output\n\n"
        ".c.o:\n\t@echo \"Compiling $<\"\n\t@$(CC) -c $< -o $*.o $(CFLAGS)\n\n";
  }
  HostProject* project = job.project();
  auto node = project->hp_Files.begin();
  while (node != project->hp_Files.end() && &*node != project->hp_SourceNode) ++node;
  if (node == project->hp_Files.end()) return;
  for (int32_t i = 0; i < sourceCount && ++node != project->hp_Files.end(); ++i) {
    const auto* file = reinterpret_cast<const HostFile*>(node->ln_UserData);
    if (!file || (file->hf_Flags & HFF_NOMAKE)) continue;
    WriteSourceRule(job, *file);
  }
}

}  // namespace vendral
