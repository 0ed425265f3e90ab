// Member lists of structures, unions and classes, read from the text of
// their body.
#pragma once

#include <cstdint>
#include <string>

#include "main/GetFunctions/Field.h"
#include "main/GetFunctions/ScanDocument.h"

namespace vendral {

// Appends the members found from pos (just after an opening brace) to
// list, descending into unnamed nested structures and unions. Works on the
// text in place: it cuts members out with NULs. *line, when given, counts
// the newlines passed. With keepComments, comments are passed with the
// document, so that bookmarks and tab-size marks in them take effect.
// Answers where it stopped: at the closing brace or the end of the text, at
// the start of a member it could not read; none for none.
char* ParseMembers(ScanDocument& doc, char* pos, FieldList& list, int32_t* line, bool keepComments);

// A new member list read from the body between the braces at open and
// close (a copy of it: the document's text stays as it is); line is the
// line of the opening brace. None when memory is short. The body's comments
// are passed without the document: the scan goes over every body again and
// takes their bookmarks and tab-size marks there, once.
FieldList* MembersOfBody(ScanDocument& doc, const char* open, const char* close, int32_t line);

// A member's text as it is listed: newlines dropped, tabs made blanks, the
// first brace block blanked out, runs of blanks made one.
std::string TidyMember(std::string text);

}  // namespace vendral
