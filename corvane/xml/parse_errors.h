// What a pugixml failure means in XMLParseFile's error codes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <pugixml.hpp>

namespace corvane::xml {

struct ParseFailure {
  int32_t code;
  int32_t line;
};

// source is the buffer pugixml parsed; rootStarted tells whether the
// partial tree got as far as the root element.
ParseFailure MapParseFailure(const pugi::xml_parse_result& result, std::string_view source,
                             bool rootStarted);

// 1-based line of a byte offset (offsets past the end count as the end).
int32_t LineAt(std::string_view source, size_t offset);

}  // namespace corvane::xml
