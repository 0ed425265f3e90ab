// Finds which of many texts occur in a line, in one pass over the line
// (Aho-Corasick, with the transitions worked out in advance). Each text
// carries a number; the answer is the smallest number among the texts found.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class SubstringAutomaton {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  // ignoreCase: letters match in either case, the Latin-1 way.
  explicit SubstringAutomaton(bool ignoreCase) : ignoreCase_(ignoreCase) {}

  // Texts are added first, then Finish builds the automaton once.
  void Add(std::string_view text, uint32_t number);
  void Finish();
  bool Empty() const { return texts_.empty(); }

  // The smallest of best and the numbers of the texts that occur in line.
  uint32_t Smallest(std::string_view line, uint32_t best) const;

 private:
  unsigned char Fold(unsigned char c) const;

  struct Text {
    std::string text;
    uint32_t number;
  };

  bool ignoreCase_;
  std::vector<Text> texts_;
  uint16_t symbolOf_[256] = {};  // byte to symbol; 0 for bytes no text holds
  uint32_t symbols_ = 1;
  std::vector<int32_t> next_;       // state * symbols_ + symbol to state
  std::vector<uint32_t> smallest_;  // per state: the smallest number of a text ending there
};

}  // namespace corvane
