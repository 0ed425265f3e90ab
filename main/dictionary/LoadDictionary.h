// Loading the dictionary file and making it current.
#pragma once

#include <cstdint>

#include "frame/plugin_interface.h"

namespace vendral {

// LoadDictionary results.
constexpr int32_t LOAD_OK = 0;         // current (loaded, or one more use)
constexpr int32_t LOAD_OLD = 1;        // written by an older format; discarded
constexpr int32_t LOAD_CORRUPT = 2;    // unreadable, or the XML library failed
constexpr int32_t LOAD_MISSING = 3;    // there is no dictionary file
constexpr int32_t LOAD_NO_RECORD = 4;  // the host had no dictionary record

// main33: makes the dictionary current, reading it from its file when none is.
int32_t LoadDictionary(PluginInterface* self, HostApp* app, HostProject* project);

// The "buildflags" attribute: hexadecimal, with or without "0x".
uint32_t ParseBuildFlags(const char* text);

}  // namespace vendral
