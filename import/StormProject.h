// StormC project files as the import reads them: a first line that names
// the format, then "file" entries of two lines each, everything else
// ignored. Pure text work; the caller supplies the lines and the number
// reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vendral {

// Lines are read into a buffer of this size: a longer line comes in pieces
// of kStormLineSize - 1 characters, the line end kept with the last one.
constexpr size_t kStormLineSize = 2048;

// The next line, or false at the end.
using LineReader = std::function<bool(std::string& line)>;
// A decimal number at the start of a text as AmigaDOS reads it: the
// characters used, or -1 when no digit could be read.
using NumberReader = std::function<int32_t(const char* text, int32_t* value)>;

struct StormEntry {
  int32_t se_Kind = 0;
  std::string se_Name;  // as written, relative to the StormC file's directory
};

// The first line holds "Storm Shell Project (00", whatever version follows.
bool IsStormProjectHeader(std::string_view firstLine);

// A line "file" with its line end, case ignored: "files" and "file" at the
// very end of the file are not.
bool IsFileEntryLine(std::string_view line);

// The line after "file": the kind, then after a blank and the opening
// quote the name, up to the next quote or to the end of the line (line
// end included). None when the line holds no number.
std::optional<StormEntry> ParseFileEntry(const std::string& line, const NumberReader& number);

// Kinds 1 and 2 are the sources and headers worth importing.
bool IsImportedKind(int32_t kind);

// Reads a StormC project: false when there is no first line or it is not
// a StormC project's. Otherwise every entry whose kind could be read goes
// to onEntry, in file order.
bool ReadStormProject(const LineReader& next, const NumberReader& number,
                      const std::function<void(const StormEntry&)>& onEntry);

// The project name a StormC file's name gives: the name without its last
// two characters (the dot and the pilcrow), at most 255 characters.
std::string StormProjectName(std::string_view fileName);

// Lines of a text in memory read as from a file: pieces as kStormLineSize
// gives them, each cut at a NUL as a C string would be.
LineReader LinesOfText(std::string_view text);

}  // namespace vendral
