// Function definitions: whether a brace at the outermost level opens a
// function body, judged from the text before it.
#pragma once

#include <cstdint>
#include <string_view>

#include "main/GetFunctions/Function.h"
#include "main/GetFunctions/ScanDocument.h"

namespace vendral {

// A function entry whose body the scan is still in.
struct FunctionStart {
  Function* record = nullptr;  // none: no entry was made
  const char* brace = nullptr;
  int32_t nameLine = 0;
};

// The namespace and linkage blocks around a brace.
struct Enclosure {
  std::string_view scope;       // the namespaces, "a::b"; empty for none
  const char* floor = nullptr;  // after the innermost block's '{'; none
};

// brace is a '{' at depth 0 on line, in the blocks around it. A function
// entry goes to hf_Functions when the text before the brace is a function
// head: the parameter list, then white space, one comment and "const", then
// what HeadReachesBrace allows (C++'s specifiers, implementation macros,
// a trailing return type, a constructor's initialiser list). The name is
// the word before the parameter list, or before the inner list of a
// declarator in parentheses, an operator with its symbols, a
// specialisation with its template arguments. Its end line is left to
// FinishFunction: the scan knows where the body ends.
FunctionStart ScanFunction(ScanDocument& doc, const char* brace, int32_t line,
                           const Enclosure& around);

// The body of start ended on endLine (0: it did not end); marks the entry
// current when the cursor line lies between its name and its end.
void FinishFunction(const ScanDocument& doc, const FunctionStart& start, int64_t endLine);

}  // namespace vendral
