// The desktop back end: the plug-in's windows and the host's requesters as
// Qt Widgets. The only part of corvane that knows Qt.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "corvane/gui/backend.h"
#include "corvane/gui/script.h"
#include "corvane/gui/script_runner.h"

namespace corvane::gui {

// None, with the reason, when there is no display. With a script, the
// script drives the windows on the screen (and may take screenshots).
std::unique_ptr<Backend> MakeQtBackend(std::optional<Script> script, FILE* out, FILE* err,
                                       std::string& why);
// The script of a Qt back end, or none.
ScriptRunner* QtScriptRunner(Backend& backend);

}  // namespace corvane::gui
