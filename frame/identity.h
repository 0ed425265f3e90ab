// Who the plug-in is.
#pragma once

#include <cstdint>

namespace vendral {

constexpr const char* kLibraryName = "Vendral.CCPlugin";
constexpr uint16_t kLibraryVersion = 6;
constexpr uint16_t kLibraryRevision = 25;
constexpr const char* kIdString = "Vendral.CCPlugin 6.25 (16.10.2017)\r\n";
constexpr const char* kPluginPath = "PROGDIR:plugins/Vendral.CCPlugin";
// Every library and class is opened at this version or later.
constexpr uint32_t kMinLibraryVersion = 53;

}  // namespace vendral
