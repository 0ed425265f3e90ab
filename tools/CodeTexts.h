// Texts the editor tools insert or write, as pure functions of their inputs.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <string_view>

namespace vendral {

// A catalog text with one "%s" filled in (a path, which may hold '%').
std::string FormatWithText(const char* format, std::string_view text);

// --- include guards ---
// The guard of a file part: its first '.' made '_', lower-case letters
// upper-case ("my_file.h" gives "MY_FILE_H", "a.b.h" gives "A_B.H").
std::string IncludeGuardName(std::string_view filePart);
// The whole text wrapped in the guard.
std::string WrapInIncludeGuards(std::string_view guard, std::string_view text);

// --- autodoc page template ---
// targetName: the first target's name with its variables expanded, or
// empty; function and prototype: the function the page documents, or empty.
std::string AutodocTemplate(std::string_view targetName, std::string_view function,
                            std::string_view prototype);

// --- dates ---
// Day, month and year without leading zeros ("5.3.2017") of a date given
// as days since 1 January 1978.
std::string VersionDate(int32_t days);

// --- #include lines ---
// After leading blanks and tabs, the line starts with "#include " (case
// ignored).
bool IsIncludeLine(std::string_view line);
// The name an #include line gives: what follows "#include " after the
// leading blanks, as it stands ("<exec/types.h>", "\"local.h\"").
std::string IncludeLineName(std::string_view line);
// The leading blanks and tabs of a line.
std::string LeadingIndent(std::string_view line);

// --- the preprocessor ---
// The listing's name: the path with the first character of its extension
// made 'i'; empty when the file part has no extension.
std::string PreprocessedName(std::string_view path, int32_t extensionDot);
// The command line "%s -E %s >%s"; both paths reach the program as one
// argument each, whatever they hold.
std::string PreprocessCommand(std::string_view compiler, std::string_view source,
                              std::string_view output);

// --- prototype headers ---
struct PrototypeHeaderInput {
  std::string guard;
  std::string pluginName;   // with its version
  std::string releaseDate;  // the plug-in's
  std::string projectName;
  std::string headerName;  // the header's file part
  std::string date;
  int32_t tabSize = 8;
  std::string includeNote;
  std::string staticNote;
  std::list<std::string> prototypes;  // every function's, statics too
};
// The header path for a source: cut at the extension dot, then "_protos.h".
std::string PrototypeHeaderPath(std::string_view path, int32_t extensionDot);
// The guard of a header's file part: every '.' made '_', case kept.
std::string PrototypeGuardName(std::string_view headerName);
// A prototype that begins with "static" (case ignored).
bool IsStaticPrototype(std::string_view prototype);
// The whole header; the static functions are left out, with a note.
std::string PrototypeHeaderText(const PrototypeHeaderInput& input);

}  // namespace vendral
