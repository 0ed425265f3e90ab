// The host's progress, options and list windows: kept as plain data by
// Dialogs, shown by whoever watches them.
#include "corvane/host/host_library.h"

namespace corvane {

// The pointer returned comes from dialogs_ and is the handle for the three calls below:
// SetProgress and CheckProgressCancel while the work runs, then CloseProgress. The app plays no
// part in the lookup.
ProgressWindow* HostLibrary::OpenProgress(HostApp* /*app*/, const char* screen, const char* text,
                                          const char* secondLine, uint32_t max,
                                          const char* cancelButton) {
  return dialogs_.Open(screen, text, secondLine, max, cancelButton);
}

void HostLibrary::SetProgress(ProgressWindow* window, uint32_t value, const char* secondLine) {
  dialogs_.Set(window, value, secondLine);
}

// PROGRESS_CANCELLED sticks to the window, so later calls repeat it although the press itself has
// been used up. A null window, or one opened without a cancel button, answers PROGRESS_GOING.
int32_t HostLibrary::CheckProgressCancel(ProgressWindow* window) {
  return dialogs_.CheckCancel(window);
}

void HostLibrary::CloseProgress(ProgressWindow* window) {
  dialogs_.Close(window);
}

// items carries the ticks both ways: an accepting answer writes cb_Checked back, while a cancel
// returns 0 and leaves the caller's ticks as they were.
int32_t HostLibrary::AskCheckBoxes(HostApp* /*app*/, const char* windowId, const char* title,
                                   const char* body, std::vector<CheckBoxItem>& items,
                                   const char* buttons) {
  return dialogs_.AskCheckBoxes(windowId, title, body, items, buttons);
}

void HostLibrary::ShowTextList(HostApp* /*app*/, const char* title, const char* image,
                               const char* text, const NodeList& lines) {
  dialogs_.ShowTextList(title, image, text, lines);
}

}  // namespace corvane
