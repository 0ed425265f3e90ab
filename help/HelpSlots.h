// The methods of help as you type in the "main" table.
#pragma once

#include "frame/plugin_interface.h"

namespace vendral {

// main24: fills the help list for the word at the cursor; 0 (the list left
// as it was) when the cursor is inside a string or character literal.
uint32_t UpdateHelpList(PluginInterface* self, HostApp* app, HostProject* project, const char* text,
                        int32_t cursor, uint16_t caseSensitive, int32_t* count, int32_t* scroll);
// main29: help as you type is offered.
uint32_t SupportsHelpAsYouType(PluginInterface* self, HostApp* app, HostProject* project);
// main38: inserts the chosen entry or, with a shift key (qualifier bit 1 or
// 2), shows its definition or help.
uint32_t ChooseHelpItem(PluginInterface* self, HostApp* app, HostProject* project, ListNode* node,
                        uint16_t qualifier);
// main39: empties the list and frees its items.
void ClearHelpList(PluginInterface* self, HostApp* app, NodeList* list);

// Internal: the editor's text, with the editor's semaphore held; mode 1
// inserts at the cursor, mode 2 replaces the word being typed.
void InsertText(LibraryBase* base, HostApp* app, const std::string& text, int32_t mode);
// Internal: shows the item's definition; true when a document was shown.
bool OpenItemLocation(PluginInterface* self, HostApp* app, HostProject* project,
                      const HelpItem* item);

}  // namespace vendral
