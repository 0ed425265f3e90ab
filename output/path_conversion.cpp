#include "output/path_conversion.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace vendral {

namespace {

size_t LeadingSlashes(const std::string& path) {
  return std::min(path.find_first_not_of('/'), path.size());
}

// "//" in an AmigaDOS path goes up from the component in front of it:
// "a/b//c" is "a/c", "b//c" and "Work:b//c" are "c" and "Work:c". The
// slashes a path begins with are parents of the current directory and stay.
void ResolveParents(std::string& path) {
  for (;;) {
    const size_t leading = LeadingSlashes(path);
    const size_t pair = path.find("//", leading);
    if (pair == std::string::npos) return;
    size_t start = pair;
    while (start > leading && path[start - 1] != '/' && path[start - 1] != ':') --start;
    if (start > leading && path[start - 1] == '/') {
      path.erase(start - 1, pair + 1 - (start - 1));
    } else {
      path.erase(start, pair + 2 - start);
    }
  }
}

bool EndsPath(char c) {
  return c == '\0' || c == '\n';
}

}  // namespace

char* ToUnixPath(PluginInterface* /*self*/, const char* path, char* out, uint32_t outSize) {
  if (!out || outSize == 0) return nullptr;
  out[0] = '\0';
  std::string text = path ? path : "";
  ResolveParents(text);
  const size_t leading = LeadingSlashes(text);
  std::string result;
  if (text.find(':') != std::string::npos) {
    // A volume becomes the first directory below the root.
    result = "/" + text.substr(leading);
    std::replace(result.begin(), result.end(), ':', '/');
    if (result.size() >= outSize) return nullptr;
  } else {
    for (size_t i = 0; i < leading; ++i) result += "../";
    result += text.substr(leading);
    if (result.size() >= outSize) result.resize(outSize - 1);
  }
  std::memcpy(out, result.c_str(), result.size() + 1);
  return out;
}

const char* ToAmigaPath(PluginInterface* /*self*/, const char* path, char* out, uint32_t outSize) {
  if (!out || outSize == 0) return path;
  out[0] = '\0';
  if (!path) return out;
  const size_t limit = outSize - 1;
  size_t written = 0;
  auto put = [&](char c) {
    if (written < limit) out[written++] = c;
  };
  const char* p = path;
  if (*p == '/') {
    // "/Work/x" names the volume Work.
    for (++p; !EndsPath(*p) && *p != '/'; ++p) put(*p);
    put(':');
    if (*p == '/') ++p;
  }
  while (!EndsPath(*p) && written < limit) {
    if (p[0] == '.' && (p[1] == '.' || p[1] == '/')) {
      // ".." is the AmigaDOS parent "/" once its dots go; "./" is nothing.
      p += 2;
      continue;
    }
    put(*p++);
  }
  out[written] = '\0';
  return out;
}

}  // namespace vendral
