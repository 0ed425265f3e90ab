// The stand-in "xml.library": XmlServices over pugixml, texts in Latin-1.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "corvane/xml/xml_tree.h"
#include "host/xml.h"

namespace corvane::xml {

// Documents are freed by XMLFreeDocument; elements made by XMLNewElement and
// never added anywhere, and documents never freed, go with the library.
// Separate documents may be used from separate threads.
class XmlLibrary final : public XmlServices {
 public:
  using PathMapper = std::function<std::string(const std::string&)>;
  // toHostPath turns the AmigaDOS paths of XMLParseFile/XMLSaveFile into
  // paths on this machine.
  explicit XmlLibrary(PathMapper toHostPath);
  ~XmlLibrary() override;

  XmlDocument* XMLNewDocument() override;
  void XMLFreeDocument(XmlDocument* document) override;
  int32_t XMLParseFile(XmlDocument* document, const std::string& path, int32_t* line) override;
  void XMLSetParseHook(XmlDocument* document, XmlParseHook hook) override;

  XmlElement* XMLNextChild(XmlDocument* document, XmlElement* previous) override;
  XmlElement* XMLNextChild(XmlElement* parent, XmlElement* previous) override;
  int32_t XMLChildCount(XmlElement* element) override;

  const char* XMLGetAttribute(XmlElement* element, const char* name) override;
  int32_t XMLGetAttributes(XmlElement* element, const AttributeRequest* requests,
                           size_t count) override;
  const char* XMLGetContent(XmlElement* element) override;

  XmlElement* XMLNewElement(const char* name) override;
  bool XMLSetAttribute(XmlElement* element, const char* name, const char* value) override;
  bool XMLSetContent(XmlElement* element, const char* text) override;
  bool XMLAddChild(XmlElement* parent, XmlElement* child) override;
  bool XMLAddChild(XmlDocument* document, XmlElement* child) override;
  void XMLClearChildren(XmlElement* element) override;
  int32_t XMLSaveFile(XmlDocument* document, const std::string& path) override;

  std::string XMLEncodeString(const std::string& text) override;
  void XMLDecodeString(std::string& text) override;

 private:
  // Takes child out of the unowned elements, or none when it is not one.
  ElementPtr Adopt(Element* child, Element* newParent);
  int32_t ParseInto(Document& document, const std::string& path, int32_t* line);

  PathMapper toHostPath_;
  std::mutex mutex_;  // guards the two tables, not the documents
  std::unordered_map<Document*, std::unique_ptr<Document>> documents_;
  std::unordered_map<Element*, ElementPtr> unowned_;
};

}  // namespace corvane::xml
