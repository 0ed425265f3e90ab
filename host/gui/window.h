// "classes/window.class": windows made of the objects of the gadget classes,
// with their own modal event loop.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/exec.h"
#include "host/gui/gadget.h"

struct Window;  // the window as requesters know it (their parent)

// HandleInput results: the class in the high word, the gadget id, menu
// number or key in the low word.
constexpr uint32_t WMHI_LASTMSG = 0;  // no more input in this batch
constexpr uint32_t WMHI_CLASSMASK = 0xffff0000;
constexpr uint32_t WMHI_GADGETMASK = 0xffff;
constexpr uint32_t WMHI_CLOSEWINDOW = 1u << 16;
constexpr uint32_t WMHI_GADGETUP = 2u << 16;
constexpr uint32_t WMHI_MENUPICK = 6u << 16;
constexpr uint32_t WMHI_RAWKEY = 11u << 16;
constexpr uint32_t WMHI_VANILLAKEY = 12u << 16;

// Keys as they arrive with WMHI_VANILLAKEY and WMHI_RAWKEY.
constexpr uint16_t KEY_TAB = 9;
constexpr uint16_t KEY_RETURN = 13;
constexpr uint16_t KEY_ESCAPE = 27;
constexpr uint16_t RAWKEY_HELP = 0x5f;
constexpr uint16_t RAWKEY_ENTER = 0x43;  // the keypad's Enter

struct MenuItemSpec {
  std::string label;     // "Help..."
  std::string shortcut;  // "H"
  std::string image;     // "tbimages:help"
};

struct WindowSpec {
  std::string title;
  std::string id;      // the host remembers the window's place under it
  std::string screen;  // the public screen it opens on
  Gadget* root = nullptr;
  std::string menuTitle;  // none: no menu
  std::vector<MenuItemSpec> menu;
  int32_t innerWidth = 0;  // 0: as the contents need
  int32_t innerHeight = 0;
  bool closeGadget = true;
};

class GuiWindow {
 public:
  virtual ~GuiWindow() = default;
  // The parent to give requesters opened over this window.
  virtual Window* ParentWindow() = 0;
  virtual bool Open() = 0;
  virtual void Close() = 0;
  // Waits for the next batch of input; false when no input can come any
  // more (the caller then closes the window).
  virtual bool WaitInput() = 0;
  // The next input of the batch (WMHI_*), and its code: a chooser's or tab
  // bar's new entry, a box's state, a list's row, the menu item, the key.
  virtual uint32_t HandleInput(uint16_t* code) = 0;
  // The busy pointer: the window takes no input while it is shown.
  virtual void SetBusy(bool busy) = 0;
  virtual void ActivateGadget(Gadget* gadget) = 0;
  // The change mark the window's title shows.
  virtual void SetChanged(bool changed) = 0;
};

class WindowClass : public Interface {
 public:
  // None when no window can be made (no display, out of memory). The
  // window owns spec.root from then on.
  virtual GuiWindow* NewWindow(const WindowSpec& spec) = 0;
  // Closes the window when open and frees it with all its gadgets.
  virtual void DisposeWindow(GuiWindow* window) = 0;
};
