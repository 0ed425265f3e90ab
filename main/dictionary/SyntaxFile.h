// The editor's C syntax file, "c.xml", and its "AmigaOS Functions" keyword
// block, which a dictionary build fills with the OS's function names.
#pragma once

#include <cstdint>
#include <string>

#include "frame/library.h"

namespace vendral {

struct SyntaxFile {
  XmlDocument* document = nullptr;  // none when the file was not read
  XmlElement* block = nullptr;      // the keyword block, emptied; none when there is none
  std::string path;
};

// Reads "c.xml" from the syntax directory. An existing block keeps its
// place and colour and loses its children; with LDB_SYNTAXFUNCTIONS a
// missing one is made, and the block gets its priority and colour again.
SyntaxFile OpenSyntaxFile(LibraryBase* base, HostApp* app, uint32_t flags);
// Writes the changed file back in one step; false when it could not.
bool SaveSyntaxFile(LibraryBase* base, const SyntaxFile& syntax);
void CloseSyntaxFile(LibraryBase* base, SyntaxFile& syntax);

}  // namespace vendral
