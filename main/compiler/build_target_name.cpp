// The program a build made, by the name its first target gives it.
#include "main/compiler/build_state.h"

namespace vendral {

std::string ExpandTargetName(BuildRun& /*run*/, const std::string& name) {
  return name;
}

}  // namespace vendral
