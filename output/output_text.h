// Text tests shared by the output methods: substring and prefix tests as
// build messages need them, and the compiler kind of a project.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

struct HostProject;

namespace vendral {

// Exact substring test; a missing text contains nothing.
bool Contains(const char* text, const char* part);

// Whether text begins with the first count characters of prefix, case
// ignored the Latin-1 way.
bool BeginsNoCase(const char* text, const char* prefix, size_t count);

// Whole texts equal, case ignored the Latin-1 way.
bool EqualsNoCase(const char* a, const char* b);

// pd_CompilerType of the project's PluginData; none without either.
std::optional<int32_t> CompilerKindOf(const HostProject* project);

// The start of GCC's complaint about a file without a location of its own.
inline constexpr const char* kFilePrefix = "       file '";
inline constexpr size_t kFilePrefixLength = 13;

}  // namespace vendral
