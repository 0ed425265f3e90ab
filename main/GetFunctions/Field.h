// A member of a structure, union, class or interface, or a value of an
// enumeration, as the member-list parser finds them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Field;

// Owns its fields; each is given back through FreeField.
using FieldList = std::vector<Field*>;

// fd_Kind
constexpr uint8_t FDK_FIELD = 0;
constexpr uint8_t FDK_UNION = 1;
constexpr uint8_t FDK_STRUCTURE = 2;
constexpr uint8_t FDK_ENUMVALUE = 4;

struct Field {
  uint8_t fd_Kind = FDK_FIELD;
  // A plain member: its declaration; a nested union or structure: the
  // declarator after its closing brace; an enumeration value: its name.
  std::string fd_Def;
  std::string fd_Value;  // an enumeration value's value
  int32_t fd_Line = 0;   // an enumeration value's line
  FieldList fd_Fields;   // the members of a nested union or structure
};

namespace vendral {

// A plain member with no members; none when memory is short.
Field* AllocField();
// The field with everything below it; none is ignored.
void FreeField(Field* field);
// Frees every field of the list and empties it.
void FreeFields(FieldList& list);

}  // namespace vendral
