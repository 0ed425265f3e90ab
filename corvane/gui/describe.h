// A window's state in words: its title, change mark, menu, the tab bar and
// the shown page (or every page), every control with its value, enabled
// state and, when asked, its hint. Scripts print it with "show".
#pragma once

#include <string>

#include "corvane/gui/gui_model.h"

namespace corvane::gui {

struct DescribeOptions {
  bool allPages = false;
  bool hints = false;
};

std::string DescribeWindow(ModelWindow& window, const DescribeOptions& options);
// The name a control is known by: its label, the label beside it, or its name.
std::string CaptionOf(const ModelGadget& gadget);
// Latin-1 texts of the model as UTF-8, for what is printed.
std::string ToUtf8(const std::string& latin1);

}  // namespace corvane::gui
