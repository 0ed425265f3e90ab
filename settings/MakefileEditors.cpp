// The Makefile content editors' windows come with the target editor; until
// then the buttons change nothing.
#include "settings/MakefileEditors.h"

namespace vendral {

uint32_t EditCustomIncludes(PluginInterface*, HostApp*, HostProject*) {
  return 0;
}

uint32_t EditCustomVariables(PluginInterface*, HostApp*, HostProject*) {
  return 0;
}

uint32_t EditCustomRules(PluginInterface*, HostApp*, HostProject*) {
  return 0;
}

}  // namespace vendral
