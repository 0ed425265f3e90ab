// The host's list records: constructs.
#include <new>

#include "corvane/host/host_library.h"

namespace corvane {

Construct* HostLibrary::NewConstruct(HostApp* /*app*/, const char* name, const char* text,
                                     int32_t prompt, const char* body, const char* image) {
  auto* construct = new (std::nothrow) Construct;
  if (!construct) return nullptr;
  construct->co_Name = name ? name : "";
  construct->co_Text = text ? text : "";
  construct->co_Prompt = prompt;
  construct->co_Body = body ? body : "";
  construct->co_Image = image ? image : "";
  return construct;
}

void HostLibrary::FreeConstructList(NodeList* list) {
  if (!list) return;
  for (ListNode& node : *list) delete reinterpret_cast<Construct*>(node.ln_UserData);
  list->clear();
}

}  // namespace corvane
