// Project files named on the command line.
#pragma once

#include <memory>
#include <string>

#include "corvane/cli/cli.h"
#include "corvane/host/project.h"
#include "host/dos.h"

namespace corvane::cli {

// A path as the user typed it (the machine's form) as an absolute AmigaDOS path.
std::string AmigaPathOf(const std::string& hostPath);
// The machine's form of an AmigaDOS path, for messages.
std::string HostPathOf(const std::string& amigaPath);

// The project's file a command names: its path as shown, or the end of it
// from a '/' or ':' on ("main.c", "src/main.c"), case ignored; the first
// that matches, or none.
HostFile* FindFileArg(Project& project, const std::string& which);

// What a command does with the project it names.
enum class ProjectUse {
  kRead,  // reads it; a save at the end keeps others' changes made meanwhile
  kEdit,  // changes it: other commands' changes wait until this one has saved
};

// Loads the project file and makes it the project in front; none with the
// reason printed (the caller exits 2: the job could not start). Warnings
// about the file go to the error stream. For kEdit the edit lock is taken
// first, with a line on the error stream when another command holds it for
// longer than a moment.
std::unique_ptr<Project> OpenProjectArg(Host& host, Context& context, const char* command,
                                        const std::string& arg, ProjectUse use = ProjectUse::kEdit);
// Saves it where it came from; false with the reason printed. When another
// command replaced the file since this one read it, nothing is saved: for
// a kRead project that is told and answers true (the other's change is
// kept), else it is a failure.
bool SaveProjectArg(Project& project, Context& context, const char* command,
                    const std::string& arg);

// The project directory as this thread's current directory while the
// plug-in works: the Makefile, relative include paths and headers are named
// from it. The old directory comes back with the object.
class InProjectDirectory {
 public:
  InProjectDirectory(DosServices& dos, const std::string& dir);
  ~InProjectDirectory();
  InProjectDirectory(const InProjectDirectory&) = delete;
  InProjectDirectory& operator=(const InProjectDirectory&) = delete;
  bool entered() const { return lock_ != nullptr; }

 private:
  DosServices& dos_;
  DosLock* lock_ = nullptr;
  DosLock* old_ = nullptr;
};

}  // namespace corvane::cli
