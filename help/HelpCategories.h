// The categories of the help list, in the order they are built: each adds
// its heading, entries and member lines for the words in the context.
#pragma once

#include "help/HelpList.h"

namespace vendral {

// From the project's documents (the user categories).
void AddUserTypedefs(HelpContext& context);
void AddUserClasses(HelpContext& context);
void AddUserStructures(HelpContext& context);
void AddUserUnions(HelpContext& context);
void AddUserFunctions(HelpContext& context);
void AddUserDefines(HelpContext& context);
void AddUserEnumerations(HelpContext& context);

// From the current dictionary's bucket of the typed word (the system
// categories); none without a dictionary.
// True when the list is complete with the interfaces found.
bool AddLibraryInterfaces(HelpContext& context);
void AddSystemStructures(HelpContext& context);
void AddSystemFunctions(HelpContext& context);
void AddSystemDefines(HelpContext& context);
void AddSystemEnumerations(HelpContext& context);

}  // namespace vendral
