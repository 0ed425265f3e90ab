// What may stand between a function's parameter list and its body: the
// walks that find the parameter list before a brace and check what follows
// it.
#pragma once

#include "main/GetFunctions/ScanDocument.h"

namespace vendral {

// Whether brace belongs to an item of a constructor's initialiser list
// (a name on the brace's line right after ':' or ',', as in ": a{1},
// b{2}"): not a body.
bool IsInitializerBrace(const ScanDocument& doc, const char* brace);

// The nearest ")" before brace that the walk back does not take for part of
// a block comment, or the ")" before a specification with parentheses that
// it found (noexcept(...), throw(...), the decltype(...) of a trailing
// return type); none at the start of the text.
const char* ParenBefore(ScanDocument& doc, const char* brace);

// From p, past the parameter list (and its comment and "const"): whether
// nothing but C++'s specifiers (const, volatile, override, final, noexcept
// and throw with their arguments, reference qualifiers, a requires-clause),
// macros reserved for the implementation (__THROW, __attribute__((...))),
// a trailing return type or a constructor's initialiser list lead to
// brace. Comments may follow each of them, preprocessor lines stand
// between them; the first must follow p directly. A "const" among them
// sets isConst.
bool HeadReachesBrace(ScanDocument& doc, const char* p, const char* brace, bool& isConst);

}  // namespace vendral
