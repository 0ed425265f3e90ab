// The host's text operations.
#include "corvane/host/host_library.h"
#include "corvane/paths/latin1_case.h"

namespace corvane {

const char* HostLibrary::StrIStr(const char* haystack, const char* needle) {
  if (!haystack || !needle) return nullptr;
  for (const char* start = haystack;; ++start) {
    const char* h = start;
    const char* n = needle;
    while (*n && dos::ToUpperLatin1(static_cast<unsigned char>(*h)) ==
                     dos::ToUpperLatin1(static_cast<unsigned char>(*n))) {
      ++h;
      ++n;
    }
    if (!*n) return start;
    if (!*start) return nullptr;
  }
}

}  // namespace corvane
