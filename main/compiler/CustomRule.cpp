#include "main/compiler/CustomRule.h"

#include <new>

namespace vendral {

CustomRule* NewCustomRule(HostApp* /*app*/) {
  return new (std::nothrow) CustomRule;
}

void FreeCustomRuleContents(HostApp* /*app*/, CustomRule* rule) {
  if (!rule) return;
  rule->cr_Name.clear();
  rule->cr_Dependencies.clear();
  rule->cr_Commands.clear();
}

void FreeCustomRuleList(std::list<CustomRule*>* list) {
  if (!list) return;
  for (CustomRule* rule : *list) delete rule;
  list->clear();
}

CustomRule* CopyCustomRule(const CustomRule* rule) {
  if (!rule) return nullptr;
  try {
    return new CustomRule(*rule);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace vendral
