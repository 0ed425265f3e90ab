// A small project for the window tests: two targets, the plug-in's records,
// a directory of its own.
#pragma once

#include <memory>
#include <string>

#include "corvane/host/project.h"

namespace testsupport {

std::unique_ptr<corvane::Project> MakeDemoProject(corvane::Host& host, const std::string& dir);

}  // namespace testsupport
