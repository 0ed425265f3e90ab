// The build process: runs the builder, reads its output, reports the result.
#pragma once

#include <cstdint>

struct MakeData;

namespace vendral {

// The process entry: owns data from here on. 0, or 20 without an
// application or a project.
int32_t RunBuildProcess(MakeData* data);

}  // namespace vendral
