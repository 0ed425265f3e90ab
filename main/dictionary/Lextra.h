// Lextras: small add-on files of dictionary entries merged into the
// current dictionary.
#pragma once

#include <cstdint>
#include <string>

#include "frame/plugin_interface.h"

namespace vendral {

// Adds the entries of a Lextra file to the current dictionary under a
// progress window with a cancel button; unless cancelled, records the
// Lextra and saves the dictionary. 1 when an entry was added. Without a
// current dictionary nothing is done.
uint32_t AddLextra(PluginInterface* self, HostApp* app, HostProject* project,
                   const std::string& path);

}  // namespace vendral
