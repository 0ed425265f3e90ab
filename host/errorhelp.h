// Error-help entries: built by the host from the error-help file, read by the
// plug-in when it matches build output lines.
#pragma once

#include <cstdint>
#include <list>
#include <string>

// ep_Kind
constexpr int32_t EPK_SUBSTRING = 0;
constexpr int32_t EPK_LINE = 1;
constexpr int32_t EPK_WILDCARD = 2;

struct ErrorPattern {
  std::string ep_Text;
  int32_t ep_Kind = EPK_SUBSTRING;
  int32_t ep_CaseSensitive = 0;
};

struct ErrorHelp {
  int32_t eh_CompilerType = 0;  // 0 GCC, 1 vbcc
  std::list<ErrorPattern> eh_Patterns;
  std::string eh_Text;
};

using ErrorHelpList = std::list<ErrorHelp>;
