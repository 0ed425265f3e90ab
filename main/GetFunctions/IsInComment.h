// Whether a position of a text lies inside a comment, judged from the text
// before it alone.
#pragma once

namespace vendral {

// True when, walking back from pos, a "/*" comes before any "*/" (neither
// counting when a '/' stands right before it, as in "//*" and "/*/"), or
// when a "//" stands between the start of pos's line and pos.
bool IsInComment(const char* text, const char* pos);

}  // namespace vendral
