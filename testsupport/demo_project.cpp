/*
 * Builds a filled-in project record without reading a project file, creating its directory with a
 * src folder on disk first.
 */
#include "testsupport/demo_project.h"

#include <filesystem>

#include "corvane/host/host.h"
#include "corvane/paths/host_path.h"

namespace testsupport {

std::unique_ptr<corvane::Project> MakeDemoProject(corvane::Host& host, const std::string& dir) {
  std::filesystem::create_directories(dir + "/src");
  auto project = std::make_unique<corvane::Project>(host);
  HostProject& p = project->record();
  p.hp_Name = "demo";
  p.hp_FileName = "demo.qpx";
  p.hp_Directory = corvane::dos::ToAmigaDosPath(dir);
  p.hp_Compiler = "gcc:bin/gcc";
  p.hp_CompilerSwitches = "-O2";
  p.hp_Builder = "make -f";
  p.hp_MakefileName = "Makefile";
  p.hp_Flags = 0;
  PluginInterface* main = host.main();
  // The targets come from the plug-in's own allocator, so the plug-in must already be started in
  // host.
  for (const char* name : {"demo", "tool"}) p.hp_Targets.push_back(main->AllocTarget(main, name));
  return project;
}

}  // namespace testsupport
