#include "corvane/cli/makefile_name.h"

#include <optional>

#include "main/compiler/MakefileOwner.h"

namespace corvane::cli {

namespace {

constexpr size_t kPathSize = 2048;
constexpr size_t kLineSize = 1024;
constexpr int kHeaderLines = 6;

// The project other than p a Makefile of the plug-in's at path was written
// for; none when the file is p's, no Makefile of the plug-in's or absent.
std::optional<std::string> OtherProjectOf(DosServices& dos, const std::string& path,
                                          const HostProject& p) {
  DosFile* file = dos.Open(path, MODE_OLDFILE);
  if (!file) return std::nullopt;
  std::string lines;
  char line[kLineSize];
  for (int i = 0; i < kHeaderLines && dos.FGets(file, line, sizeof line); ++i) lines += line;
  dos.Close(file);
  std::optional<std::string> project = vendral::ProjectOfMakefile(lines);
  if (project && *project == p.hp_Name) return std::nullopt;
  return project;
}

}  // namespace

void ChooseMakefileName(Host& host, Context& context, HostProject& p) {
  std::string foreign;       // a Makefile of the directory's own
  std::string otherFile;     // the Makefile of another project here
  std::string otherProject;  // and that project's name
  std::string name = p.hp_MakefileName;
  for (int n = 1;; ++n) {
    std::string path = p.hp_Directory, onDisk;
    if (!host.dos().AddPart(path, name, kPathSize)) return;
    const vendral::MakefileOwner owner = vendral::OwnerOfMakefile(host.dos(), path, &onDisk);
    if (owner == vendral::MakefileOwner::kNone) break;
    if (owner == vendral::MakefileOwner::kPlugin) {
      // Two projects sharing one Makefile would each build with the other's.
      const std::optional<std::string> project = OtherProjectOf(host.dos(), path, p);
      if (!project) break;
      if (otherFile.empty()) {
        otherFile = onDisk;
        otherProject = *project;
      }
    } else if (foreign.empty()) {
      foreign = onDisk;
    }
    name = n == 1 ? "Makefile.corvane" : "Makefile.corvane" + std::to_string(n);
  }
  if (name == p.hp_MakefileName) return;
  p.hp_MakefileName = name;
  if (!foreign.empty()) {
    std::fprintf(context.out,
                 "The directory has a makefile of its own (%s), left as it is; the project's is "
                 "%s\n",
                 foreign.c_str(), name.c_str());
  } else {
    std::fprintf(context.out,
                 "%s is the Makefile of the project \"%s\", left as it is; this project's is %s\n",
                 otherFile.c_str(), otherProject.c_str(), name.c_str());
  }
}

std::optional<std::string> MakefileOfAnotherProject(Host& host, const HostProject& p) {
  std::string path = p.hp_Directory;
  if (!host.dos().AddPart(path, p.hp_MakefileName, kPathSize)) return std::nullopt;
  return OtherProjectOf(host.dos(), path, p);
}

}  // namespace corvane::cli
