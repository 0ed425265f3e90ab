/*
 * Gives the command line its Qt desktop backend, then runs it.
 */
#include "corvane/cli/cli.h"
#include "corvane/cli/desktop.h"
#include "corvane/gui/qt/qt_backend.h"

int main(int argc, char** argv) {
  corvane::cli::SetDesktopBackend(corvane::gui::MakeQtBackend, corvane::gui::QtScriptRunner);
  return corvane::cli::Main(argc, argv);
}
