/*
 * Reads a whole file into a HostFile, which is filled in only once the reading has succeeded.
 */
#include "corvane/host/documents.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "corvane/paths/host_path.h"

namespace corvane {

bool LoadDocumentFile(const std::string& path, HostFile& file, std::string& error) {
  std::string hostPath = dos::ToHostPath(path);
  std::error_code ignored;
  // Tested first because opening a directory for reading can succeed on Linux and fail only at the
  // read.
  if (std::filesystem::is_directory(hostPath, ignored)) {
    error = "is a directory";
    return false;
  }
  std::ifstream in(hostPath, std::ios::binary | std::ios::ate);
  if (!in) {
    error = std::strerror(errno);
    return false;
  }
  // One read of the known size; what cannot tell its size is read as a stream.
  const std::streamoff size = in.tellg();
  std::string text;
  if (size >= 0 && in.seekg(0)) {
    text.resize(static_cast<size_t>(size));
    in.read(text.data(), size);
    // Cut to what was really read, in case the file shrank after its size was taken.
    text.resize(static_cast<size_t>(in.gcount()));
  } else {
    // A failed seekg leaves the fail bit set, which would block the read below.
    in.clear();
    std::ostringstream stream;
    stream << in.rdbuf();
    text = stream.str();
  }
  if (in.bad()) {
    error = "read error";
    return false;
  }
  file.hf_Text = std::move(text);
  file.hf_Path = path;
  file.hf_MatchPath = path;
  return true;
}

}  // namespace corvane
