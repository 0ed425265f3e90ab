// The sections of the generated Makefile, each appended to the job's text,
// in the order they are written.
#pragma once

#include <cstdint>
#include <string>

#include "main/compiler/MakefileJob.h"

struct CustomRule;

namespace vendral {

void WriteHeader(MakefileJob& job);
void WriteCustomIncludes(MakefileJob& job);
void WriteObjects(MakefileJob& job);
void WriteVariables(MakefileJob& job);
void WriteGeneralRules(MakefileJob& job);
void WriteTargetRules(MakefileJob& job);
// sourceCount: the number of nodes under the "Source files" heading.
void WriteStandardRules(MakefileJob& job, int32_t sourceCount);
// Refuses the Makefile when two sources compile to one object (a.c and
// a.cpp both to a.o): one would overwrite the other.
void CheckObjectNames(MakefileJob& job, int32_t sourceCount);
void WriteCustomRules(MakefileJob& job);

// A custom rule's target as a word of a rule line: a phony rule's name as
// it is, a file's in make's form.
std::string CustomRuleWord(MakefileJob& job, const CustomRule& rule);

}  // namespace vendral
