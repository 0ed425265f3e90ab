// Lists of one-column text nodes, as the plug-in keeps rules, paths and the like.
#pragma once

#include <string>

#include "host/records.h"

namespace vendral {

inline void AppendText(NodeList& list, const std::string& text) {
  ListNode node;
  node.ln_Columns = {text};
  list.push_back(std::move(node));
}

}  // namespace vendral
