// The host's menus as plain data: the main window's menu strip, and menus
// printed for the command line.
#pragma once

#include <memory>
#include <string>

#include "host/menu.h"

namespace corvane {

// The host's numbers in its menu strip.
constexpr uint32_t kMenuBuild = 37;    // "Build", a submenu once a plug-in fills it
constexpr uint32_t kMenuCompile = 38;  // compile the current file
constexpr uint32_t kMenuRun = 39;
constexpr uint32_t kMenuDebug = 40;
constexpr uint32_t kMenuToolsSlot = 88;  // a tool a plug-in may offer

// The strip as the IDE starts: "Project", "Build" and "Tools" menus with
// the build items disabled until a plug-in sets them up.
std::unique_ptr<Menu> NewMainMenuStrip();

// One line per item, submenus indented: "  38  Compile  [disabled]".
// Images are shown by name.
std::string DescribeMenu(const Menu& menu, int depth = 0);

// A label with the images it holds ("\x1bI[name]") shown as "[name]".
std::string VisibleLabel(const std::string& label);

}  // namespace corvane
