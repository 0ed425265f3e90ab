// The in-memory document behind the XmlDocument and XmlElement handles.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "host/xml.h"

namespace corvane::xml {

class Element;
class ElementPool;

// Elements read from a file live in their document's pool and are only
// destroyed in place; elements made by hand are freed one by one.
struct ElementDeleter {
  void operator()(Element* element) const;
};
using ElementPtr = std::unique_ptr<Element, ElementDeleter>;

struct Attribute {
  std::string name;
  // Its own text, or, while it is unchanged and needed no conversion, the
  // file's: the pointer a reader was given stays good either way.
  const char* Value() const { return raw ? raw : value.c_str(); }
  void Assign(std::string_view text) {
    value.assign(text);
    raw = nullptr;
  }
  std::string value;
  const char* raw = nullptr;
};

// Children are elements only and text is one content string: the files the
// plug-in reads hold settings, not mixed text. Every piece is boxed or owned
// by pointer so that texts handed out stay put while siblings are added.
//
// An element of a parsed file keeps its place in pugixml's tree and takes
// its attributes, text and children from there the first time they are
// asked for, so that reading a large file costs what its reader looks at.
// An element is read on demand even by readers, so one document is used
// from one thread at a time.
class Element {
 public:
  explicit Element(std::string elementName) : name(std::move(elementName)) {}
  // Read on demand from source; utf8 says how its texts are to be converted.
  // Its children are made in pool, which outlives them.
  Element(std::string elementName, pugi::xml_node source, bool utf8, ElementPool* pool);
  ~Element();
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  // Case-insensitive; none when absent.
  Attribute* FindAttribute(std::string_view attributeName);
  // The same as a text, taken straight from the file when it needs no
  // conversion.
  const char* AttributeValue(std::string_view attributeName);
  // Several at once in one walk over the attributes: values[i] is set to
  // what AttributeValue(names[i]) answers. Answers how many were found.
  size_t AttributeValues(const char* const* names, const char** values, size_t count);
  void SetAttribute(std::string_view attributeName, std::string_view value);
  std::vector<std::unique_ptr<Attribute>>& Attributes();
  std::string& Content();
  std::vector<ElementPtr>& Children();
  size_t ChildCount();
  // Every element below is read too, for writing it out.
  void ReadAll();
  // After MakeRoomForChild, Append cannot fail; moving an element in
  // between cannot lose it.
  void MakeRoomForChild();
  Element* Append(ElementPtr child);

  std::string name;
  Element* parent = nullptr;
  size_t index = 0;  // in parent->children, so walking siblings is cheap

 private:
  // What an element holds beyond its name, made when first needed: an
  // element of a file that is never looked into stays small.
  struct Parts {
    std::vector<std::unique_ptr<Attribute>> attributes;
    std::string content;
    std::vector<ElementPtr> children;
  };
  Parts& Own();
  void ReadOwn();
  void ReadChildren();
  // The attributes' names and values turned into Latin-1 where they stand
  // in the file's text, once: conversion only ever shortens them.
  void ConvertInPlace();

  std::unique_ptr<Parts> parts_;
  pugi::xml_node source_;
  ElementPool* pool_ = nullptr;
  bool utf8_ = false;
  bool ownPending_ = false;
  bool childrenPending_ = false;
  bool converted_ = false;
  friend struct ElementDeleter;
  friend class ElementPool;
  bool pooled_ = false;
};

// Storage for the elements of one parsed file, taken in blocks and given
// back all at once: a file of many small elements costs a few allocations
// rather than one for each.
class ElementPool {
 public:
  ElementPool() = default;
  ElementPool(const ElementPool&) = delete;
  ElementPool& operator=(const ElementPool&) = delete;
  ElementPtr Make(std::string elementName, pugi::xml_node source, bool utf8);

 private:
  static constexpr size_t kBlockElements = 256;
  struct alignas(Element) Slot {
    unsigned char bytes[sizeof(Element)];
  };
  std::vector<std::unique_ptr<Slot[]>> blocks_;
  size_t used_ = kBlockElements;  // in the last block
};

struct Document {
  // What parsed elements read from; declared first so that it goes last.
  std::unique_ptr<char[]> source;
  std::unique_ptr<pugi::xml_document> parsed;
  std::unique_ptr<ElementPool> pool;
  ElementPtr root;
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
