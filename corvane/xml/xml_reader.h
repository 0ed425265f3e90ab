// Parses file bytes into our tree, texts converted to Latin-1.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "corvane/xml/xml_tree.h"

namespace corvane::xml {

struct ParsedXml {
  int32_t error = 0;  // an XmlError
  int32_t line = 0;
  // The bytes, parsed in place, and pugixml's tree over them: the elements
  // read from both when asked, so they go with the root.
  std::unique_ptr<char[]> source;
  std::unique_ptr<pugi::xml_document> parsed;
  std::unique_ptr<ElementPool> pool;
  ElementPtr root;
  std::string doctype;
  // For each child of the root, how far through the file it ends (0..100).
  std::vector<int32_t> progress;
};

// Parses size bytes of source, which holds one more, a NUL, in place. On a
// failure the line is counted in original() when given, which answers the
// bytes as they were. Throws std::bad_alloc when memory runs out outside
// pugixml.
ParsedXml ParseXml(std::unique_ptr<char[]> source, size_t size,
                   const std::function<std::string()>& original = {});
// The same on a copy of text.
ParsedXml ParseXml(const std::string& text);

}  // namespace corvane::xml
