// The directory-list editor ("Compiler _Paths").
#pragma once

#include <cstdint>

#include "host/records.h"

namespace vendral {

struct LibraryBase;

// Edits list in place; 1 when it was changed, else 0. There is no cancel.
int32_t EditPathList(LibraryBase* base, HostApp* app, NodeList* list, const char* title,
                     const char* label);

}  // namespace vendral
