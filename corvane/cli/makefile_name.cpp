#include "corvane/cli/makefile_name.h"

#include "main/compiler/MakefileOwner.h"

namespace corvane::cli {

namespace {

constexpr size_t kPathSize = 2048;

}  // namespace

void ChooseMakefileName(Host& host, Context& context, HostProject& p) {
  std::string foreign;
  std::string name = p.hp_MakefileName;
  for (int n = 1;; ++n) {
    std::string path = p.hp_Directory, onDisk;
    if (!host.dos().AddPart(path, name, kPathSize)) return;
    if (vendral::OwnerOfMakefile(host.dos(), path, &onDisk) != vendral::MakefileOwner::kOther) {
      break;
    }
    if (foreign.empty()) foreign = onDisk;
    name = n == 1 ? "Makefile.corvane" : "Makefile.corvane" + std::to_string(n);
  }
  if (foreign.empty()) return;
  p.hp_MakefileName = name;
  std::fprintf(context.out,
               "The directory has a makefile of its own (%s), left as it is; the project's is "
               "%s\n",
               foreign.c_str(), name.c_str());
}

}  // namespace corvane::cli
