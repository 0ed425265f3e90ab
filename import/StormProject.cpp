/*
 * Turns the lines of a StormC project into entries. ReadStormProject pulls lines one at a time,
 * checks the first, then pairs each "file" line with the line after it, which ParseFileEntry
 * splits into kind and name. Kinds are not filtered on the way: the caller applies IsImportedKind
 * itself.
 */
#include "import/StormProject.h"

#include <algorithm>
#include <memory>

namespace vendral {

namespace {

constexpr std::string_view kSignature = "Storm Shell Project (00";
constexpr std::string_view kFileLine = "file\n";
constexpr size_t kMaxName = 255;

char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

}  // namespace

bool IsStormProjectHeader(std::string_view firstLine) {
  return firstLine.find(kSignature) != std::string_view::npos;
}

bool IsFileEntryLine(std::string_view line) {
  if (line.size() < kFileLine.size()) return false;
  // Only the line's side is lowered, so kFileLine has to stay in lower case.
  return std::equal(kFileLine.begin(), kFileLine.end(), line.begin(),
                    [](char want, char have) { return want == AsciiLower(have); });
}

std::optional<StormEntry> ParseFileEntry(const std::string& line, const NumberReader& number) {
  StormEntry entry;
  const int32_t used = number(line.c_str(), &entry.se_Kind);
  if (used < 0) return std::nullopt;
  // A line that ends at the number or the blank has no name, not one read
  // from past its end.
  const size_t start = static_cast<size_t>(used) + 2;
  // For 1 "main.c" the number takes 1 character, start is 3 and the closing quote is at 9, which
  // leaves 6 characters for the name.
  if (start < line.size()) {
    const size_t quote = line.find('"', start);
    entry.se_Name =
        line.substr(start, quote == std::string::npos ? std::string::npos : quote - start);
  }
  return entry;
}

bool IsImportedKind(int32_t kind) {
  return kind == 1 || kind == 2;
}

bool ReadStormProject(const LineReader& next, const NumberReader& number,
                      const std::function<void(const StormEntry&)>& onEntry) {
  std::string line;
  if (!next(line) || !IsStormProjectHeader(line)) return false;
  while (next(line)) {
    if (!IsFileEntryLine(line)) continue;
    // This line is used up whatever it holds, so a "file" here does not open another entry.
    if (!next(line)) break;
    if (std::optional<StormEntry> entry = ParseFileEntry(line, number)) onEntry(*entry);
  }
  return true;
}

std::string StormProjectName(std::string_view fileName) {
  if (fileName.size() <= 2) return {};
  std::string name(fileName.substr(0, fileName.size() - 2));
  if (name.size() > kMaxName) name.resize(kMaxName);
  return name;
}

LineReader LinesOfText(std::string_view text) {
  // Copies of the reader share one position. The text itself is not copied and must outlive them.
  auto rest = std::make_shared<std::string_view>(text);
  return [rest](std::string& line) {
    if (rest->empty()) return false;
    size_t take = std::min(rest->size(), kStormLineSize - 1);
    const size_t newline = rest->substr(0, take).find('\n');
    if (newline != std::string_view::npos) take = newline + 1;
    std::string_view piece = rest->substr(0, take);
    rest->remove_prefix(take);
    // The whole piece is already taken off, so what follows a NUL in it is dropped, not read next.
    line.assign(piece.substr(0, piece.find('\0')));
    return true;
  };
}

}  // namespace vendral
