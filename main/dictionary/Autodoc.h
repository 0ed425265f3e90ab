// Autodocs: a library's autodoc file found by its name, and the help text
// of one function cut out of it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vendral {

// The whole text of the autodoc whose first page begins with the library's
// name (case ignored), from the SDK's autodoc directories in order; none
// when no autodoc matches. "dos.dospackets.doc" and "dos.obsolete.doc" are
// never taken.
std::optional<std::string> FindAutodoc(const std::string& library);

// The page documenting the function: the first page whose synopsis names
// it as a call, from its second line to its end. None when no page does.
std::optional<std::string> GetAutodocHelp(std::string_view text, const std::string& method);

// The synopsis from "SYNOPSIS" up to "FUNCTION" or "INPUTS", at most 2047
// characters.
std::string CopySynopsis(std::string_view fromSynopsis);

}  // namespace vendral
