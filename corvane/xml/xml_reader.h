// Parses file bytes into our tree, texts converted to Latin-1.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "corvane/xml/xml_tree.h"

namespace corvane::xml {

struct ParsedXml {
  int32_t error = 0;  // an XmlError
  int32_t line = 0;
  std::unique_ptr<Element> root;
  std::string doctype;
  // For each child of the root, how far through the file it ends (0..100).
  std::vector<int32_t> progress;
};

// Throws std::bad_alloc when memory runs out outside pugixml.
ParsedXml ParseXml(const std::string& source);

}  // namespace corvane::xml
