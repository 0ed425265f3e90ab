// Making a new project: the host's profile decides the tools.
//
//   linux    the machine's gcc and make; the default target linked by gcc
//            with no extra switches
//   amigaos  the plug-in's own AmigaOS tool defaults, for cross development
//            against an SDK reached through the SDK: assign
//
// Both create the Makefile automatically with a dependency depth of 3, name
// it "Makefile", give the build 65536 bytes of stack and name the default
// target after the project.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "corvane/host/project.h"

namespace corvane {

enum class Profile { kLinux, kAmigaOS };

bool ParseProfile(const std::string& text, Profile& profile);

struct NewProjectSpec {
  std::string directory;  // AmigaDOS path of the project directory
  std::string name;       // empty: the directory's name
  Profile profile = Profile::kLinux;
  std::vector<std::string> files;  // AmigaDOS paths; empty: the C/C++ files found below directory
};

std::unique_ptr<Project> NewProject(Host& host, const NewProjectSpec& spec, std::string& error);

// The header and source files below a directory (AmigaDOS paths, sorted),
// skipping hidden directories.
std::vector<std::string> FindSourceFiles(Host& host, Project& project, const std::string& dir);

}  // namespace corvane
