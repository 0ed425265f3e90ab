#include "main/GetFunctions/TextIndex.h"

#include <algorithm>
#include <string>

namespace vendral {

namespace {

constexpr size_t kNone = std::string::npos;

// Index of the last element not above value; kNone when there is none.
size_t LastAtOrBefore(const std::vector<size_t>& sorted, size_t value) {
  auto it = std::upper_bound(sorted.begin(), sorted.end(), value);
  return it == sorted.begin() ? kNone : static_cast<size_t>(it - sorted.begin()) - 1;
}

}  // namespace

TextIndex::TextIndex(const char* text, size_t length) : text_(text), length_(length) {
  // Same-kind brackets nest, as with the host's FindMatchingBracket; a
  // bracket's partner is the one a stack pairs it with.
  std::vector<size_t> parens;
  std::vector<size_t> braces;
  for (size_t i = 0; i < length; ++i) {
    char c = text[i];
    if (c == '\n') newlines_.push_back(i);
    if (i >= 2 && text[i - 2] != '/') {
      if (text[i - 1] == '/' && c == '*') {
        commentMarks_.push_back(i);
        commentOpens_.push_back(true);
      } else if (text[i - 1] == '*' && c == '/') {
        commentMarks_.push_back(i);
        commentOpens_.push_back(false);
      }
    }
    if (c == '/' && i + 1 < length && text[i + 1] == '/') lineComments_.push_back(i);
    if (c == '(' || c == ')' || c == '{' || c == '}') {
      size_t slot = brackets_.size();
      brackets_.push_back(i);
      partners_.push_back(kNone);
      std::vector<size_t>& open = (c == '(' || c == ')') ? parens : braces;
      if (c == '(' || c == '{') {
        open.push_back(slot);
      } else if (!open.empty()) {
        partners_[slot] = brackets_[open.back()];
        partners_[open.back()] = i;
        open.pop_back();
      }
    }
  }
}

bool TextIndex::IsInComment(const char* pos) const {
  size_t at = static_cast<size_t>(pos - text_);
  size_t mark = LastAtOrBefore(commentMarks_, at);
  if (mark != kNone && commentOpens_[mark]) return true;
  if (at < 2) return false;
  size_t slashes = LastAtOrBefore(lineComments_, at - 2);
  if (slashes == kNone) return false;
  size_t newline = at == 0 ? kNone : LastAtOrBefore(newlines_, at - 1);
  return newline == kNone || newlines_[newline] < lineComments_[slashes];
}

int32_t TextIndex::NewlinesBefore(const char* pos) const {
  size_t at = static_cast<size_t>(pos - text_);
  return static_cast<int32_t>(std::lower_bound(newlines_.begin(), newlines_.end(), at) -
                              newlines_.begin());
}

const char* TextIndex::Partner(const char* pos) const {
  size_t at = static_cast<size_t>(pos - text_);
  if (at >= length_) return nullptr;
  auto it = std::lower_bound(brackets_.begin(), brackets_.end(), at);
  if (it == brackets_.end() || *it != at) return nullptr;
  size_t partner = partners_[static_cast<size_t>(it - brackets_.begin())];
  return partner == kNone ? nullptr : text_ + partner;
}

}  // namespace vendral
