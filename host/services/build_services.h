// Host operations around builds: the build output list, running commands,
// temporary files and the state of the IDE while it builds.
#pragma once

#include <cstdint>
#include <string>

#include "host/records.h"

struct DosFile;

class BuildServices {
 public:
  virtual ~BuildServices() = default;
  // Appends a row to the project's build output (hp_Output): the text, its
  // pen and, as user value, info (a location record the host keeps) or none.
  // The rows of one message (its source echo) pass the same record again:
  // the answer's user value is the record as the host keeps it. Safe to
  // call from the build process.
  virtual ListNode* AddOutputLine(HostApp* app, HostProject* project, InfoNode* info,
                                  const char* text, int32_t pen) = 0;
  // The project's file entry whose match path names path, or none.
  virtual HostFile* FindProjectFile(HostApp* app, HostProject* project, const char* path) = 0;
  // Locks (0) or unlocks (1) the IDE's windows around a long job.
  virtual void SetGUIEnabled(HostApp* app, int32_t enabled) = 0;
  // A fresh name for a temporary file below T:; empty when none can be had.
  virtual std::string GetTempFileName() = 0;
  // Runs a command line to its end with dir as its current directory, its
  // output going where the IDE shows command output; the return code, or
  // -1 when it could not start.
  virtual int32_t RunCommand(HostApp* app, const char* dir, const char* command, int32_t flags) = 0;
  // Runs a command line as a process of its own (name, or none); mode 1
  // waits for it to end. The return code, or -1 when it could not start.
  virtual int32_t RunCommandSync(const char* command, const char* processName, int32_t reserved,
                                 int32_t mode, int32_t input, int32_t output) = 0;

  // --- the build ---------------------------------------------------------
  // Makes the location record of a message in a project file and keeps it;
  // it is then passed to AddOutputLine. A record the plug-in made itself
  // and passes to AddOutputLine is handed over to the host.
  virtual InfoNode* AddBuildMessage(HostApp* app, HostProject* project, HostFile* file,
                                    int32_t severity, int32_t line, int32_t column,
                                    const char* text) = 0;
  // Two connected ends: what is written to writeEnd is read from readEnd.
  // name receives a name for the pair. False when none can be made.
  virtual bool OpenBuildStream(DosFile** readEnd, DosFile** writeEnd, char* name,
                               size_t nameSize) = 0;
  // 1 while a build of the project runs, 0 afterwards.
  virtual void SetBuildState(HostApp* app, HostProject* project, int32_t state) = 0;
  virtual void SetProjectState(HostApp* app, HostProject* project, int32_t state) = 0;
  virtual void BuildFinished(HostApp* app, HostProject* project) = 0;
  // A path taken from the current directory made absolute in place; false
  // when it would not fit in size.
  virtual bool MakeAbsolutePath(HostApp* app, std::string& path, size_t size) = 0;
  // The program the project builds (its first target), or empty.
  virtual std::string GetTargetName(HostProject* project) = 0;
  // Host commands by number: 39 run, 40 debug.
  virtual void SetCommandEnabled(HostApp* app, int32_t command, int32_t enabled) = 0;
  virtual void ShowBuildOutput(HostApp* app, int32_t show) = 0;
  // Selects a row of the build output list; -1 selects none.
  virtual void SelectOutputRow(HostApp* app, int32_t row) = 0;
  // The text pen of the project's tab (reset and redrawn with it).
  virtual void SetTabPen(HostApp* app, HostProject* project, int32_t pen) = 0;
  // Opens the project's Makefile as a document (shown when activate is
  // set) and answers it; none when it cannot be opened.
  virtual HostFile* OpenBuildScript(HostApp* app, HostProject* project, int32_t activate,
                                    int32_t load) = 0;
  virtual void RefreshProjectView(HostApp* app, HostProject* project, int32_t what,
                                  int32_t redraw) = 0;
  virtual void RefreshProjectTab(HostApp* app, HostProject* project, int32_t redraw) = 0;
  // Whether the IDE's window is the one the user works in.
  virtual bool IsIDEActive(HostApp* app) = 0;
  virtual std::string GetFrontScreen() = 0;
  virtual void RebootAfterBuild(HostApp* app, HostProject* project) = 0;
  virtual void PlaySound(HostApp* app, const char* path) = 0;
  // A desktop notification on screen, with a command to run when clicked.
  virtual void Notify(HostApp* app, const char* screen, const char* text, const char* command) = 0;
};
