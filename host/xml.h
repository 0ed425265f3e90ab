// "libs/xml.library" as the plug-in calls it. Texts in and out are Latin-1
// bytes; names of attributes are compared without regard to case.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "host/exec.h"

struct XmlDocument;
struct XmlElement;

// Error codes of XMLParseFile; 0 is success.
enum XmlError : int32_t {
  XMLERR_OK = 0,
  XMLERR_NOTXML = 1,
  XMLERR_EOF = 2,
  XMLERR_UNTERMINATED = 3,
  XMLERR_VERSION = 4,
  XMLERR_NESTED = 5,
  XMLERR_STRING = 6,
  XMLERR_DECLARATION = 7,
  XMLERR_EMBEDDED_DECL = 8,
  XMLERR_OPEN = 9,
  XMLERR_OVERFLOW = 10,
  XMLERR_BAD_ELEMENT = 11,
  XMLERR_NO_MEMORY = 12,
  XMLERR_NO_ELEMENT = 13,
  XMLERR_NO_NAME = 14,
  XMLERR_BAD_ATTRIBUTE = 15,
  XMLERR_TAG_MISMATCH = 16,
};

// The text of an error code, for messages; empty for 0 and unknown codes.
inline const char* XMLErrorText(int32_t code) {
  static const char* const kTexts[] = {
      "",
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
  return code >= 0 && code <= XMLERR_TAG_MISMATCH ? kTexts[code] : "";
}

// Called once for every complete child element of the root while a file is
// parsed, with a progress figure from 0 to 100.
using XmlParseHook = std::function<void(XmlElement* element, int32_t progress)>;

class XmlServices : public Interface {
 public:
  virtual XmlDocument* XMLNewDocument() = 0;
  virtual void XMLFreeDocument(XmlDocument* document) = 0;
  // 0, or an error code with *line set to the line where reading stopped.
  virtual int32_t XMLParseFile(XmlDocument* document, const std::string& path, int32_t* line) = 0;
  virtual void XMLSetParseHook(XmlDocument* document, XmlParseHook hook) = 0;

  // The first call with the document answers the root element.
  virtual XmlElement* XMLNextChild(XmlDocument* document, XmlElement* previous) = 0;
  virtual XmlElement* XMLNextChild(XmlElement* parent, XmlElement* previous) = 0;
  virtual int32_t XMLChildCount(XmlElement* element) = 0;

  // Owned by the library; "ELEMENTID" answers the element's name.
  virtual const char* XMLGetAttribute(XmlElement* element, const char* name) = 0;
  // Reads several attributes; answers how many were found.
  struct AttributeRequest {
    const char* name;
    const char** value;
  };
  virtual int32_t XMLGetAttributes(XmlElement* element, const AttributeRequest* requests,
                                   size_t count) = 0;
  virtual const char* XMLGetContent(XmlElement* element) = 0;

  // A new element belongs to nobody until added.
  virtual XmlElement* XMLNewElement(const char* name) = 0;
  virtual bool XMLSetAttribute(XmlElement* element, const char* name, const char* value) = 0;
  virtual bool XMLSetContent(XmlElement* element, const char* text) = 0;
  virtual bool XMLAddChild(XmlElement* parent, XmlElement* child) = 0;
  // Makes child the root of a document that has none.
  virtual bool XMLAddChild(XmlDocument* document, XmlElement* child) = 0;
  virtual void XMLClearChildren(XmlElement* element) = 0;
  // 0, or an error code.
  virtual int32_t XMLSaveFile(XmlDocument* document, const std::string& path) = 0;

  // XML special characters as entities.
  virtual std::string XMLEncodeString(const std::string& text) = 0;
  // Entities back to characters, in place.
  virtual void XMLDecodeString(std::string& text) = 0;
};
