#include "corvane/xml/xml_tree.h"

#include "corvane/xml/latin1.h"

namespace corvane::xml {

// Takes the tree down leaf by leaf rather than recursively, so that a deeply
// nested file cannot exhaust the stack, and without allocating.
Element::~Element() {
  Element* node = this;
  for (;;) {
    if (!node->children.empty()) {
      node = node->children.back().get();
    } else if (node == this) {
      break;
    } else {
      node = node->parent;
      node->children.pop_back();
    }
  }
}

Attribute* Element::FindAttribute(std::string_view attributeName) {
  for (const auto& attribute : attributes) {
    if (EqualsIgnoreCase(attribute->name, attributeName)) return attribute.get();
  }
  return nullptr;
}

void Element::SetAttribute(std::string_view attributeName, std::string_view value) {
  if (Attribute* existing = FindAttribute(attributeName)) {
    existing->value.assign(value);
    return;
  }
  auto attribute = std::make_unique<Attribute>();
  attribute->name.assign(attributeName);
  attribute->value.assign(value);
  attributes.push_back(std::move(attribute));
}

void Element::MakeRoomForChild() {
  if (children.size() == children.capacity()) children.reserve(children.size() * 2 + 4);
}

Element* Element::Append(std::unique_ptr<Element> child) {
  child->parent = this;
  child->index = children.size();
  children.push_back(std::move(child));
  return children.back().get();
}

}  // namespace corvane::xml
