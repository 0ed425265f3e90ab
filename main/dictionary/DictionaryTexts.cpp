/*
 * Maps XML error codes to fixed texts and formats printf-style text into a string of exactly the
 * needed length.
 */
#include "main/dictionary/DictionaryTexts.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>

namespace vendral {

namespace {

// Ordered by error code, starting at 1: code 2 is index 1, "Unexpected end of file".
constexpr const char* kXmlErrors[] = {
    "Selected file is not a valid XML document",
    "Unexpected end of file",
    "Unterminated element",
    "Unsupported XML version, 1.0 only at this time",
    "Nested tags are not allowed in XML version 1.0",
    "Unterminated string value",
    "Unterminated XML declaration",
    "XML declarations cannot be embedded in the root element",
    "Failed to open requested file",
    "Buffer overflow",
    "Badly formed element",
    "Failed to allocate memory",
    "Failed to allocate XML element",
    "Failed to get element name",
    "Badly formed attribute/value",
    "The close tag does not match the open tag",
};

}  // namespace

const char* XmlErrorText(int32_t code) {
  constexpr int32_t count = static_cast<int32_t>(sizeof kXmlErrors / sizeof kXmlErrors[0]);
  // Codes outside the table, 0 among them, give an empty text and never null.
  return code >= 1 && code <= count ? kXmlErrors[code - 1] : "";
}

std::string FormatText(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  // A first pass only measures. It uses up its argument list, hence the copy.
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text;
  if (length > 0) {
    text.resize(static_cast<size_t>(length));
    // The size includes the terminator, which lands on the string's own.
    std::vsnprintf(text.data(), text.size() + 1, format, args);
  }
  va_end(args);
  return text;
}

}  // namespace vendral
