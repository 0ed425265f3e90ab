// The build's two windows: its options, and the issues it met. Until the
// plug-in has windows of its own the host shows them as its options and
// list windows; the build driver knows only these two calls.
#pragma once

#include <cstdint>

#include "frame/library.h"

namespace vendral {

// The options window: 1 for "O_K" with the four option flags updated from
// its check boxes (the other bits kept), 0 with the flags left alone.
int32_t AskBuildOptions(LibraryBase* base, HostApp* app, HostProject* project, uint32_t& flags);

// The issue report: every issue line in its pen under the report's text.
void ShowBuildIssues(LibraryBase* base, HostApp* app, const NodeList& issues);

}  // namespace vendral
