// AmigaDOS names are Latin-1; names on this machine are bytes, mostly
// UTF-8. These map one name between the two.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane::dos {

// The Latin-1 spelling of a name written in UTF-8: none when the name is
// plain ASCII (the same in both), is not UTF-8, or holds a character
// beyond Latin-1.
std::optional<std::string> Utf8NameToLatin1(std::string_view name);

// The UTF-8 spelling of a Latin-1 name.
std::string Latin1NameToUtf8(std::string_view name);

}  // namespace corvane::dos
