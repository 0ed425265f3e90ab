#include "main/GetFunctions/ReservedWords.h"

#include <algorithm>
#include <array>

namespace vendral {

namespace {

// "string" is among them: a C++ type that is no function.
constexpr std::array<std::string_view, 97> kReservedWords = {
    "_Alignas",      "_Alignof",     "_Atomic",
    "_Bool",         "_Complex",     "_Generic",
    "_Imaginary",    "_Noreturn",    "_Static_assert",
    "_Thread_local", "alignas",      "alignof",
    "and",           "and_eq",       "asm",
    "auto",          "bitand",       "bitor",
    "bool",          "break",        "case",
    "catch",         "char",         "char16_t",
    "char32_t",      "class",        "compl",
    "const",         "constexpr",    "const_cast",
    "continue",      "decltype",     "default",
    "delete",        "do",           "double",
    "dynamic_cast",  "else",         "enum",
    "explicit",      "export",       "extern",
    "false",         "float",        "for",
    "friend",        "goto",         "if",
    "inline",        "int",          "long",
    "mutable",       "namespace",    "new",
    "noexcept",      "not",          "not_eq",
    "nullptr",       "operator",     "or",
    "or_eq",         "private",      "protected",
    "public",        "register",     "reinterpret_cast",
    "restrict",      "return",       "short",
    "signed",        "sizeof",       "static",
    "static_assert", "static_cast",  "struct",
    "string",        "switch",       "template",
    "this",          "thread_local", "throw",
    "true",          "try",          "typedef",
    "typeid",        "typeof",       "typename",
    "union",         "unsigned",     "using",
    "virtual",       "void",         "volatile",
    "wchar_t",       "while",        "xor",
    "xor_eq"};

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace

bool IsReservedWord(std::string_view word) {
  return std::any_of(kReservedWords.begin(), kReservedWords.end(),
                     [word](std::string_view reserved) { return EqualNoCase(word, reserved); });
}

}  // namespace vendral
