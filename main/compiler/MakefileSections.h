// The sections of the generated Makefile, each appended to the job's text,
// in the order they are written.
#pragma once

#include <cstdint>

#include "main/compiler/MakefileJob.h"

namespace vendral {

void WriteHeader(MakefileJob& job);
void WriteCustomIncludes(MakefileJob& job);
void WriteObjects(MakefileJob& job);
void WriteVariables(MakefileJob& job);
void WriteGeneralRules(MakefileJob& job);
void WriteTargetRules(MakefileJob& job);
// sourceCount: the number of nodes under the "Source files" heading.
void WriteStandardRules(MakefileJob& job, int32_t sourceCount);
void WriteCustomRules(MakefileJob& job);

}  // namespace vendral
