// Formatted text written to an open file through dos.library, and texts
// made safe for XML.
#pragma once

#include <string>

struct DosFile;

namespace vendral {

struct LibraryBase;

// printf-style; false when the text could not be written.
bool FilePrintf(DosFile* file, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The text with XML's special characters as entities.
std::string XmlText(LibraryBase* base, const std::string& text);

}  // namespace vendral
