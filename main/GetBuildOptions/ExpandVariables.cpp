#include <cstring>

#include "frame/library.h"
#include "main/GetBuildOptions/Variable.h"

namespace vendral {

namespace {

// A definition that refers to itself grows with every pass and never loses
// its last "$(": these bound the passes and the text they may make.
constexpr int kMaxExpansionPasses = 32;
constexpr size_t kMaxExpansionLength = 1 << 20;

// The name after a "$(" at text[at]: up to ')' or the end. next is where
// copying goes on after the name and its ')'.
std::string NameAt(const std::string& text, size_t at, size_t& next) {
  const size_t start = at + 2;
  const size_t close = text.find(')', start);
  if (close == std::string::npos) {
    next = text.size();
    return text.substr(start);
  }
  next = close + 1;
  return text.substr(start, close - start);
}

// The first definition of name; else the global environment variable,
// which joins the list so that later look-ups find it there.
const Variable* Lookup(HostServices* host, VariableList* variables, const std::string& name) {
  for (const Variable& variable : *variables) {
    if (variable.var_Name == name) return &variable;
  }
  std::string value;
  if (!host || host->GetGlobalVar(name.c_str(), value) <= 0) return nullptr;
  size_t run = 0;
  while (run < name.size() && IsVariableNameChar(name[run])) ++run;
  variables->push_back(Variable{name.substr(0, run), value});
  return &variables->back();
}

// One pass over text. Every name is looked up first, as the size of the
// result is worked out, so that environment variables named after a
// missing one still join the list.
std::optional<std::string> ExpandPass(HostServices* host, VariableList* variables,
                                      const std::string& text) {
  for (size_t at = text.find("$("); at != std::string::npos; at = text.find("$(", at + 2)) {
    size_t next;
    std::string name = NameAt(text, at, next);
    if (!name.empty()) Lookup(host, variables, name);
  }
  std::string result;
  result.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text.compare(i, 2, "$(") != 0) {
      result += text[i++];
      continue;
    }
    size_t next;
    std::string name = NameAt(text, i, next);
    if (name.empty()) {
      ++i;  // only the '$' goes
      continue;
    }
    const Variable* variable = Lookup(host, variables, name);
    if (!variable) return std::nullopt;
    result += variable->var_Definition;
    i = next;
  }
  return result;
}

}  // namespace

bool IsVariableNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

std::optional<std::string> ExpandVariables(PluginInterface* self, HostApp* /*app*/,
                                           VariableList* variables, const std::string& text) {
  if (!variables) return std::nullopt;
  HostServices* host = self ? BaseOf(self)->lb_IHost : nullptr;
  std::optional<std::string> result = ExpandPass(host, variables, text.substr(0, text.find(':')));
  // Definitions may hold further references. The later passes see the whole
  // text: a definition such as "Work:$(SUB)" must keep its volume.
  for (int pass = 1; result && pass < kMaxExpansionPasses; ++pass) {
    if (result->find("$(") == std::string::npos) break;
    std::optional<std::string> again = ExpandPass(host, variables, *result);
    if (!again || again->size() > kMaxExpansionLength) break;
    result = std::move(again);
  }
  return result;
}

void FreeVariables(HostApp* /*app*/, VariableList* variables) {
  if (variables) variables->clear();
}

}  // namespace vendral
