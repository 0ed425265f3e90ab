// Reading the dictionary file's elements into a dictionary: one child
// element of the root at a time, as the XML library hands them over.
#pragma once

#include "frame/library.h"
#include "host/dictionary.h"

namespace vendral {

// A "lextra" element becomes a node of ld_Lextras; an "entry" element the
// entries of its kind, each added and counted in ld_Count. Kind 15 becomes
// one kind-13 entry per value; kinds not kept in the file are dropped.
void ReadDictionaryElement(LibraryBase* base, LexDictionary* dictionary, XmlElement* element);

}  // namespace vendral
