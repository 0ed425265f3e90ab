#include "corvane/host/substring_automaton.h"

#include <algorithm>
#include <deque>

#include "corvane/paths/latin1_case.h"

namespace corvane {

unsigned char SubstringAutomaton::Fold(unsigned char c) const {
  return ignoreCase_ ? dos::ToUpperLatin1(c) : c;
}

void SubstringAutomaton::Add(std::string_view text, uint32_t number) {
  texts_.push_back({std::string(text), number});
}

void SubstringAutomaton::Finish() {
  // Only bytes that some text holds need a symbol of their own; the rest
  // share symbol 0, which keeps the table small.
  std::fill(std::begin(symbolOf_), std::end(symbolOf_), 0);
  symbols_ = 1;
  for (const Text& text : texts_) {
    for (char c : text.text) {
      uint16_t& symbol = symbolOf_[Fold(static_cast<unsigned char>(c))];
      if (symbol == 0) symbol = static_cast<uint16_t>(symbols_++);
    }
  }
  if (ignoreCase_) {
    for (unsigned c = 0; c < 256; ++c)
      symbolOf_[c] = symbolOf_[Fold(static_cast<unsigned char>(c))];
  }

  // The trie of the texts.
  next_.assign(symbols_, -1);
  smallest_.assign(1, kNone);
  for (const Text& text : texts_) {
    int32_t state = 0;
    for (char c : text.text) {
      const size_t at = state * symbols_ + symbolOf_[static_cast<unsigned char>(c)];
      if (next_[at] < 0) {
        next_[at] = static_cast<int32_t>(smallest_.size());
        smallest_.push_back(kNone);
        next_.resize(next_.size() + symbols_, -1);
      }
      state = next_[at];
    }
    smallest_[state] = std::min(smallest_[state], text.number);
  }

  // Breadth first: each state's fallback is the longest proper suffix of
  // its text that is also in the trie; missing transitions are taken from
  // the fallback, and a state also ends every text its fallback ends.
  std::vector<int32_t> fallback(smallest_.size(), 0);
  std::deque<int32_t> queue;
  for (uint32_t symbol = 0; symbol < symbols_; ++symbol) {
    int32_t& target = next_[symbol];
    if (target < 0) {
      target = 0;
    } else {
      queue.push_back(target);
    }
  }
  while (!queue.empty()) {
    const int32_t state = queue.front();
    queue.pop_front();
    smallest_[state] = std::min(smallest_[state], smallest_[fallback[state]]);
    for (uint32_t symbol = 0; symbol < symbols_; ++symbol) {
      int32_t& target = next_[state * symbols_ + symbol];
      const int32_t viaFallback = next_[fallback[state] * symbols_ + symbol];
      if (target < 0) {
        target = viaFallback;
      } else {
        fallback[target] = viaFallback;
        queue.push_back(target);
      }
    }
  }
}

uint32_t SubstringAutomaton::Smallest(std::string_view line, uint32_t best) const {
  if (texts_.empty()) return best;
  int32_t state = 0;
  best = std::min(best, smallest_[0]);  // an empty text occurs everywhere
  for (char c : line) {
    state = next_[state * symbols_ + symbolOf_[static_cast<unsigned char>(c)]];
    best = std::min(best, smallest_[state]);
  }
  return best;
}

}  // namespace corvane
