// Small helpers for reading XML elements through the XML library.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/xml.h"

namespace vendral {

// The element's name is name, case ignored.
bool ElementIs(XmlServices* xml, XmlElement* element, const char* name);
// An attribute as text; none when absent.
std::optional<std::string> Attribute(XmlServices* xml, XmlElement* element, const char* name);
// The element's content; none when it has none.
std::optional<std::string> Content(XmlServices* xml, XmlElement* element);
// A decimal number the AmigaDOS way (blanks, sign, digits); none when there is none.
std::optional<int32_t> DecimalOf(const std::string& text);

// Walks the child elements: for (XmlElement* c : Children(xml, parent)).
class Children {
 public:
  Children(XmlServices* xml, XmlElement* parent) : xml_(xml), parent_(parent) {}
  class Iterator {
   public:
    Iterator(XmlServices* xml, XmlElement* parent, XmlElement* at)
        : xml_(xml), parent_(parent), at_(at) {}
    XmlElement* operator*() const { return at_; }
    Iterator& operator++() {
      at_ = xml_->XMLNextChild(parent_, at_);
      return *this;
    }
    bool operator!=(const Iterator& other) const { return at_ != other.at_; }

   private:
    XmlServices* xml_;
    XmlElement* parent_;
    XmlElement* at_;
  };
  Iterator begin() const {
    return {xml_, parent_, parent_ ? xml_->XMLNextChild(parent_, nullptr) : nullptr};
  }
  Iterator end() const { return {xml_, parent_, nullptr}; }

 private:
  XmlServices* xml_;
  XmlElement* parent_;
};

}  // namespace vendral
