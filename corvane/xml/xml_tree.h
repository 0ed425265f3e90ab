// The in-memory document behind the XmlDocument and XmlElement handles.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/xml.h"

namespace corvane::xml {

struct Attribute {
  std::string name;
  std::string value;
};

// Children are elements only and text is one content string: the files the
// plug-in reads hold settings, not mixed text. Every piece is boxed or owned
// by pointer so that texts handed out stay put while siblings are added.
struct Element {
  explicit Element(std::string elementName) : name(std::move(elementName)) {}
  ~Element();
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  // Case-insensitive; none when absent.
  Attribute* FindAttribute(std::string_view attributeName);
  void SetAttribute(std::string_view attributeName, std::string_view value);
  // After MakeRoomForChild, Append cannot fail; moving an element in
  // between cannot lose it.
  void MakeRoomForChild();
  Element* Append(std::unique_ptr<Element> child);

  std::string name;
  std::vector<std::unique_ptr<Attribute>> attributes;
  std::string content;
  std::vector<std::unique_ptr<Element>> children;
  Element* parent = nullptr;
  size_t index = 0;  // in parent->children, so walking siblings is cheap
};

struct Document {
  std::unique_ptr<Element> root;
  std::string doctype;  // as loaded; empty means "named after the root"
  XmlParseHook hook;
};

inline Element* FromHandle(XmlElement* element) {
  return reinterpret_cast<Element*>(element);
}
inline XmlElement* ToHandle(Element* element) {
  return reinterpret_cast<XmlElement*>(element);
}
inline Document* FromHandle(XmlDocument* document) {
  return reinterpret_cast<Document*>(document);
}
inline XmlDocument* ToHandle(Document* document) {
  return reinterpret_cast<XmlDocument*>(document);
}

}  // namespace corvane::xml
