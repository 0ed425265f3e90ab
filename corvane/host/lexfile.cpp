#include "corvane/host/lexfile.h"

#include <strings.h>

#include <cstdlib>
#include <optional>

namespace corvane {

namespace {

bool Is(const char* text, const char* word) {
  return text && strcasecmp(text, word) == 0;
}

std::optional<int32_t> CompilerOf(const char* text) {
  if (!text || Is(text, "gcc") || Is(text, "0")) return 0;
  if (Is(text, "vbcc") || Is(text, "1")) return 1;
  return std::nullopt;
}

std::optional<int32_t> KindOf(const char* text) {
  if (!text || Is(text, "substring")) return EPK_SUBSTRING;
  if (Is(text, "line")) return EPK_LINE;
  if (Is(text, "wildcard") || Is(text, "pattern")) return EPK_WILDCARD;
  return std::nullopt;
}

std::optional<ErrorHelp> ReadEntry(XmlServices* xml, XmlElement* element) {
  if (!Is(xml->XMLGetAttribute(element, "ELEMENTID"), "error")) return std::nullopt;
  std::optional<int32_t> compiler = CompilerOf(xml->XMLGetAttribute(element, "compiler"));
  if (!compiler) return std::nullopt;
  ErrorHelp help;
  help.eh_CompilerType = *compiler;
  for (XmlElement* child = xml->XMLNextChild(element, nullptr); child;
       child = xml->XMLNextChild(element, child)) {
    const char* name = xml->XMLGetAttribute(child, "ELEMENTID");
    const char* content = xml->XMLGetContent(child);
    if (Is(name, "help")) {
      if (content) help.eh_Text = content;
      continue;
    }
    if (!Is(name, "match") || !content || !*content) continue;
    std::optional<int32_t> kind = KindOf(xml->XMLGetAttribute(child, "kind"));
    if (!kind) continue;
    ErrorPattern pattern;
    pattern.ep_Text = content;
    pattern.ep_Kind = *kind;
    pattern.ep_CaseSensitive = Is(xml->XMLGetAttribute(child, "case"), "sensitive") ? 1 : 0;
    help.eh_Patterns.push_back(std::move(pattern));
  }
  if (help.eh_Text.empty() || help.eh_Patterns.empty()) return std::nullopt;
  return help;
}

}  // namespace

bool LoadErrorHelp(XmlServices* xml, const std::string& path, ErrorHelpList* list) {
  if (!xml || !list) return false;
  XmlDocument* document = xml->XMLNewDocument();
  if (!document) return false;
  // Entries are taken as they complete, so a file broken further down still
  // gives what came before the fault.
  size_t taken = 0;
  xml->XMLSetParseHook(document, [&](XmlElement* element, int32_t) {
    if (auto entry = ReadEntry(xml, element)) list->push_back(std::move(*entry));
    ++taken;
  });
  int32_t line = 0;
  int32_t error = xml->XMLParseFile(document, path, &line);
  xml->XMLSetParseHook(document, nullptr);
  if (error == XMLERR_OK && taken == 0) {
    // Without a hook call the root's children are read here.
    XmlElement* root = xml->XMLNextChild(document, nullptr);
    for (XmlElement* child = root ? xml->XMLNextChild(root, nullptr) : nullptr; child;
         child = xml->XMLNextChild(root, child)) {
      if (auto entry = ReadEntry(xml, child)) list->push_back(std::move(*entry));
    }
  }
  xml->XMLFreeDocument(document);
  return error == XMLERR_OK;
}

}  // namespace corvane
