// Error-help entries: built by the host from the error-help file, read by the
// plug-in when it matches build output lines.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>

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

struct ErrorHelpList;

// The patterns of a whole list compiled by the host when it loads the file,
// so that a line is matched against all of them in one pass instead of one
// pattern after the other.
class CompiledErrorHelp {
 public:
  virtual ~CompiledErrorHelp() = default;

  // Whether this was compiled from list as the list is now: the same
  // entries, none added or taken away since.
  virtual bool Covers(const ErrorHelpList& list) const = 0;

  // The first entry in list order for the compiler kind with a pattern that
  // matches line: the answer trying every pattern in turn would give. None
  // when nothing matches.
  virtual const ErrorHelp* FindFirst(std::string_view line, int32_t compilerType) const = 0;
};

// The entries in file order, and their compiled form when the host made one.
struct ErrorHelpList : std::list<ErrorHelp> {
  using std::list<ErrorHelp>::list;
  std::shared_ptr<const CompiledErrorHelp> compiled;
};
