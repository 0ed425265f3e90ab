#include "corvane/xml/file_bytes.h"

#include <sys/stat.h>

#include <cstdio>
#include <memory>

namespace corvane::xml {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

bool ReadFileBytes(const std::string& hostPath, std::string& bytes) {
  File file(std::fopen(hostPath.c_str(), "rb"));
  if (!file) return false;
  bytes.clear();
  // One read of the size the file has; what cannot tell its size (or has
  // grown meanwhile) is read on in pieces.
  struct stat st {};
  if (fstat(fileno(file.get()), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  if (S_ISREG(st.st_mode) && st.st_size > 0) {
    // Room for a terminator too: parsers put one after the text.
    bytes.reserve(static_cast<size_t>(st.st_size) + 1);
    bytes.resize(static_cast<size_t>(st.st_size));
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
  }
  char chunk[64 * 1024];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
    bytes.append(chunk, got);
  }
  return !std::ferror(file.get());
}

bool ReadFileBuffer(const std::string& hostPath, std::unique_ptr<char[]>& buffer, size_t& size) {
  File file(std::fopen(hostPath.c_str(), "rb"));
  if (!file) return false;
  struct stat st {};
  if (fstat(fileno(file.get()), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  if (!S_ISREG(st.st_mode)) {
    // Pipes and their kin cannot tell their size.
    file.reset();
    std::string bytes;
    if (!ReadFileBytes(hostPath, bytes)) return false;
    size = bytes.size();
    buffer.reset(new char[size + 1]);
    bytes.copy(buffer.get(), size);
    buffer[size] = '\0';
    return true;
  }
  size = static_cast<size_t>(st.st_size);
  buffer.reset(new char[size + 1]);
  size = std::fread(buffer.get(), 1, size, file.get());
  buffer[size] = '\0';
  return !std::ferror(file.get());
}

bool WriteFileBytes(const std::string& hostPath, const std::string& bytes) {
  std::FILE* file = std::fopen(hostPath.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace corvane::xml
