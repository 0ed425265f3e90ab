#include "frame/xml_read.h"

#include <strings.h>

#include "frame/globals.h"

namespace vendral {

bool ElementIs(XmlServices* xml, XmlElement* element, const char* name) {
  const char* actual = xml->XMLGetAttribute(element, "ELEMENTID");
  return actual && strcasecmp(actual, name) == 0;
}

std::optional<std::string> Attribute(XmlServices* xml, XmlElement* element, const char* name) {
  const char* value = xml->XMLGetAttribute(element, name);
  if (!value) return std::nullopt;
  return std::string(value);
}

std::optional<std::string> Content(XmlServices* xml, XmlElement* element) {
  const char* content = xml->XMLGetContent(element);
  if (!content) return std::nullopt;
  return std::string(content);
}

std::optional<int32_t> DecimalOf(const std::string& text) {
  int32_t value = 0;
  if (IDOS->StrToLong(text.c_str(), &value) < 0) return std::nullopt;
  return value;
}

}  // namespace vendral
