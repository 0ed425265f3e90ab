// Host operations on windows, requesters and images.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/gui/window.h"
#include "host/records.h"

struct Image;           // an image loaded for menus and windows
struct Window;          // a window, parent of requesters
struct ProgressWindow;  // the host's progress window

// ShowRequester kinds.
constexpr int32_t REQ_INFO = 3;
constexpr int32_t REQ_QUESTION = 4;

// CheckProgressCancel answers.
constexpr int32_t PROGRESS_GOING = -1;
constexpr int32_t PROGRESS_CANCELLED = 1;

// One check box of an options window.
struct CheckBoxItem {
  std::string cb_Label;  // an underscore marks the shortcut letter
  bool cb_Checked = false;
};

class WindowServices {
 public:
  virtual ~WindowServices() = default;
  // Answers count the buttons from 1 at the left; the rightmost answers 0.
  virtual int32_t ShowRequester(HostApp* app, const char* title, const char* body,
                                const char* buttons, Window* window, int32_t kind) = 0;
  // The main window, parent of the plug-in's requesters.
  virtual Window* MainWindow(HostApp* app) = 0;
  // None when the image cannot be had; that is not an error.
  virtual Image* LoadImage(HostApp* app, const char* name) = 0;
  virtual Image* LoadButtonImage(HostApp* app, const char* name) = 0;
  virtual void DisposeImage(Image* image) = 0;

  // The progress window on the named screen, with the host's image: a text,
  // a second line under it, a gauge from 0 to max at 0 and, when a label is
  // given, a cancel button. None when it cannot be opened; the calls below
  // accept none and do nothing.
  virtual ProgressWindow* OpenProgress(HostApp* app, const char* screen, const char* text,
                                       const char* secondLine, uint32_t max,
                                       const char* cancelButton) = 0;
  // Moves the gauge to value; a second line of none keeps the one shown.
  virtual void SetProgress(ProgressWindow* window, uint32_t value, const char* secondLine) = 0;
  // PROGRESS_GOING until the cancel button is pressed, PROGRESS_CANCELLED
  // from then on.
  virtual int32_t CheckProgressCancel(ProgressWindow* window) = 0;
  virtual void CloseProgress(ProgressWindow* window) = 0;

  // A modal window with the host's image beside a text, check boxes under it
  // and a row of buttons ("O_K|_Cancel"). The boxes change only when the
  // answer is not 0; answers count the buttons as requesters do.
  virtual int32_t AskCheckBoxes(HostApp* app, const char* windowId, const char* title,
                                const char* body, std::vector<CheckBoxItem>& items,
                                const char* buttons) = 0;
  // A window with an image (a file name, may be none) beside a text and a
  // read-only list of lines in their pens (ln_Pen) under it, open until the
  // user closes it.
  virtual void ShowTextList(HostApp* app, const char* title, const char* image, const char* text,
                            const NodeList& lines) = 0;
  // The busy pointer over one of the plug-in's windows.
  virtual void SetWindowBusy(HostApp* app, GuiWindow* window, int32_t busy) = 0;
  // Enables the up and down buttons for the selected row of list (none:
  // both disabled): up unless it is the first, down unless it is the last.
  virtual void UpdateMoveButtons(GuiWindow* window, Gadget* up, Gadget* down, const NodeList* list,
                                 const ListNode* row) = 0;
  // Moves row one place up (1) or down (2) with the list detached from its
  // gadget meanwhile; the row stays selected.
  virtual void MoveListNode(Gadget* listGadget, Gadget* up, Gadget* down, GuiWindow* window,
                            NodeList* list, ListNode* row, int32_t direction) = 0;
  // Opens the IDE's help at an anchor such as "projectinfo.html#general".
  virtual void ShowHelpPage(HostApp* app, const char* anchor) = 0;
};
