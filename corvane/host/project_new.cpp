/*
 * Makes a project from a profile and a directory. NewProject starts from FreshProject, puts the
 * real directory and names over the "Untitled" ones, adds the given or found files and creates the
 * default target last. The search for files needs the project as well as the directory, because
 * the project's category patterns decide which names count as sources. On failure no project is
 * returned and error holds the reason.
 */
#include "corvane/host/project_new.h"

#include <sched.h>

#include <algorithm>
#include <thread>

#include "corvane/host/host.h"
#include "corvane/paths/host_path.h"
#include "frame/attr_tags.h"
#include "main/PluginData/PluginData.h"
#include "targets/BuildTarget.h"

namespace corvane {

namespace {

constexpr size_t kPathSize = 2048;
// The starting directory has depth 0, so directories up to 16 levels below it are read and deeper
// ones are passed over.
constexpr int kMaxDepth = 16;

// The plug-in gets the address of cell and stores a text pointer there. The text is copied before
// FreeVec gives its memory back; if cell stays 0 the result is empty.
std::string TextAttr(Host& host, uint32_t tag) {
  PluginInterface* main = host.main();
  uintptr_t cell = 0;
  TagItem tags[] = {{tag, reinterpret_cast<uintptr_t>(&cell)}, {TAG_DONE, 0}};
  main->GetPluginAttrs(main, &host.app(), nullptr, tags);
  std::string text = cell ? reinterpret_cast<const char*>(cell) : "";
  host.system().FreeVec(reinterpret_cast<void*>(cell));
  return text;
}

void Collect(Host& host, Project& project, const std::string& dir, int depth,
             std::vector<std::string>& found, std::string& unnamed) {
  DosServices& dos = host.dos();
  DosLock* lock = dos.Lock(dir, SHARED_LOCK);
  if (!lock) return;
  std::vector<ExamineData> entries;
  dos.ExamineDir(lock, entries);
  // Released before the recursion below, which works on the copied entries, so the walk does not
  // hold a lock for each level.
  dos.UnLock(lock);
  for (const ExamineData& entry : entries) {
    if (entry.ed_Name.empty() || entry.ed_Name[0] == '.') continue;
    // AmigaDOS reads a ':' as the end of a volume name.
    if (entry.ed_Name.find(':') != std::string::npos) {
      // Given as a host path, since the name cannot be written as an AmigaDOS one; later names of
      // this kind are skipped without replacing the first.
      if (unnamed.empty()) unnamed = dos::ToHostPath(dir) + "/" + entry.ed_Name;
      continue;
    }
    std::string path = dir;
    if (!dos.AddPart(path, entry.ed_Name, kPathSize)) continue;
    // Links to directories are not followed, so a link that points back up the tree cannot send
    // the walk round in circles.
    if (entry.IsDir() && !entry.IsLink()) {
      if (depth < kMaxDepth) Collect(host, project, path, depth + 1, found, unnamed);
    } else if (entry.IsFile()) {
      int32_t category = project.CategoryOf(path);
      if (category == HFT_HEADER || category == HFT_SOURCE) found.push_back(path);
    }
  }
}

}  // namespace

bool ParseProfile(const std::string& text, Profile& profile) {
  if (text == "linux") {
    profile = Profile::kLinux;
  } else if (text == "amigaos") {
    profile = Profile::kAmigaOS;
  } else {
    return false;
  }
  return true;
}

std::vector<std::string> FindSourceFiles(Host& host, Project& project, const std::string& dir,
                                         std::string* unnamed) {
  std::vector<std::string> found;
  std::string skipped;
  Collect(host, project, dir, 0, found, skipped);
  if (unnamed) *unnamed = skipped;
  // Directory order is not fixed, so sorting makes the same tree give the same project each time.
  std::sort(found.begin(), found.end());
  return found;
}

unsigned MachineJobs() {
  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  // Counts the processors this process may run on: when it is confined to 2 of 16, the answer is
  // 2. The fallback may report 0 for unknown, which is raised to 1.
  if (sched_getaffinity(0, sizeof cpus, &cpus) == 0 && CPU_COUNT(&cpus) > 0) {
    return static_cast<unsigned>(CPU_COUNT(&cpus));
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

std::string LinuxBuilder(unsigned jobs) {
  // The -f comes last because it takes a file name, so the Makefile's name has to follow this
  // text. Eight jobs give "make -j 8 -O -f".
  return "make -j " + std::to_string(jobs) + " -O -f";
}

std::unique_ptr<Project> FreshProject(Host& host, Profile profile) {
  auto project = std::make_unique<Project>(host);
  HostProject& p = project->record();
  p.hp_Name = "Untitled";
  p.hp_Title = "Project:  " + p.hp_Name;
  p.hp_FileName = p.hp_Name + ".qpx";
  p.hp_Flags = PRJF_AUTOMAKE | PRJF_MAKESTALE;
  p.hp_DependDepth = 3;
  p.hp_MakefileName = "Makefile";
  p.hp_StackSize = 65536;
  if (profile == Profile::kLinux) {
    p.hp_Compiler = "gcc";
    // A warning in a real project must not fail its build.
    p.hp_CompilerSwitches = "-Wall -O2 -g";
    p.hp_Builder = LinuxBuilder(MachineJobs());
    if (p.hp_PluginData) p.hp_PluginData->pd_Flags |= PDF_LINKMAKEPATHS;
  } else {
    p.hp_CompilerSwitches = TextAttr(host, PLA_CompilerSwitches);
    p.hp_Compiler = TextAttr(host, PLA_Compiler);
    p.hp_Builder = TextAttr(host, PLA_Builder);
    p.hp_Debugger = TextAttr(host, PLA_Debugger);
  }
  return project;
}

void AddDefaultTarget(Host& host, Project& project, Profile profile) {
  PluginInterface* main = host.main();
  HostProject& p = project.record();
  // The target takes its name from hp_Name, so the name must be final before this call. Linker and
  // switches are set for linux alone; the other profile keeps what the plug-in chose.
  BuildTarget* target = main->CreateDefaultTarget(main, &p, p.hp_Name.c_str());
  if (target && profile == Profile::kLinux) {
    TagItem tags[] = {{TA_Linker, reinterpret_cast<uintptr_t>("gcc")},
                      {TA_Switches, reinterpret_cast<uintptr_t>("")},
                      {TAG_DONE, 0}};
    main->SetTargetAttrs(main, target, tags);
  }
}

std::unique_ptr<Project> NewProject(Host& host, const NewProjectSpec& spec, std::string& error) {
  PluginInterface* main = host.main();
  if (!main) {
    error = "no plug-in is loaded";
    return nullptr;
  }
  ExamineData data;
  if (!host.dos().ExamineObject(spec.directory, data) || !data.IsDir()) {
    error = spec.directory + " is not a directory";
    return nullptr;
  }
  std::unique_ptr<Project> project = FreshProject(host, spec.profile);
  HostProject& p = project->record();
  p.hp_Directory = spec.directory;
  p.hp_Name = spec.name;
  // "Work:src/demo/" loses its trailing slash and yields "demo". Without that step the part after
  // the last slash would be empty.
  if (p.hp_Name.empty()) {
    std::string dir = spec.directory;
    while (!dir.empty() && dir.back() == '/') dir.pop_back();
    size_t part = host.dos().FilePart(dir);
    p.hp_Name = dir.substr(part);
    if (!p.hp_Name.empty() && p.hp_Name.back() == ':') p.hp_Name.pop_back();
  }
  // FreshProject built the title and file name from "Untitled", so both are built again from the
  // real name.
  p.hp_Title = "Project:  " + p.hp_Name;
  p.hp_FileName = p.hp_Name + ".qpx";

  std::string unnamed;
  std::vector<std::string> files =
      spec.files.empty() ? FindSourceFiles(host, *project, spec.directory, &unnamed) : spec.files;
  // When spec.files is given no search runs, so unnamed stays empty and this test passes.
  // Otherwise one such name stops the whole project instead of leaving the file out silently.
  if (!unnamed.empty()) {
    error = unnamed + ": a ':' in a file name cannot be part of an AmigaDOS path";
    return nullptr;
  }
  for (const std::string& file : files) {
    HostFile* entry = project->AddFile(file);
    main->GetPluginFileData(main, &host.app(), &p, entry);
  }
  AddDefaultTarget(host, *project, spec.profile);
  return project;
}

}  // namespace corvane
