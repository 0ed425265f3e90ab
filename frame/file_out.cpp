#include "frame/file_out.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "frame/globals.h"
#include "frame/library.h"

namespace vendral {

bool FilePrintf(DosFile* file, const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (length < 0) {
    va_end(args);
    return false;
  }
  std::vector<char> text(static_cast<size_t>(length) + 1);
  std::vsnprintf(text.data(), text.size(), format, args);
  va_end(args);
  return IDOS->FPuts(file, std::string(text.data(), static_cast<size_t>(length)));
}

std::string XmlText(LibraryBase* base, const std::string& text) {
  return base->lb_IXML->XMLEncodeString(text);
}

}  // namespace vendral
