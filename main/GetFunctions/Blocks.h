// Namespace and linkage blocks: "namespace ns {", "namespace a::b {", an
// anonymous "namespace {" and "extern "C" {". Their braces hold
// declarations as the file level does, so the scan does not count them in
// its brace depth.
#pragma once

#include <string>

#include "main/GetFunctions/ScanDocument.h"

namespace vendral {

// At the keyword "namespace" or "extern" (cursor on its first letter): the
// '{' that opens such a block, and in name the namespace ("a::b"; empty for
// an anonymous namespace and a linkage block). None when no block opens
// there (an alias, a using-directive, a declaration with linkage).
const char* FindBlockBrace(ScanDocument& doc, const char* cursor, std::string& name);

}  // namespace vendral
