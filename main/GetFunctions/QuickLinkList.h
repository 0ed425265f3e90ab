// The visible Quick-Link list: filling it, folding its categories, its
// hints and the highlight of the function at the cursor.
#pragma once

#include <cstdint>

#include "frame/plugin_interface.h"

namespace vendral {

// A heading per non-empty category, its entries under it; entries of a
// folded category are hidden.
void BuildQuickLinkList(PluginInterface* self, HostApp* app, HostProject* project, HostFile* file);

// The user opened (opened non-zero) or folded a heading: its category's
// fold bit in settings->pd_Flags follows.
void SetCategoryFolded(PluginInterface* self, HostApp* app, HostProject* project,
                       PluginData* settings, QuickLinkNode* node, int32_t opened);

// The hint of a node, in a buffer that lasts until the next call; none for
// headings.
const char* QuickLinkHint(HintHook* hook, QuickLinkPanel* list, QuickLinkNode* node);

// Highlights the entry of the function containing line, and only that one.
void MarkCurrentFunction(PluginInterface* self, HostApp* app, int32_t line);

// The background pen of the highlighted entry.
constexpr int32_t kHighlightPen = 2;

// Nodes whose user value is at most this carry a number, not a record.
constexpr uintptr_t kLastNodeNumber = 14;

}  // namespace vendral
