// Making a new project: the host's profile decides the tools.
//
//   linux    the machine's gcc, with -Wall -O2 -g, and make, running as many
//            jobs as the machine has cores with each job's output kept
//            together; the default target linked by gcc with no extra
//            switches, libraries on the link line in make's form
//   amigaos  the plug-in's own AmigaOS tool defaults, for cross development
//            against an SDK reached through the SDK: assign
//
// Both create the Makefile automatically with a dependency depth of 3, name
// it "Makefile" (the caller may choose another name), give the build 65536
// bytes of stack and name the default target after the project. A new
// project's Makefile is due.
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

// A fresh project named "Untitled" with the profile's tools and settings,
// no directory, files or targets yet (an import fills them in).
std::unique_ptr<Project> FreshProject(Host& host, Profile profile);
// The default target, named after the project, linked as the profile links.
void AddDefaultTarget(Host& host, Project& project, Profile profile);

// The number of jobs the linux profile's make runs: the cores this process
// may use.
unsigned MachineJobs();
// The linux profile's builder for that many jobs: "make -j N -O -f".
std::string LinuxBuilder(unsigned jobs);

// The header and source files below a directory (AmigaDOS paths, sorted),
// skipping hidden directories. A name with a ':' has no AmigaDOS path: the
// first such is given in unnamed (as dir/name) and left out.
std::vector<std::string> FindSourceFiles(Host& host, Project& project, const std::string& dir,
                                         std::string* unnamed = nullptr);

}  // namespace corvane
