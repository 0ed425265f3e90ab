// The window the three Makefile content editors share: a framed list of a
// working copy with "_New", "_Edit", "_Delete", the arrows (and "_Run"),
// "O_K", and the discard question.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "frame/catalog.h"
#include "frame/gui_kit.h"
#include "frame/library.h"

namespace vendral {

struct ContentListWindow;

// What differs between the three windows.
struct ContentListKind {
  CatString title{}, frame{};
  const CatString* listHint = nullptr;  // none: no hint
  CatString newHint{}, editHint{}, deleteHint{}, upHint{}, downHint{};
  CatString discard{};
  const char* id = "";
  const char* anchor = "";
  int32_t columns = 1;
  bool run = false;      // "_Run"
  bool helpKey = false;  // the Help key opens the anchor too

  // Adds a row at the end of the working list; true when one was added.
  std::function<bool(ContentListWindow&)> newRow;
  // Edits the row in place; true when it changed.
  std::function<bool(ContentListWindow&, ListNode&)> editRow;
  // Frees what a row holds (its rule); none for rows that hold nothing.
  std::function<void(ListNode&)> freeRow;
  // "_Run" on the row.
  std::function<void(ContentListWindow&, ListNode&)> runRow;
};

struct ContentListWindow {
  LibraryBase* base = nullptr;
  HostServices* host = nullptr;
  HostApp* app = nullptr;
  NodeList rows;  // the working copy
  GuiWindow* window = nullptr;
  Gadget* list = nullptr;
  Gadget* edit = nullptr;
  Gadget* remove = nullptr;
  Gadget* up = nullptr;
  Gadget* down = nullptr;
  Gadget* run = nullptr;
  bool changed = false;
  bool done = false;
  bool accepted = false;

  const char* Text(CatString string) const { return GetString(base, string); }
  // The window's busy pointer while a further window or requester is open.
  void Busy(bool on) { host->SetWindowBusy(app, window, on ? 1 : 0); }
};

// Runs the window on rows (taken over); true when "O_K" accepted it, with
// rows handed back in their new order and changed telling whether the user
// changed anything. Rows of a window that was cancelled or could not open
// are freed with freeRow.
bool RunContentList(LibraryBase* base, HostApp* app, const ContentListKind& kind, NodeList& rows,
                    bool& changed);

}  // namespace vendral
