// Host operations on windows, requesters and images.
#pragma once

#include <cstdint>

#include "host/gui/window.h"
#include "host/records.h"

struct Image;   // an image loaded for menus and windows
struct Window;  // a window, parent of requesters

// ShowRequester kinds.
constexpr int32_t REQ_INFO = 3;
constexpr int32_t REQ_QUESTION = 4;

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
