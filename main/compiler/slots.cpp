// Makefile generation in the "main" table: the generator and the
// build-options prompt.
#include "frame/guarded.h"
#include "frame/slot_groups.h"
#include "main/GetBuildOptions/GetBuildOptions.h"
#include "main/compiler/WriteMakefile.h"

namespace vendral {

void FillMakefileSlots(PluginInterface* iface) {
  iface->WriteMakefile = Guarded<&WriteMakefile>;
  iface->GetBuildOptions = Guarded<&GetBuildOptions>;
}

}  // namespace vendral
