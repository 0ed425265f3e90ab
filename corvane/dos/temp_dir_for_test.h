// A fresh directory per test, named in host and AmigaDOS form.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "corvane/paths/host_path.h"

namespace corvane::dos {

class TempDir {
 public:
  TempDir() {
    std::string templ = (std::filesystem::temp_directory_path() / "corvane-dos-XXXXXX").string();
    path_ = mkdtemp(templ.data()) != nullptr ? templ : std::string();
  }
  ~TempDir() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return path_; }
  std::string Host(const std::string& name) const {
    return name.empty() ? path_ : path_ + "/" + name;
  }
  // The same object as an AmigaDOS path ("/tmp/x" is "tmp:x").
  std::string Amiga(const std::string& name) const { return ToAmigaDosPath(Host(name)); }

  void WriteFile(const std::string& name, const std::string& content) const {
    std::ofstream(Host(name), std::ios::binary) << content;
  }
  std::string ReadFile(const std::string& name) const {
    std::ifstream file(Host(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  bool Exists(const std::string& name) const {
    struct stat st {};
    return lstat(Host(name).c_str(), &st) == 0;
  }

 private:
  std::string path_;
};

}  // namespace corvane::dos
