#include "corvane/xml/xml_library.h"

#include <algorithm>
#include <new>
#include <utility>

#include "corvane/xml/entity_codec.h"
#include "corvane/xml/file_bytes.h"
#include "corvane/xml/latin1.h"
#include "corvane/xml/xml_reader.h"
#include "corvane/xml/xml_writer.h"

namespace corvane::xml {
namespace {

constexpr const char* kElementId = "ELEMENTID";

// Whether candidate is element or lies below it.
bool IsWithin(const Element* candidate, const Element* element) {
  for (; candidate != nullptr; candidate = candidate->parent) {
    if (candidate == element) return true;
  }
  return false;
}

}  // namespace

XmlLibrary::XmlLibrary(PathMapper toHostPath) : toHostPath_(std::move(toHostPath)) {}

XmlLibrary::~XmlLibrary() = default;

XmlDocument* XmlLibrary::XMLNewDocument() {
  try {
    auto document = std::make_unique<Document>();
    Document* handle = document.get();
    std::lock_guard lock(mutex_);
    documents_.emplace(handle, std::move(document));
    return ToHandle(handle);
  } catch (...) {
    return nullptr;
  }
}

void XmlLibrary::XMLFreeDocument(XmlDocument* document) {
  std::unique_ptr<Document> freed;
  std::lock_guard lock(mutex_);
  const auto it = documents_.find(FromHandle(document));
  if (it == documents_.end()) return;
  freed = std::move(it->second);
  documents_.erase(it);
}

int32_t XmlLibrary::XMLParseFile(XmlDocument* document, const std::string& path, int32_t* line) {
  int32_t ignored;
  if (line == nullptr) line = &ignored;
  *line = 0;
  if (document == nullptr) return XMLERR_NOTXML;
  try {
    return ParseInto(*FromHandle(document), path, line);
  } catch (const std::bad_alloc&) {
    return XMLERR_NO_MEMORY;
  } catch (...) {
    return XMLERR_NOTXML;
  }
}

int32_t XmlLibrary::ParseInto(Document& document, const std::string& path, int32_t* line) {
  document.root.reset();
  document.pool.reset();
  document.parsed.reset();
  document.source.reset();
  document.doctype.clear();

  std::string hostPath;
  std::unique_ptr<char[]> source;
  size_t size = 0;
  try {
    hostPath = toHostPath_(path);
    if (!ReadFileBuffer(hostPath, source, size)) return XMLERR_OPEN;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (...) {
    return XMLERR_OPEN;  // the path could not be mapped
  }

  // Lines of a failure are counted in the file as it was before parsing
  // in place changed the bytes.
  ParsedXml parsed = ParseXml(std::move(source), size, [&hostPath] {
    std::string original;
    ReadFileBytes(hostPath, original);
    return original;
  });
  if (parsed.error != XMLERR_OK) {
    *line = parsed.line;
    return parsed.error;
  }
  document.source = std::move(parsed.source);
  document.parsed = std::move(parsed.parsed);
  document.pool = std::move(parsed.pool);
  document.root = std::move(parsed.root);
  document.doctype = std::move(parsed.doctype);
  if (document.hook) {
    // The hook may change the tree; never step past what is left.
    std::vector<ElementPtr>& children = document.root->Children();
    for (size_t i = 0; i < parsed.progress.size() && i < children.size(); ++i) {
      document.hook(ToHandle(children[i].get()), parsed.progress[i]);
    }
  }
  return XMLERR_OK;
}

void XmlLibrary::XMLSetParseHook(XmlDocument* document, XmlParseHook hook) {
  if (document != nullptr) FromHandle(document)->hook = std::move(hook);
}

XmlElement* XmlLibrary::XMLNextChild(XmlDocument* document, XmlElement* previous) {
  if (document == nullptr || previous != nullptr) return nullptr;
  return ToHandle(FromHandle(document)->root.get());
}

XmlElement* XmlLibrary::XMLNextChild(XmlElement* parent, XmlElement* previous) {
  if (parent == nullptr) return nullptr;
  Element& element = *FromHandle(parent);
  size_t next = 0;
  if (previous != nullptr) {
    const Element* before = FromHandle(previous);
    if (before->parent != &element) return nullptr;
    next = before->index + 1;
  }
  std::vector<ElementPtr>& children = element.Children();
  return next < children.size() ? ToHandle(children[next].get()) : nullptr;
}

int32_t XmlLibrary::XMLChildCount(XmlElement* element) {
  if (element == nullptr) return 0;
  return static_cast<int32_t>(FromHandle(element)->ChildCount());
}

const char* XmlLibrary::XMLGetAttribute(XmlElement* element, const char* name) {
  if (element == nullptr || name == nullptr) return nullptr;
  Element& target = *FromHandle(element);
  if (NameIs(name, kElementId)) return target.name.c_str();
  return target.AttributeValue(name);
}

int32_t XmlLibrary::XMLGetAttributes(XmlElement* element, const AttributeRequest* requests,
                                     size_t count) {
  if (requests == nullptr) return 0;
  // One walk over the element's attributes serves every request; the
  // element's name and absent arguments are answered apart.
  constexpr size_t kBatch = 16;
  int32_t found = 0;
  for (size_t first = 0; first < count; first += kBatch) {
    const char* names[kBatch];
    const char* values[kBatch];
    size_t asked = 0;
    size_t slot[kBatch];
    const size_t end = std::min(count, first + kBatch);
    for (size_t i = first; i < end; ++i) {
      const char* name = requests[i].name;
      const bool known = element != nullptr && name != nullptr;
      if (known && !NameIs(name, kElementId)) {
        names[asked] = name;
        slot[asked++] = i;
        continue;
      }
      const char* value = known ? FromHandle(element)->name.c_str() : nullptr;
      if (value != nullptr) ++found;
      if (requests[i].value != nullptr) *requests[i].value = value;
    }
    if (asked == 0) continue;
    found += static_cast<int32_t>(FromHandle(element)->AttributeValues(names, values, asked));
    for (size_t k = 0; k < asked; ++k) {
      if (requests[slot[k]].value != nullptr) *requests[slot[k]].value = values[k];
    }
  }
  return found;
}

const char* XmlLibrary::XMLGetContent(XmlElement* element) {
  if (element == nullptr) return nullptr;
  const std::string& content = FromHandle(element)->Content();
  return content.empty() ? nullptr : content.c_str();
}

XmlElement* XmlLibrary::XMLNewElement(const char* name) {
  if (name == nullptr || *name == '\0') return nullptr;
  try {
    ElementPtr element(new Element(name));
    Element* handle = element.get();
    std::lock_guard lock(mutex_);
    unowned_.emplace(handle, std::move(element));
    return ToHandle(handle);
  } catch (...) {
    return nullptr;
  }
}

bool XmlLibrary::XMLSetAttribute(XmlElement* element, const char* name, const char* value) {
  if (element == nullptr || name == nullptr || *name == '\0' || value == nullptr) return false;
  try {
    FromHandle(element)->SetAttribute(name, value);
    return true;
  } catch (...) {
    return false;
  }
}

bool XmlLibrary::XMLSetContent(XmlElement* element, const char* text) {
  if (element == nullptr) return false;
  try {
    FromHandle(element)->Content().assign(text != nullptr ? text : "");
    return true;
  } catch (...) {
    return false;
  }
}

ElementPtr XmlLibrary::Adopt(Element* child, Element* newParent) {
  const auto it = unowned_.find(child);
  if (it == unowned_.end() || IsWithin(newParent, child)) return nullptr;
  ElementPtr adopted = std::move(it->second);
  unowned_.erase(it);
  return adopted;
}

bool XmlLibrary::XMLAddChild(XmlElement* parent, XmlElement* child) {
  if (parent == nullptr || child == nullptr) return false;
  Element& target = *FromHandle(parent);
  try {
    target.MakeRoomForChild();
  } catch (...) {
    return false;
  }
  std::lock_guard lock(mutex_);
  ElementPtr adopted = Adopt(FromHandle(child), &target);
  if (!adopted) return false;
  target.Append(std::move(adopted));
  return true;
}

bool XmlLibrary::XMLAddChild(XmlDocument* document, XmlElement* child) {
  if (document == nullptr || child == nullptr) return false;
  Document& target = *FromHandle(document);
  if (target.root) return false;
  std::lock_guard lock(mutex_);
  target.root = Adopt(FromHandle(child), nullptr);
  return target.root != nullptr;
}

void XmlLibrary::XMLClearChildren(XmlElement* element) {
  if (element == nullptr) return;
  Element& target = *FromHandle(element);
  target.Children().clear();
  target.Content().clear();
}

int32_t XmlLibrary::XMLSaveFile(XmlDocument* document, const std::string& path) {
  if (document == nullptr || !FromHandle(document)->root) return XMLERR_NOTXML;
  try {
    Document& source = *FromHandle(document);
    const std::string text = WriteXml(*source.root, source.doctype);
    return WriteFileBytes(toHostPath_(path), text) ? XMLERR_OK : XMLERR_OPEN;
  } catch (const std::bad_alloc&) {
    return XMLERR_NO_MEMORY;
  } catch (...) {
    return XMLERR_OPEN;  // the path could not be mapped
  }
}

std::string XmlLibrary::XMLEncodeString(const std::string& text) {
  try {
    return EncodeEntities(text);
  } catch (...) {
    return std::string();
  }
}

void XmlLibrary::XMLDecodeString(std::string& text) {
  DecodeEntities(text);
}

}  // namespace corvane::xml
