// Entries written into the source for the reader: bookmark comments and
// autodoc page headers.
#pragma once

#include <cstdint>

#include "main/GetFunctions/ScanDocument.h"

namespace vendral {

// At the bookmark marker: a bookmark named by the rest of the line (tabs
// expanded), on line. Answers where the scan goes on: the end of the line,
// or the character after the marker's first when the rest is empty.
const char* AddBookmark(ScanDocument& doc, const char* cursor, int32_t line);

// At '/': an autodoc header "/****** chapter/page" makes a page entry.
void ScanAutodocHeader(ScanDocument& doc, const char* cursor, int32_t line);

}  // namespace vendral
