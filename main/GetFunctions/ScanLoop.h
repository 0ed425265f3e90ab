// The scan proper: one pass over a document's text.
#pragma once

#include "main/GetFunctions/ScanDocument.h"

namespace vendral {

// Walks the text once from its start, making the entries of a C-like
// document (only bookmarks in any other). The last two characters are never
// looked at. False when the project asked the scan to stop (hp_AbortScan,
// cleared here); what was found until then stays.
bool ScanText(ScanDocument& doc, bool cLike);

}  // namespace vendral
