// Finding the call the cursor stands in, for the argument help.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vendral {

struct ArgumentCall {
  bool found = false;
  size_t open = 0;       // the call's "("
  int32_t argument = 0;  // the argument the cursor is in, from 1
  std::string function;  // the word before the "("
};

// Walks back from the cursor to start (the statement's start) over the
// characters an argument list is written with, stepping over string and
// character literals and comments; stops at the "(" of the call the cursor
// is in, counting the commas of that call on the way.
ArgumentCall FindArgumentCall(std::string_view text, size_t start, size_t cursor);

}  // namespace vendral
