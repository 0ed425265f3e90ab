#include "main/dictionary/Autodoc.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "frame/globals.h"

namespace vendral {

namespace {

constexpr const char* kAutodocDirs[] = {"SDK:Documentation/AutoDocs", "SDK:MUI/Autodocs",
                                        "SDK:MUI/Autodocs/MUI", "SDK:MUI/Autodocs/MCC"};
constexpr const char* kNeverTaken[] = {"dos.dospackets.doc", "dos.obsolete.doc"};
constexpr size_t kSynopsisMax = 2047;
constexpr size_t kPathSize = 2048;
constexpr char kFormFeed = '\f';

bool EndsWithNoCase(const std::string& text, const char* suffix) {
  const size_t length = std::strlen(suffix);
  return text.size() >= length && strcasecmp(text.c_str() + text.size() - length, suffix) == 0;
}

bool IsAutodocName(const std::string& name) {
  if (!EndsWithNoCase(name, ".doc")) return false;
  for (const char* never : kNeverTaken) {
    if (strcasecmp(name.c_str(), never) == 0) return false;
  }
  return true;
}

std::optional<std::string> ReadWhole(const std::string& path) {
  DosFile* file = IDOS->Open(path, MODE_OLDFILE);
  if (!file) return std::nullopt;
  std::string text;
  char buffer[16384];
  int32_t got;
  while ((got = IDOS->Read(file, buffer, sizeof buffer)) > 0) text.append(buffer, got);
  IDOS->Close(file);
  if (got < 0) return std::nullopt;
  return text;
}

// The text after the first form feed begins with the library's name.
bool Documents(const std::string& text, const std::string& library) {
  const size_t feed = text.find(kFormFeed);
  if (feed == std::string::npos) return false;
  return text.size() - feed - 1 >= library.size() &&
         strncasecmp(text.c_str() + feed + 1, library.c_str(), library.size()) == 0;
}

bool IsWhite(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The name stands in the synopsis as a call: after a blank, '>', '=', '*'
// or a tab, and followed (after white space) by '('.
bool NamesCall(std::string_view synopsis, const std::string& method) {
  if (method.empty()) return false;
  for (size_t at = synopsis.find(method); at != std::string_view::npos;
       at = synopsis.find(method, at + 1)) {
    if (at == 0) continue;
    const char before = synopsis[at - 1];
    if (before != ' ' && before != '>' && before != '=' && before != '*' && before != '\t') {
      continue;
    }
    size_t after = at + method.size();
    while (after < synopsis.size() && IsWhite(synopsis[after])) ++after;
    if (after < synopsis.size() && synopsis[after] == '(') return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> FindAutodoc(const std::string& library) {
  for (const char* dir : kAutodocDirs) {
    DosLock* lock = IDOS->Lock(dir, SHARED_LOCK);
    if (!lock) continue;
    std::vector<ExamineData> entries;
    if (!IDOS->ExamineDir(lock, entries)) {
      const int32_t error = IDOS->IoErr();
      if (error != ERROR_NO_MORE_ENTRIES) IDOS->PrintFault(error, dir);
    }
    IDOS->UnLock(lock);
    for (const ExamineData& entry : entries) {
      if (!entry.IsFile() && !entry.IsLink()) continue;
      // A link is known by its target's name.
      const bool link = entry.IsLink() && !entry.ed_Link.empty();
      const std::string name =
          link ? entry.ed_Link.substr(IDOS->FilePart(entry.ed_Link)) : entry.ed_Name;
      if (!IsAutodocName(name)) continue;
      std::string path = dir;
      if (!IDOS->AddPart(path, entry.ed_Name, kPathSize)) continue;
      std::optional<std::string> text = ReadWhole(path);
      if (text && Documents(*text, library)) return text;
    }
  }
  return std::nullopt;
}

std::string CopySynopsis(std::string_view fromSynopsis) {
  size_t end = std::min(fromSynopsis.size(), kSynopsisMax);
  for (const std::string_view stop : {std::string_view("FUNCTION"), std::string_view("INPUTS")}) {
    const size_t at = fromSynopsis.find(stop);
    if (at != std::string_view::npos) end = std::min(end, at);
  }
  return std::string(fromSynopsis.substr(0, end));
}

std::optional<std::string> GetAutodocHelp(std::string_view text, const std::string& method) {
  // A NUL ends the text as it ends a section.
  text = text.substr(0, text.find('\0'));
  for (size_t feed = text.find(kFormFeed); feed != std::string_view::npos;) {
    const size_t next = text.find(kFormFeed, feed + 1);
    const std::string_view section = text.substr(
        feed + 1, next == std::string_view::npos ? std::string_view::npos : next - feed - 1);
    feed = next;
    const size_t synopsis = section.find("SYNOPSIS");
    if (synopsis == std::string_view::npos) continue;
    if (!NamesCall(CopySynopsis(section.substr(synopsis)), method)) continue;
    const size_t newline = section.find('\n');
    return std::string(newline == std::string_view::npos ? section : section.substr(newline + 1));
  }
  return std::nullopt;
}

}  // namespace vendral
