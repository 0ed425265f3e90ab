// The dictionary file's text: the header, the Lextras and every entry in
// its own form. Pure text work on the records, so tests call it directly.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/dictionary.h"

namespace vendral {

// Members nest at most this deep in the file; deeper ones are left out, so
// that reading, writing and freeing never run out of stack.
inline constexpr int kMaxMemberDepth = 64;

// The text with & < > " ' as entities, as every attribute value is written.
void AppendEscaped(std::string& out, std::string_view text);

// The comment naming the writer and the root element's start.
void AppendDictionaryStart(std::string& out, const std::string& fileName, uint32_t buildFlags,
                           int64_t created);
// One installed Lextra (name, date, path, stamp); nothing for one without a name.
void AppendLextra(std::string& out, const ListNode& lextra);
// An entry in the form of its kind; false, nothing written, for kinds that
// are not kept in the file.
bool AppendEntry(std::string& out, const LexNode& entry);
void AppendDictionaryEnd(std::string& out);

// The build flags as the file's "buildflags" attribute, hexadecimal.
std::string BuildFlagsText(uint32_t flags);

}  // namespace vendral
