/*
 * Opening and closing a window only leave a note with its title; waiting lets the script drive the
 * window and then reports whether input came.
 */
#include "corvane/gui/scripted_backend.h"

#include "corvane/gui/describe.h"

namespace corvane::gui {

bool ScriptedBackend::OpenWindow(ModelWindow& window) {
  runner_.Note("open " + Quoted(window.spec().title));
  return true;
}

void ScriptedBackend::CloseWindow(ModelWindow& window) {
  runner_.Note("closed " + Quoted(window.spec().title));
}

bool ScriptedBackend::WaitInput(ModelWindow& window) {
  runner_.Drive(window);
  return window.HasInput();
}

}  // namespace corvane::gui
