// corvane complete: its options, shared by the one-shot and the
// interactive forms.
#pragma once

#include <cstdint>
#include <string>

#include "corvane/cli/cli.h"

namespace corvane::cli {

struct CompleteOptions {
  std::string file;
  std::string project;
  int64_t offset = -1;  // from 0
  int32_t line = 0;     // from 1
  int32_t column = 0;   // from 1
  bool caseSensitive = false;
  bool json = false;
  size_t choose = 0;  // node number from 1; 0 for none
  bool shift = false;
  bool write = false;
  bool interactive = false;
};

// The editing session in the terminal (ncurses).
int RunCompleteInteractive(Context& context, const CompleteOptions& options);

}  // namespace corvane::cli
