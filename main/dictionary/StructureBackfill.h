// Interface globals learn where their interface structure is defined.
#pragma once

#include <cstdint>
#include <string>

#include "host/dictionary.h"
#include "host/host_services.h"

namespace vendral {

// In every bucket, the first interface global whose interface structure is
// tag gets the structure's file, include name and line. Found through the
// dictionary's index of interface globals, so a structure costs the globals
// that name it rather than a walk over all 65536 buckets.
void BackfillInterfaces(HostServices* host, LexDictionary* dictionary, const std::string& tag,
                        const std::string& path, const std::string& includeName, int32_t line);

}  // namespace vendral
