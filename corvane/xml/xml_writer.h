// Our tree as the text of an ISO-8859-1 file.
#pragma once

#include <string>
#include <string_view>

#include "corvane/xml/xml_tree.h"

namespace corvane::xml {

// Declaration, DOCTYPE (the given one, else the root's name) and the tree,
// one element a line, tab-indented. Inside an element with text nothing is
// added, as the white space would become part of its text.
std::string WriteXml(Element& root, std::string_view doctype);

}  // namespace corvane::xml
