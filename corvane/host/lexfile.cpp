/*
 * Loads error-help entries from XML into a list and writes such a list back as text. LoadErrorHelp
 * first gives the file to the XML library; if that fails for any reason but opening, it reads the
 * raw bytes and SalvageErrorHelp parses them one entry at a time. Both ways end in ReadEntry and
 * ReadMatch, templates that see either tree through LibraryTree or ParsedTree, so the same rules
 * decide what is kept. New entries are appended, and the patterns are compiled after that.
 */
#include "corvane/host/lexfile.h"

#include <strings.h>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "corvane/host/errorhelp_index.h"
#include "corvane/paths/host_path.h"
#include "corvane/paths/pattern.h"
#include "corvane/xml/entity_codec.h"
#include "corvane/xml/file_bytes.h"
#include "corvane/xml/xml_reader.h"
#include "corvane/xml/xml_tree.h"

namespace corvane {

namespace {

// Null text matches nothing, so a missing attribute or name can be passed straight in. Case is
// ignored.
bool Is(const char* text, const char* word) {
  return text && strcasecmp(text, word) == 0;
}

// A missing attribute means 0, but an unknown word gives no value, and ReadEntry then drops the
// whole entry. The numbers are also the indexes of kCompilers in ErrorHelpText.
std::optional<int32_t> CompilerOf(const char* text) {
  if (!text || Is(text, "gcc") || Is(text, "0")) return 0;
  if (Is(text, "vbcc") || Is(text, "1")) return 1;
  if (Is(text, "other") || Is(text, "2")) return 2;
  return std::nullopt;
}

std::optional<int32_t> KindOf(const char* text) {
  if (!text || Is(text, "substring")) return EPK_SUBSTRING;
  if (Is(text, "line")) return EPK_LINE;
  if (Is(text, "wildcard") || Is(text, "pattern")) return EPK_WILDCARD;
  return std::nullopt;
}

// Parses only to learn whether the pattern is sound; the tokens are thrown away. ParsePattern
// needs up to twice the pattern's length plus 2 bytes, so "#?abc" gets 12. A negative result means
// a syntax error.
bool WildcardParses(const std::string& pattern) {
  std::vector<char> tokens(2 * pattern.size() + 2);
  return dos::ParsePattern(pattern.c_str(), tokens.data(), static_cast<int32_t>(tokens.size())) >=
         0;
}

// The loader reads entries from two kinds of tree: the XML library's
// document for a sound file, and its own parse of each entry of a broken
// one. Both answer these four questions.
struct LibraryTree {
  XmlServices* xml;
  using Node = XmlElement*;
  // The library hands out an element's name as the value of the attribute "ELEMENTID".
  const char* Name(Node node) const { return xml->XMLGetAttribute(node, "ELEMENTID"); }
  const char* Attribute(Node node, const char* name) const {
    return xml->XMLGetAttribute(node, name);
  }
  const char* Content(Node node) const { return xml->XMLGetContent(node); }
  std::vector<Node> Children(Node node) const {
    std::vector<Node> children;
    // Each call takes the child before it; null asks for the first.
    for (Node child = xml->XMLNextChild(node, nullptr); child;
         child = xml->XMLNextChild(node, child)) {
      children.push_back(child);
    }
    return children;
  }
};

struct ParsedTree {
  using Node = xml::Element*;
  const char* Name(Node node) const { return node->name.c_str(); }
  const char* Attribute(Node node, const char* name) const {
    xml::Attribute* attribute = node->FindAttribute(name);
    return attribute ? attribute->Value() : nullptr;
  }
  const char* Content(Node node) const { return node->Content().c_str(); }
  std::vector<Node> Children(Node node) const {
    std::vector<Node> children;
    for (const auto& child : node->Children()) children.push_back(child.get());
    return children;
  }
};

// No value drops just this match; the entry lives on if another one is usable. Anything but
// "sensitive" in case, or no such attribute, ignores case. A wildcard is test-parsed here so that
// a malformed one never enters the list.
template <typename Tree>
std::optional<ErrorPattern> ReadMatch(const Tree& tree, typename Tree::Node node) {
  const char* content = tree.Content(node);
  if (!content || !*content) return std::nullopt;
  std::optional<int32_t> kind = KindOf(tree.Attribute(node, "kind"));
  if (!kind) return std::nullopt;
  ErrorPattern pattern;
  pattern.ep_Text = content;
  pattern.ep_Kind = *kind;
  pattern.ep_CaseSensitive = Is(tree.Attribute(node, "case"), "sensitive") ? 1 : 0;
  if (pattern.ep_Kind == EPK_WILDCARD && !WildcardParses(pattern.ep_Text)) return std::nullopt;
  return pattern;
}

// Other child elements are passed over. When help occurs twice, the later text replaces the
// earlier; match elements add up. The check at the end needs both a text and a pattern.
template <typename Tree>
std::optional<ErrorHelp> ReadEntry(const Tree& tree, typename Tree::Node element) {
  if (!Is(tree.Name(element), "error")) return std::nullopt;
  std::optional<int32_t> compiler = CompilerOf(tree.Attribute(element, "compiler"));
  if (!compiler) return std::nullopt;
  ErrorHelp help;
  help.eh_CompilerType = *compiler;
  for (typename Tree::Node child : tree.Children(element)) {
    const char* name = tree.Name(child);
    if (Is(name, "help")) {
      if (const char* content = tree.Content(child)) help.eh_Text = content;
    } else if (Is(name, "match")) {
      if (auto pattern = ReadMatch(tree, child)) help.eh_Patterns.push_back(std::move(*pattern));
    }
  }
  if (help.eh_Text.empty() || help.eh_Patterns.empty()) return std::nullopt;
  return help;
}

// "<error" as an element's start, not the start of "<errorhelp".
size_t FindEntryStart(std::string_view source, size_t from) {
  for (size_t at = source.find("<error", from); at != std::string_view::npos;
       at = source.find("<error", at + 1)) {
    // "<error" is six characters long, so this is the character that decides: the 'h' of
    // "<errorhelp" is refused and the search goes on.
    const size_t after = at + 6;
    if (after >= source.size()) return std::string_view::npos;
    const char next = source[after];
    if (next == '>' || next == '/' || next == ' ' || next == '\t' || next == '\r' || next == '\n') {
      return at;
    }
  }
  return std::string_view::npos;
}

// Just past the "</error>" that closes the entry at start, or where the next
// entry starts when this one is never closed, or the end of the text.
size_t FindEntryEnd(std::string_view source, size_t start) {
  // With no further entry this is npos, the largest size_t, so the comparisons with next below
  // hold for any position found.
  const size_t next = FindEntryStart(source, start + 1);
  const size_t close = source.find("</error", start);
  // A closing tag beyond the next start belongs to that entry. In "<error>a<error>b</error>" the
  // first entry starts at 0, next is 8 and close is 16, so the first ends at 8; the second ends at
  // 24, past its '>'.
  if (close != std::string_view::npos && close < next) {
    const size_t gt = source.find('>', close);
    if (gt != std::string_view::npos && gt < next) return gt + 1;
  }
  return next == std::string_view::npos ? source.size() : next;
}

// The XML declaration, which says how the bytes are encoded.
std::string_view Declaration(std::string_view source) {
  // A UTF-8 byte order mark is three bytes. It is skipped for the test, but the returned text
  // starts at 0 and so keeps it.
  size_t start = source.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  if (source.substr(start, 5) != "<?xml") return {};
  const size_t end = source.find("?>", start);
  return end == std::string_view::npos ? std::string_view{} : source.substr(0, end + 2);
}

}  // namespace

// Every slice is parsed as a document of its own, so an error in one cannot spoil the others.
// FindEntryEnd answers a place beyond start, so the loop moves forward each time and ends.
size_t SalvageErrorHelp(const std::string& source, ErrorHelpList* list) {
  if (!list) return 0;
  const std::string_view text(source);
  // The declaration goes in front of every slice; without it the parser would not know the
  // encoding the file declared.
  const std::string declaration(Declaration(text));
  size_t added = 0;
  for (size_t start = FindEntryStart(text, 0); start != std::string_view::npos;) {
    const size_t end = FindEntryEnd(text, start);
    xml::ParsedXml parsed =
        xml::ParseXml(declaration + "\n" + std::string(text.substr(start, end - start)));
    if (parsed.error == XMLERR_OK && parsed.root) {
      if (auto entry = ReadEntry(ParsedTree{}, parsed.root.get())) {
        list->push_back(std::move(*entry));
        ++added;
      }
    }
    start = FindEntryStart(text, end);
  }
  return added;
}

// A well-formed file answers true even when no entry in it was usable; a broken one must yield at
// least one.
bool LoadErrorHelp(XmlServices* xml, const std::string& path, ErrorHelpList* list) {
  if (!xml || !list) return false;
  try {
    // The document is freed on every way out, exceptions included. ReadEntry copies the texts into
    // its own strings, so the entries outlive the tree.
    auto free = [xml](XmlDocument* document) { xml->XMLFreeDocument(document); };
    std::unique_ptr<XmlDocument, decltype(free)> document(xml->XMLNewDocument(), free);
    if (!document) return false;
    int32_t line = 0;
    const int32_t error = xml->XMLParseFile(document.get(), path, &line);
    if (error == XMLERR_OK) {
      const LibraryTree tree{xml};
      if (XmlElement* root = xml->XMLNextChild(document.get(), nullptr)) {
        for (XmlElement* child : tree.Children(root)) {
          if (auto entry = ReadEntry(tree, child)) list->push_back(std::move(*entry));
        }
      }
      // Runs after the last entry is appended and takes the whole list, so entries that were there
      // before the call are compiled again with the new ones.
      list->compiled = CompileErrorHelp(*list);
      return true;
    }
    // A file that did not open has no bytes to salvage.
    if (error == XMLERR_OPEN) return false;
    std::string source;
    if (!xml::ReadFileBytes(dos::ToHostPath(path), source)) return false;
    const bool salvaged = SalvageErrorHelp(source, list) > 0;
    list->compiled = CompileErrorHelp(*list);
    return salvaged;
  } catch (...) {
    // Out of memory or a path that cannot be mapped: what was read stays.
    return false;
  }
}

// Both tables are indexed by the stored numbers, so their order must stay that of CompilerOf and
// of the EPK values. A number out of range is written as the first word: compiler type 7 becomes
// "gcc".
std::string ErrorHelpText(const ErrorHelpList& list) {
  static const char* const kCompilers[] = {"gcc", "vbcc", "other"};
  static const char* const kKinds[] = {"substring", "line", "wildcard"};
  std::string out =
      "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<!DOCTYPE errorhelp>\n<errorhelp>\n";
  for (const ErrorHelp& entry : list) {
    int32_t compiler =
        entry.eh_CompilerType >= 0 && entry.eh_CompilerType <= 2 ? entry.eh_CompilerType : 0;
    out += std::string("  <error compiler=\"") + kCompilers[compiler] + "\">\n";
    for (const ErrorPattern& pattern : entry.eh_Patterns) {
      int32_t kind = pattern.ep_Kind >= EPK_SUBSTRING && pattern.ep_Kind <= EPK_WILDCARD
                         ? pattern.ep_Kind
                         : EPK_SUBSTRING;
      out += std::string("    <match kind=\"") + kKinds[kind] + "\"" +
             (pattern.ep_CaseSensitive ? " case=\"sensitive\"" : "") + ">";
      // Message texts may hold '<' or '&', which would break the markup if written as they are.
      xml::AppendEscaped(out, pattern.ep_Text, false);
      out += "</match>\n";
    }
    out += "    <help>";
    xml::AppendEscaped(out, entry.eh_Text, false);
    out += "</help>\n  </error>\n";
  }
  out += "</errorhelp>\n";
  return out;
}

}  // namespace corvane
