// One line of the builder's output.
#include "frame/globals.h"
#include "main/compiler/build_state.h"
#include "main/compiler/build_strings.h"
#include "output/line_forms.h"

namespace vendral {

namespace {

void StripTrailing(std::string& line) {
  while (!line.empty() && static_cast<unsigned char>(line.back()) < 0x21) line.pop_back();
}

// The log is opened once, at its end, and kept open for the build.
void Log(BuildRun& run, const std::string& line) {
  HostProject* project = run.project;
  if (!(project->hp_Flags & PRJF_LOG)) return;
  if (project->hp_LogFile.empty()) {
    Output(run, GetString(run.base, msg::kNoLogName), run.app->ha_ErrorPen);
    project->hp_Flags &= ~PRJF_LOG;
    return;
  }
  if (!run.log) {
    run.log = IDOS->Open(project->hp_LogFile, MODE_READWRITE);
    if (!run.log) return;
    IDOS->Seek(run.log, 0, OFFSET_END);
  }
  IDOS->FPuts(run.log, line + "\n");
}

}  // namespace

void HandleLine(BuildRun& run, std::string line) {
  StripTrailing(line);
  Log(run, line);
  if (!run.output) {
    OutputReaderSetup setup;
    setup.plugin = run.plugin;
    setup.helpPlugin = run.data->md_Interface;
    setup.help = run.base->lb_ErrorHelp;
    setup.host = run.host;
    setup.app = run.app;
    setup.project = run.project;
    run.output = std::make_unique<OutputReader>(setup);
  }
  const OutputRow& row = run.output->Read(line);
  // After the user's break make reports the stop it was told to make
  // ("Interrupt", or "wait: No child processes" when the break reached its
  // child first): the abort itself is the one error for that.
  if (run.aborted && IsMakeLine(line.c_str())) return;
  if (row.countsAsWarning) ++run.warnings;
  if (row.countsAsError) ++run.errors;
}

}  // namespace vendral
