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
  if (std::filesystem::is_directory(hostPath, ignored)) {
    error = "is a directory";
    return false;
  }
  std::ifstream in(hostPath, std::ios::binary);
  if (!in) {
    error = std::strerror(errno);
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    error = "read error";
    return false;
  }
  file.hf_Text = text.str();
  file.hf_Path = path;
  file.hf_MatchPath = path;
  return true;
}

}  // namespace corvane
