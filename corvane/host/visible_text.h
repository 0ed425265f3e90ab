// Texts shown to people on a terminal, one line each: nothing in them may
// move the cursor, change colours or pass for another text.
#pragma once

#include <string>

namespace corvane {

// Control characters as \n, \r, \t, \e or \xNN (DEL too, and for Latin-1
// text the C1 controls 0x80-0x9F). With backslashes set, a backslash is
// shown doubled, so that two different texts never look alike.
std::string EscapeControls(const std::string& text, bool latin1, bool backslashes);

}  // namespace corvane
