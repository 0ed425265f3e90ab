// What shows the plug-in's windows and the host's requesters: a script
// (headless) or a desktop GUI. The host picks one when it starts.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "corvane/gui/gui_model.h"
#include "host/services/requester_services.h"

namespace corvane::gui {

// A requester as the host shows it.
struct RequesterSpec {
  std::string title;
  std::string body;
  std::string buttons;  // "_Save|_Discard changes"
  int32_t kind = 0;
  const Window* parent = nullptr;
};

struct FileRequestSpec {
  std::string screen;
  std::string title;
  bool drawersOnly = false;
  std::string pattern;  // AmigaDOS pattern, empty for all files
  std::string drawer;   // AmigaDOS paths
  std::string file;
  bool multiSelect = false;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // The page (a tab's label without its shortcut, case ignored) the first
  // window with a tab bar shows when it opens, as if the user chose it.
  void SetStartPage(const std::string& page) { startPage_ = page; }
  std::string TakeStartPage() { return std::exchange(startPage_, std::string()); }

  // Windows. OpenWindow may refuse (false).
  virtual bool OpenWindow(ModelWindow& window) = 0;
  virtual void CloseWindow(ModelWindow& window) = 0;
  // Blocks until the user gave the window input (posted with Post); false
  // when no input can come any more.
  virtual bool WaitInput(ModelWindow& window) = 0;
  virtual void GadgetChanged(ModelWindow& window, ModelGadget& gadget, Change change) = 0;
  virtual void WindowChanged(ModelWindow& window) = 0;  // busy, change mark
  virtual void ActivateGadget(ModelWindow& window, ModelGadget& gadget) = 0;

  // Requesters; answers count the buttons from 1 at the left, the rightmost 0.
  virtual int32_t Ask(const RequesterSpec& spec) = 0;
  virtual int32_t AskText(const RequesterSpec& spec, std::string& text, size_t size) = 0;
  // False when cancelled.
  virtual bool AskFile(const FileRequestSpec& spec, FileRequestResult& result) = 0;
  virtual int32_t AskChoice(const RequesterSpec& spec, const std::vector<std::string>& choices,
                            int32_t& chosen) = 0;
  // The host's help at an anchor.
  virtual void ShowHelp(const std::string& anchor) = 0;

 private:
  std::string startPage_;
};

}  // namespace corvane::gui
