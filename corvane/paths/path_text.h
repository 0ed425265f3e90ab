// AmigaDOS path text: joining a name to a path and finding its parts. Pure
// text; nothing here looks at the disk.
//
// A path is an optional "volume:" followed by names separated by '/'. An
// empty name (a '/' at the start, or "//") stands for the parent directory.
#pragma once

#include <cstddef>
#include <string>

namespace corvane::dos {

// Joins name to path in place. A name with a ':' replaces path; one that
// starts with ':' keeps path's volume ("Work:a/b" + ":c" is "Work:c").
// Otherwise a '/' goes between them unless path is empty or ends in ':' or
// '/'. Each leading '/' of name takes one name off the end of path
// ("a/b/c" + "/d" is "a/b/d"); where path has no name left to take (it is
// empty, a volume root or a chain of parents) the '/' stays, so the result
// still says "parent" ("Work:" + "/x" is "Work:/x", "" + "//x" is "//x").
// False, path unchanged, when the result plus a terminator exceeds size.
bool AddPart(std::string& path, const std::string& name, size_t size);

// Offset of the last name: just after the last '/' or ':'; 0 when none.
size_t FilePart(const std::string& path);

// Offset where the directory part ends: at the '/' before the last name,
// or just after a ':' or a '/' that stands for the parent ("Work:a/b" is 6,
// "Work:b" is 5, "/b" is 1, "b" is 0).
size_t PathPart(const std::string& path);

}  // namespace corvane::dos
