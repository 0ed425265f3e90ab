// Which functions of a file ctags reports the Quick-Link scan does not, and
// why: each miss is put down to the scanner rule that passes it over, or to
// ctags taking something else for a function.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct CtagsFunction {
  std::string name;
  uint32_t line = 0;  // of the name
};

struct FoundFunction {
  std::string name;
  uint32_t start = 0;
  uint32_t end = 0;
};

enum class Cause {
  kElsewhere,  // the name is listed, at other lines
  kDepth,      // found when scanned on its own: the brace depth was not 0 there
  kReservedName,
  kMacroName,
  kMacroCall,
  kLambda,
  kRequires,
  kDirectiveInHead,
  kFunctionPointer,
  kCommentParenthesis,
  kUnclassified,
};

struct Miss {
  CtagsFunction function;
  Cause cause = Cause::kUnclassified;
  std::string snippet;  // the text scanned on its own
};

struct MissReport {
  size_t found = 0;
  std::vector<Miss> misses;
  std::vector<FoundFunction> extra;  // scan entries matching no ctags function
};

// Scans a piece of the file on its own; the functions found in it.
using ScanPiece = std::function<std::vector<FoundFunction>(const std::string& text)>;

// A name as both sides are compared: without blanks ("operator ==" is
// "operator=="), and without the template arguments of a specialisation.
std::string ComparableName(const std::string& name);

MissReport ClassifyMisses(const std::string& text, const std::vector<CtagsFunction>& expected,
                          const std::vector<FoundFunction>& found, const ScanPiece& scan);
const char* CauseName(Cause cause);
