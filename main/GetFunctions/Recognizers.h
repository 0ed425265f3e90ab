// The declarations the scan recognises at a keyword: each is called with
// the cursor on its keyword and the scan's line, makes its entries in the
// document's lists and answers, where the scan goes on elsewhere than right
// after the keyword, the position to go on at.
#pragma once

#include <cstdint>
#include <string>

#include "main/GetFunctions/ScanDocument.h"

namespace vendral {

// "struct Tag {": a structure with its members; the scan goes on right
// after the keyword.
void ScanStructure(ScanDocument& doc, const char* cursor, int32_t line);
// "union Tag {", or an unnamed union named by its declarator.
void ScanUnion(ScanDocument& doc, const char* cursor, int32_t line);
// "class Name {" with nothing but comments before the brace.
void ScanClass(ScanDocument& doc, const char* cursor, int32_t line);
// "switch (expression) {" with its case and default labels.
void ScanSwitch(ScanDocument& doc, const char* cursor, int32_t line);

// A type definition; goes on at the first word after the keyword (line
// counts the newlines before it).
const char* ScanTypedef(ScanDocument& doc, const char* cursor, int32_t& line);
// "#define": goes on where the value ended, at the name for a macro
// without a value, right after the keyword when no white space follows it.
const char* ScanDefine(ScanDocument& doc, const char* cursor, int32_t& line);
// An enumeration with its constants; goes on after the body, or right after
// the keyword when no body follows.
const char* ScanEnum(ScanDocument& doc, const char* cursor, int32_t& line);

// Reads "0x" and hex digits, or decimal digits with an optional '-'; false
// when no digit was read.
bool ParseNumber(const std::string& text, int32_t& number);

}  // namespace vendral
