#include "corvane/xml/file_bytes.h"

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
  char chunk[64 * 1024];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
    bytes.append(chunk, got);
  }
  return !std::ferror(file.get());
}

bool WriteFileBytes(const std::string& hostPath, const std::string& bytes) {
  std::FILE* file = std::fopen(hostPath.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace corvane::xml
