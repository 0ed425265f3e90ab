#include "main/dictionary/SyntaxFile.h"

#include <strings.h>

#include "frame/globals.h"
#include "frame/xml_read.h"
#include "main/dictionary/ReplaceFile.h"

namespace vendral {

namespace {

constexpr const char* kBlockName = "AmigaOS Functions";
constexpr const char* kDefaultColour = "7";
constexpr size_t kPathSize = 2048;

XmlElement* FindBlock(XmlServices* xml, XmlElement* root) {
  for (XmlElement* child : Children(xml, root)) {
    if (!ElementIs(xml, child, "block")) continue;
    const char* name = xml->XMLGetAttribute(child, "name");
    if (name && strcasecmp(name, kBlockName) == 0) return child;
  }
  return nullptr;
}

// The block's colour: its attribute, else the colour element the build
// writes into it, so that a colour set there survives a rebuild.
std::string ColourOf(XmlServices* xml, XmlElement* block) {
  if (const char* colour = xml->XMLGetAttribute(block, "colour")) return colour;
  for (XmlElement* child : Children(xml, block)) {
    if (!ElementIs(xml, child, "colour")) continue;
    if (const char* text = xml->XMLGetContent(child)) return text;
  }
  return kDefaultColour;
}

void AppendTextElement(XmlServices* xml, XmlElement* parent, const char* name,
                       const std::string& text) {
  XmlElement* element = xml->XMLNewElement(name);
  if (!element) return;
  xml->XMLSetContent(element, text.c_str());
  xml->XMLAddChild(parent, element);
}

}  // namespace

SyntaxFile OpenSyntaxFile(LibraryBase* base, HostApp* app, uint32_t flags) {
  XmlServices* xml = base->lb_IXML;
  SyntaxFile syntax;
  syntax.path = app->ha_SyntaxDir;
  if (!IDOS->AddPart(syntax.path, "c.xml", kPathSize)) return syntax;
  XmlDocument* document = xml->XMLNewDocument();
  if (!document) return syntax;
  int32_t line = 0;
  XmlElement* root = nullptr;
  if (xml->XMLParseFile(document, syntax.path, &line) == XMLERR_OK) {
    root = xml->XMLNextChild(document, nullptr);
  }
  if (!root) {
    xml->XMLFreeDocument(document);
    return syntax;
  }
  syntax.document = document;
  std::string colour = kDefaultColour;
  XmlElement* block = FindBlock(xml, root);
  if (block) {
    colour = ColourOf(xml, block);
    xml->XMLClearChildren(block);
  } else if (flags & LDB_SYNTAXFUNCTIONS) {
    block = xml->XMLNewElement("block");
    if (block) {
      xml->XMLSetAttribute(block, "name", kBlockName);
      xml->XMLSetAttribute(block, "type", "keyword");
      if (!xml->XMLAddChild(root, block)) block = nullptr;
    }
  }
  if (block && (flags & LDB_SYNTAXFUNCTIONS)) {
    AppendTextElement(xml, block, "priority", "5");
    AppendTextElement(xml, block, "colour", colour);
  }
  syntax.block = block;
  return syntax;
}

bool SaveSyntaxFile(LibraryBase* base, const SyntaxFile& syntax) {
  if (!syntax.document) return false;
  return ReplaceXmlFile(base->lb_IXML, syntax.document, syntax.path);
}

void CloseSyntaxFile(LibraryBase* base, SyntaxFile& syntax) {
  if (syntax.document) base->lb_IXML->XMLFreeDocument(syntax.document);
  syntax = SyntaxFile{};
}

}  // namespace vendral
