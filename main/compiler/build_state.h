// What one run of the build process keeps while it works.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "frame/library.h"
#include "host/dos.h"
#include "main/PluginData/PluginData.h"
#include "main/compiler/MakeData.h"
#include "main/compiler/output_reader.h"

namespace vendral {

struct BuildRun {
  MakeData* data = nullptr;
  LibraryBase* base = nullptr;
  HostServices* host = nullptr;
  PluginInterface* plugin = nullptr;  // the project's interface
  HostApp* app = nullptr;
  HostProject* project = nullptr;
  PluginData* settings = nullptr;
  int32_t savedCompilerType = 0;

  std::string arguments;
  std::string commandLine;
  DosFile* readEnd = nullptr;  // the plug-in reads the builder's output here
  DosFile* builderOutput = nullptr;
  DosFile* builderInput = nullptr;
  DosFile* writeEnd = nullptr;  // the plug-in could feed the builder here
  bool streamsOpen = false;

  // This build's own builder: its exit clears only this flag.
  DosProcess* builder = nullptr;
  std::shared_ptr<std::atomic<bool>> builderRunning;
  bool builderStarted = false;
  int32_t builderResult = 0;  // its return code once it has ended

  DateStamp start;
  long warnings = 0;
  long errors = 0;
  bool aborted = false;

  DosFile* log = nullptr;                // open while the build logs
  std::unique_ptr<OutputReader> output;  // made at the first line
  std::string completionLine;
  std::string elapsedLine;
};

// A target name with $(NAME) references expanded through the Makefile's
// variables; empty when it cannot be.
std::string ExpandTargetName(BuildRun& run, const std::string& name);

// Adds a row to the project's build output.
void Output(BuildRun& run, const std::string& text, int32_t pen, InfoNode* info = nullptr);

// One line of the builder's output: logged, classified, located, counted.
void HandleLine(BuildRun& run, std::string line);
// The rows after the builder: aborted, the program's version, the summary.
void FinishBuild(BuildRun& run);
// Always last: state, elapsed time, reboot, sound, notification.
void EndBuild(BuildRun& run);

}  // namespace vendral
