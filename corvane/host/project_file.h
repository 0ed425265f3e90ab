// The host's project file ("NAME.qpx"), an XML document:
//
//   <?xml version="1.0" encoding="iso-8859-1"?>
//   <!DOCTYPE corvane_project>
//   <project name=".." directory=".." compiler=".." ... [plug-in attributes]>
//     <includepaths><path name=".." /></includepaths>
//     <files><file path=".." type="2" hostflags="0x0" [plug-in attributes] /></files>
//     <targets>[the plug-in's targets]</targets>
//     [the plug-in's sections]
//   </project>
//
// File paths inside the project directory are stored relative to it. The
// directory the project was saved in is kept, so a project folder that was
// moved or cloned elsewhere still finds its files and targets.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "corvane/host/project.h"

namespace corvane {

// Loads the project file (AmigaDOS path); none with the reason in error.
// Numbers outside the ranges `set` keeps are clamped into them, with one
// line saying so added to warnings when given.
std::unique_ptr<Project> LoadProject(Host& host, const std::string& path, std::string& error,
                                     std::vector<std::string>* warnings = nullptr);

// Writes a new file of this save's own and puts it in the place of the old
// one (through a link, of the file it names), keeping its protection: an
// interrupted save leaves the old project intact, and saves side by side
// leave one of them whole. False with the reason.
bool SaveProject(Project& project, const std::string& path, std::string& error);

}  // namespace corvane
