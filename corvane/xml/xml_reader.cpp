#include "corvane/xml/xml_reader.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include <pugixml.hpp>

#include "corvane/xml/entity_codec.h"
#include "corvane/xml/latin1.h"
#include "corvane/xml/parse_errors.h"

namespace corvane::xml {
namespace {

// Bytes pass through untouched (encoding_utf8 does no conversion): no escape
// decoding, as pugixml would produce UTF-8 from references; no end-of-line or
// attribute white space conversion, so what was written comes back as it was.
// White space alone is kept only where it is an element's whole text.
constexpr unsigned kParseOptions = pugi::parse_cdata | pugi::parse_ws_pcdata_single |
                                   pugi::parse_declaration | pugi::parse_doctype;

bool IsUtf8(std::string_view source, const pugi::xml_document& parsed) {
  if (source.starts_with("\xEF\xBB\xBF")) return true;
  const std::string_view encoding = parsed.child("xml").type() == pugi::node_declaration
                                        ? parsed.child("xml").attribute("encoding").value()
                                        : "";
  return EqualsIgnoreCase(encoding, "utf-8") || EqualsIgnoreCase(encoding, "utf8");
}

class Converter {
 public:
  explicit Converter(bool utf8) : utf8_(utf8) {}

  std::string Name(const char* raw) const {
    std::string text(raw);
    if (utf8_) Utf8ToLatin1(text);
    return text;
  }
  // Conversion comes first: references stand for Latin-1 bytes directly.
  std::string Text(const char* raw, bool references) const {
    std::string text = Name(raw);
    if (references) DecodeEntities(text);
    return text;
  }

 private:
  bool utf8_;
};

// The element's own part; its element children are appended empty and come
// back as further work.
void Fill(Element& target, pugi::xml_node source, const Converter& convert,
          std::vector<std::pair<pugi::xml_node, Element*>>& pending) {
  for (pugi::xml_attribute attribute : source.attributes()) {
    auto converted = std::make_unique<Attribute>();
    converted->name = convert.Name(attribute.name());
    converted->value = convert.Text(attribute.value(), true);
    target.attributes.push_back(std::move(converted));
  }
  for (pugi::xml_node child : source.children()) {
    switch (child.type()) {
      case pugi::node_pcdata:
        target.content += convert.Text(child.value(), true);
        break;
      case pugi::node_cdata:
        target.content += convert.Text(child.value(), false);
        break;
      case pugi::node_element:
        pending.emplace_back(child,
                             target.Append(std::make_unique<Element>(convert.Name(child.name()))));
        break;
      default:
        break;
    }
  }
}

// Iterative, so that nesting depth costs heap rather than stack.
std::unique_ptr<Element> BuildTree(pugi::xml_node rootSource, const Converter& convert) {
  auto root = std::make_unique<Element>(convert.Name(rootSource.name()));
  std::vector<std::pair<pugi::xml_node, Element*>> pending{{rootSource, root.get()}};
  while (!pending.empty()) {
    const auto [source, target] = pending.back();
    pending.pop_back();
    Fill(*target, source, convert, pending);
  }
  return root;
}

// A child is complete where the next one starts; the last call says 100.
std::vector<int32_t> Progress(pugi::xml_node root, size_t size) {
  std::vector<int32_t> progress;
  for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    const ptrdiff_t offset = std::max<ptrdiff_t>(child.offset_debug(), 0);
    if (!progress.empty()) {
      progress.back() = static_cast<int32_t>(
          std::min<size_t>(static_cast<size_t>(offset) * 100 / std::max<size_t>(size, 1), 100));
    }
    progress.push_back(100);
  }
  return progress;
}

// What pugixml accepts but XML 1.0 as the plug-in knows it does not.
bool CheckDeclarations(const pugi::xml_document& parsed, std::string_view source,
                       ParsedXml& result) {
  bool rootSeen = false;
  for (pugi::xml_node node : parsed.children()) {
    if (node.type() == pugi::node_element) rootSeen = true;
    if (node.type() != pugi::node_declaration) continue;
    const size_t offset = static_cast<size_t>(std::max<ptrdiff_t>(node.offset_debug(), 0));
    const pugi::xml_attribute version = node.attribute("version");
    if (rootSeen) {
      result.error = XMLERR_EMBEDDED_DECL;
    } else if (version && std::string_view(version.value()) != "1.0") {
      result.error = XMLERR_VERSION;
    } else {
      continue;
    }
    result.line = LineAt(source, offset);
    return false;
  }
  return true;
}

}  // namespace

ParsedXml ParseXml(const std::string& source) {
  ParsedXml result;
  pugi::xml_document parsed;
  const pugi::xml_parse_result status =
      parsed.load_buffer(source.data(), source.size(), kParseOptions, pugi::encoding_utf8);
  if (!status) {
    const ParseFailure failure =
        MapParseFailure(status, source, static_cast<bool>(parsed.document_element()));
    result.error = failure.code;
    result.line = failure.line;
    return result;
  }
  if (!CheckDeclarations(parsed, source, result)) return result;

  const Converter convert(IsUtf8(source, parsed));
  const pugi::xml_node root = parsed.document_element();
  result.progress = Progress(root, source.size());
  result.root = BuildTree(root, convert);
  for (pugi::xml_node node : parsed.children()) {
    if (node.type() == pugi::node_doctype) result.doctype = convert.Name(node.value());
  }
  return result;
}

}  // namespace corvane::xml
