// The labels of help-list entries: the entry's text in parts, the name and
// a marked argument standing out from the rest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/help_list.h"

namespace vendral {

// Where name stands in an entry text: after the first ">" when the text has
// one, as a whole word when it occurs as one; npos when not at all.
size_t FindNameInText(std::string_view text, std::string_view name);

// "name [file:line]" with the name standing out.
std::vector<LabelPart> LocationLabel(const std::string& name, const std::string& file,
                                     int32_t line);

// A text label and what the scroll value needs of it.
struct TextLabel {
  std::vector<LabelPart> parts;
  size_t marked = 0;     // k: from the name's end to the marked argument's end
  size_t argLength = 0;  // the marked argument's length; 0 when none is marked
};

// The entry text split around the name, and with argument n (from 1; 0 for
// none) that argument of the list after the name standing out as well.
TextLabel SplitTextLabel(const std::string& text, const std::string& name, int32_t argument);

// The horizontal scroll value for a label whose first k characters are
// width pixels wide: 0 unless wider than 250.
int32_t LabelScroll(int32_t width, size_t argLength);

}  // namespace vendral
