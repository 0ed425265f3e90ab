#include "corvane/xml/xml_writer.h"

#include <vector>

#include "corvane/xml/entity_codec.h"

namespace corvane::xml {
namespace {

struct Open {
  const Element* element;
  size_t nextChild;
  size_t depth;
  bool outerRaw;  // the parent has text: no indentation or line ends here
  bool innerRaw() const { return outerRaw || !element->content.empty(); }
};

void StartTag(std::string& out, const Open& open) {
  const Element& element = *open.element;
  if (!open.outerRaw) out.append(open.depth, '\t');
  out += '<';
  out += element.name;
  for (const auto& attribute : element.attributes) {
    out += ' ';
    out += attribute->name;
    out += "=\"";
    AppendEscaped(out, attribute->value, true);
    out += '"';
  }
  if (element.children.empty() && element.content.empty()) {
    out += "/>";
    if (!open.outerRaw) out += '\n';
    return;
  }
  out += '>';
  AppendEscaped(out, element.content, false);
  if (!open.innerRaw()) out += '\n';
}

void EndTag(std::string& out, const Open& open) {
  if (!open.innerRaw()) out.append(open.depth, '\t');
  out += "</";
  out += open.element->name;
  out += '>';
  if (!open.outerRaw) out += '\n';
}

}  // namespace

std::string WriteXml(const Element& root, std::string_view doctype) {
  std::string out = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<!DOCTYPE ";
  out += doctype.empty() ? std::string_view(root.name) : doctype;
  out += ">\n";

  // An explicit stack, so that nesting depth costs heap rather than stack.
  std::vector<Open> stack{{&root, 0, 0, false}};
  StartTag(out, stack.back());
  if (root.children.empty() && root.content.empty()) return out;
  while (!stack.empty()) {
    Open& top = stack.back();
    if (top.nextChild == top.element->children.size()) {
      EndTag(out, top);
      stack.pop_back();
      continue;
    }
    const Element& child = *top.element->children[top.nextChild++];
    const Open open{&child, 0, top.depth + 1, top.innerRaw()};
    StartTag(out, open);
    if (!child.children.empty() || !child.content.empty()) stack.push_back(open);
  }
  return out;
}

}  // namespace corvane::xml
