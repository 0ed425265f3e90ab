#include "output/message_location.h"

#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

#include "frame/globals.h"
#include "main/PluginData/PluginData.h"
#include "output/line_forms.h"
#include "output/message_type.h"
#include "output/output_text.h"
#include "output/path_conversion.h"

namespace vendral {

namespace {

// The SDK's complaint about a wrong include names no place of its own; the
// place is the include line reported just before it.
constexpr const char* kProtoIncludeError = "error: #error Include <proto/> header files, not";
constexpr const char* kIncludedFrom = "In file included from ";
constexpr const char* kAlsoIncludedFrom = "                 from ";
constexpr size_t kIncludedFromLength = 22;

struct Location {
  PluginInterface* self;
  char* file;
  uint32_t fileSize;
  int32_t* line;
  int32_t* column;

  void SetFile(const char* path) const { ToAmigaPath(self, path, file, fileSize); }
  void CopyFile(const char* text) const {
    if (!file || fileSize == 0) return;
    std::strncpy(file, text, fileSize - 1);
    file[fileSize - 1] = '\0';
  }
};

// Characters used, or -1 when there is no number (value then untouched).
int32_t ReadNumber(const char* text, int32_t* value) {
  return IDOS ? IDOS->StrToLong(text, value) : -1;
}

// What ld names before its reference: an object or an archive member
// ("a.o", "libx.a(m.o)", "main.o(.text+0x18)"), not a source file.
bool IsObjectName(std::string_view name) {
  for (std::string_view end : {".o", ".obj", ".lo", ".a", ".so", ".lib", ")"}) {
    if (name.size() >= end.size() && name.substr(name.size() - end.size()) == end) return true;
  }
  return name.find(".so.") != std::string_view::npos;
}

// The source file ld names, after its own name is gone:
//   a.c:(.text+0x5): undefined reference to `foo'           the file, no line
//   /tmp/b.o:/tmp/b.c:1: multiple definition of `x'; ...   the file and line
//   main.o(.text+0x18):main.c: undefined reference ...     the file, no line
// Objects in front are passed over; "(.text+0x17): ..." names no file.
uint32_t LinkerPlace(char* text, const Location& out) {
  bool afterSection = false;
  for (char* part = text;;) {
    char* colon = std::strchr(part, ':');
    if (!colon || colon == part || part[0] == '(') return ML_NONE;
    const std::string_view name(part, colon - part);
    if (IsObjectName(name)) {
      afterSection = name.find("(.") != std::string_view::npos;
      part = colon + 1;
      continue;
    }
    const char* rest = colon + 1;
    int32_t number = 0;
    const bool numbered = std::isdigit(static_cast<unsigned char>(*rest)) &&
                          ReadNumber(rest, &number) > 0 &&
                          rest[std::strspn(rest, "0123456789")] == ':';
    if (!numbered && std::strncmp(rest, "(.", 2) != 0 && !afterSection) return ML_NONE;
    *colon = '\0';
    out.SetFile(part);
    if (!numbered) return ML_FILE;
    *out.line = number;
    return ML_PLACE;
  }
}

uint32_t GccLinker(char* line, const Location& out) {
  if (line[0] == '(') {
    line[0] = '\0';
    return ML_NONE;
  }
  return LinkerPlace(line + LinkerPrefixLength(line), out);
}

// make's failures: at the Makefile and line make names, else at the
// project's Makefile.
uint32_t MakePlace(char* line, HostProject* project, const Location& out) {
  size_t start = 0;
  size_t length = 0;
  long number = 0;
  if (MakeFailurePlace(line, &start, &length, &number)) {
    line[start + length] = '\0';
    out.SetFile(line + start);
    *out.line = static_cast<int32_t>(number);
    return ML_PLACE;
  }
  out.CopyFile(project->hp_MakefileName.c_str());
  *out.line = 1;
  return ML_PLACE;
}

// The colon after the file's name: the first one that a line number and a
// colon follow, so that a name holding a colon ("n:o.c:3:5: ...") stays
// whole; else the first colon.
char* PlaceColon(char* text) {
  for (char* colon = std::strchr(text, ':'); colon; colon = std::strchr(colon + 1, ':')) {
    const char* digits = colon + 1;
    const size_t count = std::strspn(digits, "0123456789");
    if (count > 0 && digits[count] == ':') return colon;
  }
  return std::strchr(text, ':');
}

// "file:line:column: ..."; a line without a number after the first colon
// still names the file.
uint32_t GccFileLineColumn(char* text, const Location& out) {
  char* colon = PlaceColon(text);
  if (!colon) return 0;
  const int32_t used = ReadNumber(colon + 1, out.line);
  *colon = '\0';
  out.SetFile(text);
  char* after = colon + 1 + used;  // the colon itself, now cut, when there was no number
  if (*after == ':') {
    ReadNumber(after + 1, out.column);
    if (*out.column != 0) --*out.column;
  }
  return 1;
}

uint32_t GccCompiler(char* line, HostProject* project, const Location& out) {
  if (const size_t linker = LinkerPrefixLength(line)) return LinkerPlace(line + linker, out);
  if (Contains(line, kProtoIncludeError) && !project->hp_Output.empty()) {
    std::string row = project->hp_Output.back().Text();
    if (!row.empty()) {
      if (BeginsNoCase(row.c_str(), kIncludedFrom, kIncludedFromLength) ||
          BeginsNoCase(row.c_str(), kAlsoIncludedFrom, kIncludedFromLength)) {
        row.erase(0, kIncludedFromLength);
      }
      return GccFileLineColumn(row.data(), out);
    }
  }
  return GccFileLineColumn(line, out);
}

uint32_t GccFile(char* line, const Location& out) {
  if (!BeginsNoCase(line, kFilePrefix, kFilePrefixLength)) return 0;
  const char* word = std::strstr(line, "line");
  if (!word) return 0;
  // The number follows "line" and one separator; a line ending there has none.
  if (std::strlen(word) >= 5) ReadNumber(word + 5, out.line);
  char* open = std::strchr(line, '\'');
  char* close = open ? std::strchr(open + 1, '\'') : nullptr;
  if (!close) return 0;
  *close = '\0';
  out.CopyFile(open + 1);
  return 1;
}

// vbcc: warning 65 in line 5 of "x.c": var <y> was never used
uint32_t VbccCompiler(char* line, const Location& out) {
  char* at = std::strstr(line, "in line ");
  if (!at) return 0;
  ReadNumber(at + 8, out.line);
  char* open = std::strchr(line, '"');
  if (!open) return 0;
  if (char* close = std::strchr(open + 1, '"')) *close = '\0';
  out.SetFile(open + 1);
  return 1;
}

}  // namespace

uint32_t ParseMessageLocation(PluginInterface* self, HostApp* /*app*/, HostProject* project,
                              char* line, uint32_t type, char* fileOut, uint32_t fileOutSize,
                              int32_t* lineOut, int32_t* columnOut) {
  int32_t lineIgnored = 0;
  int32_t columnIgnored = 0;
  const Location out{self, fileOut, fileOutSize, lineOut ? lineOut : &lineIgnored,
                     columnOut ? columnOut : &columnIgnored};
  *out.line = 0;
  *out.column = 0;
  if (fileOut && fileOutSize > 0) fileOut[0] = '\0';
  const std::optional<int32_t> kind = CompilerKindOf(project);
  if (!kind || !line) return ML_NONE;
  // make's own failures are found the same way whichever compiler runs.
  if (type == MT_COMPILER && IsMakeLine(line) &&
      (IsMakeFailure(line) || BeginsNoCase(line, "make: ***", 9))) {
    if (const uint32_t found = MakePlace(line, project, out)) return found;
  }
  if (*kind == CT_GCC) {
    if (IsSourceEcho(line)) return ML_NONE;  // its place is its message's
    switch (type) {
      case MT_LINKER:
        return GccLinker(line, out);
      case MT_COMPILER:
        return GccCompiler(line, project, out);
      case MT_FILE:
        return GccFile(line, out);
      default:
        return 0;
    }
  }
  if (*kind == CT_VBCC && type == MT_COMPILER) return VbccCompiler(line, out);
  return 0;
}

}  // namespace vendral
