#include "main/GetFunctions/TextIndex.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "main/GetFunctions/CodeLexer.h"
#include "main/GetFunctions/Comments.h"

namespace vendral {

namespace {

constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();
constexpr size_t kMaxLength = kNone - 1;

// Index of the last element not above value; kNone when there is none.
size_t LastAtOrBefore(const std::vector<uint32_t>& sorted, size_t value) {
  auto it = std::upper_bound(sorted.begin(), sorted.end(), value);
  return it == sorted.begin() ? kNone : static_cast<size_t>(it - sorted.begin()) - 1;
}

}  // namespace

// Pairs the code's brackets as it is told of them: a bracket's partner is
// the one a stack of its kind pairs it with.
struct TextIndexBuilder {
  TextIndex& index;
  const char* text;
  std::vector<uint32_t> parens;  // slots of open brackets
  std::vector<uint32_t> braces;

  void Bracket(size_t at) {
    char c = text[at];
    auto slot = static_cast<uint32_t>(index.brackets_.size());
    index.brackets_.push_back(static_cast<uint32_t>(at));
    index.partners_.push_back(kNone);
    std::vector<uint32_t>& open = (c == '(' || c == ')') ? parens : braces;
    if (c == '(' || c == '{') {
      open.push_back(slot);
    } else if (!open.empty()) {
      index.partners_[slot] = index.brackets_[open.back()];
      index.partners_[open.back()] = static_cast<uint32_t>(at);
      open.pop_back();
    }
  }

  void Boundary(size_t at) { index.boundaries_.push_back(static_cast<uint32_t>(at)); }

  void Directive(size_t start, size_t end) {
    index.boundaries_.push_back(static_cast<uint32_t>(start));
    index.directiveStarts_.push_back(static_cast<uint32_t>(start));
    index.directiveEnds_.push_back(static_cast<uint32_t>(end));
  }
};

TextIndex::TextIndex(const char* text, size_t length)
    : text_(text), length_(std::min(length, kMaxLength)) {
  // Generous room up front: what is never written costs no memory, and the
  // vectors are not copied as they grow.
  newlines_.reserve(length_ / 16);
  brackets_.reserve(length_ / 8);
  partners_.reserve(length_ / 8);
  boundaries_.reserve(length_ / 16);
  for (const char* p = text; (p = static_cast<const char*>(
                                  std::memchr(p, '\n', length_ - static_cast<size_t>(p - text))));
       ++p) {
    newlines_.push_back(static_cast<uint32_t>(p - text));
  }
  TextIndexBuilder builder{*this, text, {}, {}};
  LexCode(text, length_, builder);
}

int32_t TextIndex::NewlinesBefore(const char* pos) const {
  size_t at = std::min(Offset(pos), length_);
  return static_cast<int32_t>(std::lower_bound(newlines_.begin(), newlines_.end(), at) -
                              newlines_.begin());
}

bool TextIndex::IsCodeBracket(const char* pos) const {
  size_t at = Offset(pos);
  return at < length_ && std::binary_search(brackets_.begin(), brackets_.end(), at);
}

const char* TextIndex::Partner(const char* pos) const {
  size_t at = Offset(pos);
  if (at >= length_) return nullptr;
  auto it = std::lower_bound(brackets_.begin(), brackets_.end(), at);
  if (it == brackets_.end() || *it != at) return nullptr;
  uint32_t partner = partners_[static_cast<size_t>(it - brackets_.begin())];
  return partner == kNone ? nullptr : text_ + partner;
}

bool TextIndex::InDirective(const char* pos) const {
  size_t at = Offset(pos);
  size_t slot = LastAtOrBefore(directiveStarts_, std::min(at, length_));
  return slot != kNone && at < directiveEnds_[slot];
}

const char* TextIndex::DeclarationBoundary(const char* pos) const {
  size_t slot = LastAtOrBefore(boundaries_, std::min(Offset(pos), length_));
  if (slot == kNone || boundaries_[slot] == 0) return nullptr;
  const char* at = text_ + boundaries_[slot];
  bool directive =
      std::binary_search(directiveStarts_.begin(), directiveStarts_.end(), boundaries_[slot]);
  return directive ? SkipDirective(at, nullptr) : at;
}

}  // namespace vendral
