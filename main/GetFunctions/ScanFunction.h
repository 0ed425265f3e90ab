// Function definitions: whether a brace at the outermost level opens a
// function body, judged from the text before it.
#pragma once

#include <cstdint>

#include "main/GetFunctions/ScanDocument.h"

namespace vendral {

// brace is a '{' at depth 0 on line; a function entry goes to hf_Functions
// when the text before it is a function head. Only white space, one comment
// and "const" may stand between the parameter list and the brace.
void ScanFunction(ScanDocument& doc, const char* brace, int32_t line);

}  // namespace vendral
