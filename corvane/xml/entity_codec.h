// Entity references to and from Latin-1 text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane::xml {

// The five predefined entities only: the plug-in escapes the values of the
// files it writes by hand with this.
std::string EncodeEntities(std::string_view text);

// For files we save: control characters also go out as numeric references so
// that they come back byte for byte; in attribute values that includes tab
// and newline, which readers would otherwise turn into spaces.
void AppendEscaped(std::string& out, std::string_view text, bool attribute);

// Predefined and numeric references back to bytes, in place. References
// beyond Latin-1 (and &#0;) become '?'; anything unknown stays as written.
void DecodeEntities(std::string& text);
// The same on length bytes at text; answers the new length.
size_t DecodeEntities(char* text, size_t length);

}  // namespace corvane::xml
