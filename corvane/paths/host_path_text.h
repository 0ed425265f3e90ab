// Host path text for the mapping code: normal forms and AmigaDOS path steps.
#pragma once

#include <string>
#include <vector>

namespace corvane::dos {

// An absolute host path without "//", "." or ".." and without a trailing
// '/' (except "/" itself). A relative path is first taken from base.
std::string NormalHostPath(const std::string& path, const std::string& base);

// The host path one level up; "/" stays "/".
std::string HostParent(const std::string& path);

// dir joined with one name.
std::string HostJoin(const std::string& dir, const std::string& name);

// The names of an AmigaDOS path after its volume, in order; an empty
// string stands for "the parent". "a//b" is {"a", "", "b"}, "/x" is
// {"", "x"}, a trailing '/' adds nothing.
std::vector<std::string> AmigaDosSteps(const std::string& rest);

}  // namespace corvane::dos
