/*
 * Splits an entry's text into pieces with a text or a highlight pen, so that the name and, if
 * asked for, one argument stand out. SplitTextLabel finds the name first and looks for the
 * argument only in the text behind it. The pieces go through Add in text order, so joined together
 * they give the entry text again. The lengths recorded on the way serve LabelScroll.
 */
#include "help/HelpLabels.h"

namespace vendral {

namespace {

bool IsIdentifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool WholeWordAt(std::string_view text, size_t at, size_t length) {
  return (at == 0 || !IsIdentifierChar(text[at - 1])) &&
         (at + length >= text.size() || !IsIdentifierChar(text[at + length]));
}

// Neighbouring pieces of one pen become a single part, and empty pieces leave none.
void Add(std::vector<LabelPart>& parts, std::string_view text, int32_t pen) {
  if (text.empty()) return;
  if (!parts.empty() && parts.back().lp_Pen == pen) {
    parts.back().lp_Text.append(text);
    return;
  }
  parts.push_back({std::string(text), pen});
}

// The n-th argument of the list that begins at the first "(" of rest:
// where it starts (after its blanks) and its length; npos when there is none.
size_t FindArgument(std::string_view rest, int32_t n, size_t& length) {
  size_t open = rest.find('(');
  if (open == std::string_view::npos) return std::string_view::npos;
  int32_t index = 1;
  int32_t depth = 0;
  size_t begin = open + 1;
  size_t lastBegin = begin;
  // i runs one past the last character so that the end of the text closes an argument too: in
  // "(int a, int b" argument 2 is still found. Commas inside nested parentheses do not separate.
  for (size_t i = open + 1; i <= rest.size(); ++i) {
    char c = i < rest.size() ? rest[i] : '\0';
    bool ends = c == '\0' || c == '\n' || (depth == 0 && (c == ',' || c == ')'));
    if (!ends) {
      if (c == '(') ++depth;
      if (c == ')') --depth;
      continue;
    }
    while (begin < i && (rest[begin] == ' ' || rest[begin] == '\t')) ++begin;
    size_t end = i;
    while (end > begin && (rest[end - 1] == ' ' || rest[end - 1] == '\t')) --end;
    if (index == n) {
      length = end - begin;
      // An empty argument, as in "()", counts as none.
      return length ? begin : std::string_view::npos;
    }
    lastBegin = begin;
    if (c != ',') {
      // Past the last argument: a variable list takes every further one.
      if (rest.substr(lastBegin, end - lastBegin) == "...") {
        length = 3;
        return lastBegin;
      }
      return std::string_view::npos;
    }
    ++index;
    begin = i + 1;
  }
  return std::string_view::npos;
}

}  // namespace

// The first whole-word hit wins, then the first hit inside a longer word; text before the ">" is
// searched only when nothing follows it. For MO in "enum MODE MO" the hit at 5 lies inside MODE,
// so the answer is 10.
size_t FindNameInText(std::string_view text, std::string_view name) {
  if (name.empty()) return std::string_view::npos;
  size_t from = text.find('>');
  from = from == std::string_view::npos ? 0 : from + 1;
  size_t first = std::string_view::npos;
  for (size_t at = text.find(name, from); at != std::string_view::npos;
       at = text.find(name, at + 1)) {
    if (WholeWordAt(text, at, name.size())) return at;
    if (first == std::string_view::npos) first = at;
  }
  if (first != std::string_view::npos || from == 0) return first;
  return text.find(name);
}

std::vector<LabelPart> LocationLabel(const std::string& name, const std::string& file,
                                     int32_t line) {
  std::vector<LabelPart> parts;
  Add(parts, name, LABEL_HIGHLIGHTPEN);
  Add(parts, " [" + file + ":" + std::to_string(line) + "]", LABEL_TEXTPEN);
  return parts;
}

TextLabel SplitTextLabel(const std::string& text, const std::string& name, int32_t argument) {
  TextLabel label;
  size_t at = FindNameInText(text, name);
  if (at == std::string::npos) {
    Add(label.parts, text, LABEL_TEXTPEN);
    return label;
  }
  std::string_view view(text);
  Add(label.parts, view.substr(0, at), LABEL_TEXTPEN);
  Add(label.parts, view.substr(at, name.size()), LABEL_HIGHLIGHTPEN);
  std::string_view rest = view.substr(at + name.size());
  size_t length = 0;
  size_t arg = argument > 0 ? FindArgument(rest, argument, length) : std::string_view::npos;
  if (arg == std::string_view::npos) {
    Add(label.parts, rest, LABEL_TEXTPEN);
    return label;
  }
  Add(label.parts, rest.substr(0, arg), LABEL_TEXTPEN);
  Add(label.parts, rest.substr(arg, length), LABEL_HIGHLIGHTPEN);
  Add(label.parts, rest.substr(arg + length), LABEL_TEXTPEN);
  // arg counts from the name's end: for argument 2 of "int add(int a, int b)" it is 8, the length
  // is 5 and marked becomes 13.
  label.marked = arg + length;
  label.argLength = length;
  return label;
}

// With an argument of 5 characters, a width of 250 gives 0 and 251 gives 251 + 5 - 200 = 56.
int32_t LabelScroll(int32_t width, size_t argLength) {
  if (width <= 250) return 0;
  return width + static_cast<int32_t>(argLength) - 200;
}

}  // namespace vendral
