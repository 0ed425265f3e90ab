// The build's two windows: its options, and the issues it met. Both are
// the plug-in's own windows; where none can be made (no display) the
// host asks and shows the same things its own way.
#pragma once

#include <cstdint>

#include "frame/library.h"

namespace vendral {

// The options window: 1 for "O_K" with the four option flags updated from
// its check boxes (the other bits kept), 0 with the flags left alone.
int32_t AskBuildOptions(LibraryBase* base, HostApp* app, HostProject* project, uint32_t& flags);

// The issue report: every issue line in its pen under the report's text,
// with the file and line it concerns; the user sorts by any column. Open
// until its close gadget is used.
void ShowBuildIssues(LibraryBase* base, HostApp* app, const NodeList& issues);

}  // namespace vendral
