#include "corvane/xml/xml_writer.h"

#include <vector>

#include "corvane/xml/entity_codec.h"

namespace corvane::xml {
namespace {

struct Open {
  Element* element;
  size_t nextChild;
  size_t depth;
  bool outerRaw;  // the parent has text: no indentation or line ends here
  bool innerRaw() const { return outerRaw || !element->Content().empty(); }
};

void StartTag(std::string& out, const Open& open) {
  Element& element = *open.element;
  if (!open.outerRaw) out.append(open.depth, '\t');
  out += '<';
  out += element.name;
  for (const auto& attribute : element.Attributes()) {
    out += ' ';
    out += attribute->name;
    out += "=\"";
    AppendEscaped(out, attribute->Value(), true);
    out += '"';
  }
  if (element.Children().empty() && element.Content().empty()) {
    out += "/>";
    if (!open.outerRaw) out += '\n';
    return;
  }
  out += '>';
  AppendEscaped(out, element.Content(), false);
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

std::string WriteXml(Element& root, std::string_view doctype) {
  root.ReadAll();
  std::string out = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<!DOCTYPE ";
  out += doctype.empty() ? std::string_view(root.name) : doctype;
  out += ">\n";

  // An explicit stack, so that nesting depth costs heap rather than stack.
  std::vector<Open> stack{{&root, 0, 0, false}};
  StartTag(out, stack.back());
  if (root.Children().empty() && root.Content().empty()) return out;
  while (!stack.empty()) {
    Open& top = stack.back();
    if (top.nextChild == top.element->Children().size()) {
      EndTag(out, top);
      stack.pop_back();
      continue;
    }
    Element& child = *top.element->Children()[top.nextChild++];
    const Open open{&child, 0, top.depth + 1, top.innerRaw()};
    StartTag(out, open);
    if (!child.Children().empty() || !child.Content().empty()) stack.push_back(open);
  }
  return out;
}

}  // namespace corvane::xml
