// What of a function's text goes into the document when the function is
// chosen from the help list, by where the cursor stands.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vendral {

struct FunctionText {
  std::string text;       // the entry's text: a prototype or the name
  std::string name;       // the function's name
  std::string interface;  // a system function's interface global; empty for user functions
  bool system = false;
  bool prototypes = false;  // function prototypes are shown
};

// The text to insert at the cursor (an offset into the document text):
// after "->" from the name on; on a line with only blanks before the cursor
// the whole text; after "extern" the whole text and ";\n"; otherwise from
// the name on, or for system functions with prototypes from the interface
// on. With the cursor on "(" the text ends before its own "(".
std::string FunctionInsertion(const FunctionText& function, std::string_view document,
                              size_t cursor);

}  // namespace vendral
