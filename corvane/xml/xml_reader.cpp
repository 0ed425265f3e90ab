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
  // Declarations come before any element, where parsing in place has not
  // changed a line end.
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

ParsedXml ParseXml(std::unique_ptr<char[]> source, size_t size,
                   const std::function<std::string()>& original) {
  ParsedXml result;
  result.source = std::move(source);
  const std::string_view text(result.source.get(), size);
  result.parsed = std::make_unique<pugi::xml_document>();
  pugi::xml_document& parsed = *result.parsed;
  // pugixml puts a terminator over the last byte it is given: with the NUL
  // after the text it keeps the text whole, as when it parses a copy.
  const pugi::xml_parse_result status =
      parsed.load_buffer_inplace(result.source.get(), size + 1, kParseOptions, pugi::encoding_utf8);
  if (!status) {
    const std::string before = original ? original() : std::string(text);
    const ParseFailure failure = MapParseFailure(status, std::string_view(before).substr(0, size),
                                                 static_cast<bool>(parsed.document_element()));
    result.error = failure.code;
    result.line = failure.line;
    return result;
  }
  if (!CheckDeclarations(parsed, text, result)) return result;

  const bool utf8 = IsUtf8(text, parsed);
  const pugi::xml_node root = parsed.document_element();
  result.progress = Progress(root, size);
  std::string rootName(root.name());
  if (utf8) Utf8ToLatin1(rootName);
  result.pool = std::make_unique<ElementPool>();
  result.root = result.pool->Make(std::move(rootName), root, utf8);
  for (pugi::xml_node node : parsed.children()) {
    if (node.type() != pugi::node_doctype) continue;
    result.doctype = node.value();
    if (utf8) Utf8ToLatin1(result.doctype);
  }
  return result;
}

ParsedXml ParseXml(const std::string& text) {
  auto copy = std::make_unique<char[]>(text.size() + 1);
  text.copy(copy.get(), text.size());
  return ParseXml(std::move(copy), text.size());
}

}  // namespace corvane::xml
