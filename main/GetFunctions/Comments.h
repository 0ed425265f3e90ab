// Comments and preprocessor lines, as the scanner passes over them.
#pragma once

#include <cstdint>

#include "main/GetFunctions/ScanDocument.h"

namespace vendral {

// At "//" or "/*": the position after the comment (the newline ending a line
// comment; past the "*/" of a block comment, or its last character when it
// is not closed). Newlines inside are added to *line when line is given.
// With withFile, every position inside is looked at: a bookmark marker makes
// a bookmark (when line is given), ":ts" asks the host to apply a tab size.
// Anywhere else, and without a settings record, the cursor comes back as it is.
const char* SkipComment(ScanDocument& doc, const char* cursor, int32_t* line, bool withFile);

// Past white space (a carriage return too) and comments, without looking
// into the comments.
const char* SkipGap(ScanDocument& doc, const char* p);

// At '#': the newline ending the logical line, or the NUL. A newline whose
// last character before it other than blanks and tabs is a backslash
// continues the line and is added to *line when line is given.
const char* SkipDirective(const char* cursor, int32_t* line);

}  // namespace vendral
