#include "main/GetFunctions/Function.h"

#include <new>

namespace vendral {

Function* NewFunction(HostFile* document, int16_t kind) {
  auto* record = new (std::nothrow) Function{};
  if (!record) return nullptr;
  record->func_Document = document;
  record->func_Kind = kind;
  return record;
}

void FreeFunctionData(Function* record) {
  if (!record) return;
  if (record->func_Members) {
    FreeFields(*record->func_Members);
    delete record->func_Members;
    record->func_Members = nullptr;
  }
  if (record->func_Constants) {
    // A constant holds nothing but its enumeration's name, so it needs no
    // round trip through the host.
    for (Function* constant : *record->func_Constants) DeleteFunction(constant);
    delete record->func_Constants;
    record->func_Constants = nullptr;
  }
  record->func_Enumeration.reset();
}

void DeleteFunction(Function* record) {
  FreeFunctionData(record);
  delete record;
}

void CopyCut(std::string& dst, std::string_view text, size_t max) {
  dst.assign(text.substr(0, max));
}

}  // namespace vendral
