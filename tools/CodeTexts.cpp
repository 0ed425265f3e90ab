/*
 * Assembles guards, page templates, dates, file names and a command line as strings, leaving files
 * and the editor to the callers. Both kinds of guard name go through MacroName, so that characters
 * a macro name cannot hold become '_'. The include-line functions share AfterIndent and so agree
 * on where the indent ends. The path functions do not search for the extension; they take the
 * index of its dot, and a negative one gives an empty result.
 */
#include "tools/CodeTexts.h"

#include <strings.h>

#include <cstdio>
#include <utility>

#include "main/GetFunctions/CodeLexer.h"
#include "main/compiler/MakeQuoting.h"

namespace vendral {

namespace {

constexpr size_t kAutodocFrame = 81;
constexpr size_t kAutodocHeaderAt = 7;  // the header starts at the eighth character
constexpr std::string_view kInclude = "#include ";

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view AfterIndent(std::string_view line) {
  size_t i = 0;
  while (i < line.size() && IsBlank(line[i])) ++i;
  return line.substr(i);
}

// 1 January 1978 as days since the civil epoch 1 March 0000.
constexpr int64_t kDaysTo1978 = 719468 + 2922;

// A guard must be one identifier to the preprocessor: "my-file.h" kept as
// MY-FILE_H would define MY and break the code that includes it.
std::string MacroName(std::string guard) {
  for (char& c : guard) {
    if (!code_lexer::IsWordChar(c)) c = '_';
  }
  // Runs after the replacement: "3D.H" is "3D_H" by now and becomes "_3D_H". An empty name stays
  // empty.
  if (!guard.empty() && guard[0] >= '0' && guard[0] <= '9') guard.insert(0, 1, '_');
  return guard;
}

}  // namespace

// Prints twice: once without a buffer to learn the length, then into a string with room for the
// NUL, which resize cuts off again. The format must hold one %s and no other conversion. A
// negative length means snprintf failed, and the format comes back as it is.
std::string FormatWithText(const char* format, std::string_view text) {
  const std::string value(text);
  const int length = std::snprintf(nullptr, 0, format, value.c_str());
  if (length < 0) return format;
  std::string result(static_cast<size_t>(length) + 1, '\0');
  std::snprintf(result.data(), result.size(), format, value.c_str());
  result.resize(static_cast<size_t>(length));
  return result;
}

std::string IncludeGuardName(std::string_view filePart) {
  std::string guard(filePart);
  for (char& c : guard) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return MacroName(std::move(guard));
}

std::string WrapInIncludeGuards(std::string_view guard, std::string_view text) {
  std::string g(guard);
  std::string out = "#ifndef " + g + "\n#define " + g + "\n\n";
  out.append(text);
  // The leading newlines put #endif on a line of its own even when the text does not end in one.
  out += "\n\n#endif /* " + g + " */\n";
  return out;
}

std::string AutodocTemplate(std::string_view targetName, std::string_view function,
                            std::string_view prototype) {
  const std::string frame(kAutodocFrame, '*');
  std::string text = frame;
  text += "\n*\n*  NAME\n*    ";
  if (!function.empty()) {
    text.append(function);
    text += " -- <short description>";
  }
  text += "\n*\n*  SYNOPSIS\n*    ";
  text.append(prototype);
  text += "\n*\n*  FUNCTION\n*    \n*\n*  INPUTS\n*    \n*\n*  RESULT\n*    \n*\n";
  text += "*  EXAMPLE\n*    \n*  NOTES\n*    \n*  BUGS\n*    \n*  SEE ALSO\n*    \n";
  text += frame + "\n*\n*/";
  text[0] = '/';

  // " target/function " over the asterisks, as the scanner knows an
  // autodoc page's header; a long header pushes the rest of the line on.
  std::string header;
  if (!targetName.empty()) {
    header.append(targetName);
    header += '/';
  }
  if (!function.empty()) {
    header.append(function);
    header += ' ';
  }
  if (!header.empty()) {
    header.insert(0, " ");
    // The header overwrites asterisks, at most the 74 left from position 7 on, so the newline
    // survives. " tool/main " covers 11 and the line stays 81 long; a 94-character header makes it
    // 101.
    const size_t over = std::min(header.size(), kAutodocFrame - kAutodocHeaderAt);
    text.replace(kAutodocHeaderAt, over, header);
  }
  return text;
}

std::string VersionDate(int32_t days) {
  // Civil date from a day count (proleptic Gregorian calendar).
  const int64_t z = kDaysTo1978 + days;
  // C++ division rounds toward zero; taking 146096 off a negative count first makes it round down,
  // so doe stays within 0 to 146096.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Years here begin in March, which puts the leap day last. For days = 14308, doy is 4 and mp is
  // 0, giving day 5, month 3 and year 17 + 2000; months 1 and 2 belong to the next civil year.
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t day = doy - (153 * mp + 2) / 5 + 1;
  const int64_t month = mp < 10 ? mp + 3 : mp - 9;
  const int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%ld.%ld.%ld", static_cast<long>(day),
                static_cast<long>(month), static_cast<long>(year));
  return buffer;
}

bool IsIncludeLine(std::string_view line) {
  std::string_view rest = AfterIndent(line);
  // The size is compared first because a string_view need not have a NUL to stop strncasecmp.
  return rest.size() >= kInclude.size() &&
         strncasecmp(rest.data(), kInclude.data(), kInclude.size()) == 0;
}

// Checks the length but not the directive, so it is meant for lines IsIncludeLine has accepted.
std::string IncludeLineName(std::string_view line) {
  std::string_view rest = AfterIndent(line);
  if (rest.size() < kInclude.size()) return "";
  return std::string(rest.substr(kInclude.size()));
}

std::string LeadingIndent(std::string_view line) {
  return std::string(line.substr(0, line.size() - AfterIndent(line).size()));
}

std::string PreprocessedName(std::string_view path, int32_t extensionDot) {
  // A dot at the very end has no character after it to replace, so it counts as no extension.
  if (extensionDot < 0 || static_cast<size_t>(extensionDot) + 1 >= path.size()) return "";
  std::string name(path);
  name[extensionDot + 1] = 'i';
  return name;
}

std::string PreprocessCommand(std::string_view compiler, std::string_view source,
                              std::string_view output) {
  std::string command(compiler);
  command += " -E ";
  command += AmigaDosQuoted(source);
  command += " >";
  command += AmigaDosQuoted(output);
  return command;
}

std::string PrototypeHeaderPath(std::string_view path, int32_t extensionDot) {
  if (extensionDot < 0) return "";
  return std::string(path.substr(0, extensionDot)) + "_protos.h";
}

std::string PrototypeGuardName(std::string_view headerName) {
  return MacroName(std::string(headerName));
}

bool IsStaticPrototype(std::string_view prototype) {
  return prototype.size() >= 6 && strncasecmp(prototype.data(), "static", 6) == 0;
}

std::string PrototypeHeaderText(const PrototypeHeaderInput& in) {
  const std::string frame(60, '*');
  std::string text = "#ifndef " + in.guard + "\n#define " + in.guard + "\n/*\n\n" + frame;
  text += "\n**\n** Created by: " + in.pluginName + " (" + in.releaseDate + ")\n**\n";
  text += "** Project: " + in.projectName + "\n**\n** File: " + in.headerName + "\n**\n";
  text += "** Date: " + in.date + "\n**\n** Tabsize :ts=" + std::to_string(in.tabSize);
  text += "\n**\n" + frame + "\n\n*/\n\n\n";
  text += "\n\n/* " + in.includeNote + " */\n\n\n\n";
  bool anyStatic = false;
  // A pass of its own, because the note has to stand before the first prototype.
  for (const std::string& prototype : in.prototypes) anyStatic |= IsStaticPrototype(prototype);
  if (anyStatic) text += "/* " + in.staticNote + "*/\n\n";
  for (const std::string& prototype : in.prototypes) {
    if (!IsStaticPrototype(prototype)) text += prototype + ";\n";
  }
  text += "\n#endif /* " + in.guard + " */\n";
  return text;
}

}  // namespace vendral
