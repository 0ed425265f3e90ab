#include "corvane/xml/xml_tree.h"

#include <cstring>
#include <new>

#include "corvane/xml/entity_codec.h"
#include "corvane/xml/latin1.h"

namespace corvane::xml {

namespace {

// A name or text of the file in Latin-1; references decoded in text, after
// the conversion: they stand for Latin-1 bytes directly.
std::string Converted(const char* raw, bool utf8, bool references) {
  std::string text(raw);
  if (utf8) Utf8ToLatin1(text);
  if (references && text.find('&') != std::string::npos) DecodeEntities(text);
  return text;
}

bool HasHighBytes(const char* text) {
  for (; *text; ++text) {
    if (static_cast<unsigned char>(*text) >= 0x80) return true;
  }
  return false;
}

// A text of the file converted where it stands; only written to when it changes.
void ConvertText(const char* raw, bool utf8, bool references) {
  if (!utf8) {
    // Most texts need nothing: one look for a reference tells, and the
    // decoding starts where it found one.
    char* first = references ? const_cast<char*>(std::strchr(raw, '&')) : nullptr;
    if (first == nullptr) return;
    const size_t length = std::strlen(first);
    const size_t decoded = DecodeEntities(first, length);
    if (decoded != length) first[decoded] = '\0';
    return;
  }
  char* text = const_cast<char*>(raw);
  size_t length = std::strlen(text);
  const size_t before = length;
  if (utf8 && HasHighBytes(text)) length = Utf8ToLatin1(text, length);
  if (references && std::memchr(text, '&', length)) length = DecodeEntities(text, length);
  if (length != before) text[length] = '\0';
}

}  // namespace

void ElementDeleter::operator()(Element* element) const {
  if (element->pooled_) {
    element->~Element();
  } else {
    delete element;
  }
}

ElementPtr ElementPool::Make(std::string elementName, pugi::xml_node source, bool utf8) {
  if (used_ == kBlockElements) {
    blocks_.reserve(blocks_.size() + 1);
    blocks_.push_back(std::make_unique_for_overwrite<Slot[]>(kBlockElements));
    used_ = 0;
  }
  auto* element = new (&blocks_.back()[used_]) Element(std::move(elementName), source, utf8, this);
  ++used_;
  element->pooled_ = true;
  return ElementPtr(element);
}

Element::Element(std::string elementName, pugi::xml_node source, bool utf8, ElementPool* pool)
    : name(std::move(elementName)),
      source_(source),
      pool_(pool),
      utf8_(utf8),
      ownPending_(true),
      childrenPending_(true) {}

// Takes the tree down leaf by leaf rather than recursively, so that a deeply
// nested file cannot exhaust the stack, and without allocating.
Element::~Element() {
  Element* node = this;
  for (;;) {
    if (node->parts_ && !node->parts_->children.empty()) {
      node = node->parts_->children.back().get();
    } else if (node == this) {
      break;
    } else {
      node = node->parent;
      node->parts_->children.pop_back();
    }
  }
}

Element::Parts& Element::Own() {
  if (!parts_) parts_ = std::make_unique<Parts>();
  return *parts_;
}

// Every change reads the element first, so what is read is all it has.
void Element::ConvertInPlace() {
  if (converted_) return;
  for (pugi::xml_attribute attribute : source_.attributes()) {
    ConvertText(attribute.name(), utf8_, false);
    ConvertText(attribute.value(), utf8_, true);
  }
  converted_ = true;
}

void Element::ReadOwn() {
  if (!ownPending_) return;
  ConvertInPlace();
  Parts& parts = Own();
  for (pugi::xml_attribute attribute : source_.attributes()) {
    auto read = std::make_unique<Attribute>();
    read->name = attribute.name();
    read->raw = attribute.value();
    parts.attributes.push_back(std::move(read));
  }
  for (pugi::xml_node child : source_.children()) {
    if (child.type() == pugi::node_pcdata) parts.content += Converted(child.value(), utf8_, true);
    if (child.type() == pugi::node_cdata) parts.content += Converted(child.value(), utf8_, false);
  }
  ownPending_ = false;
}

void Element::ReadChildren() {
  if (!childrenPending_) return;
  std::vector<ElementPtr>& children = Own().children;
  for (pugi::xml_node child : source_.children()) {
    if (child.type() != pugi::node_element) continue;
    ElementPtr element = pool_->Make(Converted(child.name(), utf8_, false), child, utf8_);
    element->parent = this;
    element->index = children.size();
    children.push_back(std::move(element));
  }
  childrenPending_ = false;
}

void Element::ReadAll() {
  // Iterative, so that nesting depth costs heap rather than stack.
  std::vector<Element*> pending{this};
  while (!pending.empty()) {
    Element* element = pending.back();
    pending.pop_back();
    element->ReadOwn();
    element->ReadChildren();
    if (!element->parts_) continue;
    for (const auto& child : element->parts_->children) pending.push_back(child.get());
  }
}

Attribute* Element::FindAttribute(std::string_view attributeName) {
  ReadOwn();
  if (!parts_) return nullptr;
  for (const auto& attribute : parts_->attributes) {
    if (EqualsIgnoreCase(attribute->name, attributeName)) return attribute.get();
  }
  return nullptr;
}

const char* Element::AttributeValue(std::string_view attributeName) {
  if (!ownPending_) {
    const Attribute* attribute = FindAttribute(attributeName);
    return attribute ? attribute->Value() : nullptr;
  }
  // Straight from the file's text, which lives as long as the element.
  ConvertInPlace();
  for (pugi::xml_attribute attribute : source_.attributes()) {
    if (NameIs(attribute.name(), attributeName)) return attribute.value();
  }
  return nullptr;
}

size_t Element::AttributeValues(const char* const* names, const char** values, size_t count) {
  for (size_t i = 0; i < count; ++i) values[i] = nullptr;
  // The requests' first letters, folded once: most attributes are told
  // apart by their own.
  constexpr size_t kHeads = 16;
  char heads[kHeads];
  for (size_t i = 0; i < count && i < kHeads; ++i) heads[i] = FoldCase(*names[i]);
  size_t found = 0;
  // The first attribute of a name wins, as in AttributeValue.
  auto offer = [&](const char* attributeName, const char* value) {
    const char head = FoldCase(*attributeName);
    for (size_t i = 0; i < count; ++i) {
      if (values[i] || (i < kHeads ? heads[i] : FoldCase(*names[i])) != head) continue;
      if (!NameIs(attributeName, names[i])) continue;
      values[i] = value;
      ++found;
    }
  };
  if (!ownPending_) {
    if (parts_) {
      for (const auto& attribute : parts_->attributes) {
        offer(attribute->name.c_str(), attribute->Value());
      }
    }
    return found;
  }
  // The first read converts every attribute in the same walk.
  const bool convert = !converted_;
  for (pugi::xml_attribute attribute : source_.attributes()) {
    if (convert) {
      ConvertText(attribute.name(), utf8_, false);
      ConvertText(attribute.value(), utf8_, true);
    } else if (found == count) {
      break;
    }
    if (found < count) offer(attribute.name(), attribute.value());
  }
  converted_ = true;
  return found;
}

void Element::SetAttribute(std::string_view attributeName, std::string_view value) {
  if (Attribute* existing = FindAttribute(attributeName)) {
    existing->Assign(value);
    return;
  }
  auto attribute = std::make_unique<Attribute>();
  attribute->name.assign(attributeName);
  attribute->Assign(value);
  Own().attributes.push_back(std::move(attribute));
}

std::vector<std::unique_ptr<Attribute>>& Element::Attributes() {
  ReadOwn();
  return Own().attributes;
}

std::string& Element::Content() {
  ReadOwn();
  return Own().content;
}

std::vector<ElementPtr>& Element::Children() {
  ReadChildren();
  return Own().children;
}

size_t Element::ChildCount() {
  if (!childrenPending_) return parts_ ? parts_->children.size() : 0;
  size_t count = 0;
  for (pugi::xml_node child : source_.children()) count += child.type() == pugi::node_element;
  return count;
}

void Element::MakeRoomForChild() {
  std::vector<ElementPtr>& children = Children();
  if (children.size() == children.capacity()) children.reserve(children.size() * 2 + 4);
}

Element* Element::Append(ElementPtr child) {
  std::vector<ElementPtr>& children = Children();
  child->parent = this;
  child->index = children.size();
  children.push_back(std::move(child));
  return children.back().get();
}

}  // namespace corvane::xml
