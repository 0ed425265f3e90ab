#include "main/GetFunctions/Field.h"

#include <new>

namespace vendral {

Field* AllocField() {
  return new (std::nothrow) Field{};
}

void FreeField(Field* field) {
  if (!field) return;
  FreeFields(field->fd_Fields);
  delete field;
}

void FreeFields(FieldList& list) {
  for (Field* field : list) FreeField(field);
  list.clear();
}

}  // namespace vendral
