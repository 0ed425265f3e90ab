// Shared by the runner's tests: a scratch directory reachable as TEST:, and
// streams whose output can be read back.
#pragma once

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "corvane/dos/dos_file.h"
#include "corvane/paths/host_path.h"
#include "corvane/process/runner.h"

namespace corvane::process::testing {

// A DosFile on an anonymous file, read back with Text().
class CapturedStream {
 public:
  CapturedStream() {
    file_.df_Fd = memfd_create("captured", MFD_CLOEXEC);
    file_.df_OwnsFd = true;
  }
  ~CapturedStream() { close(file_.df_Fd); }
  CapturedStream(const CapturedStream&) = delete;
  CapturedStream& operator=(const CapturedStream&) = delete;

  DosFile* File() { return &file_; }
  std::string Text() const {
    std::string text;
    char buffer[4096];
    ssize_t got;
    off_t offset = 0;
    while ((got = pread(file_.df_Fd, buffer, sizeof buffer, offset)) > 0) {
      text.append(buffer, static_cast<size_t>(got));
      offset += got;
    }
    return text;
  }

 private:
  DosFile file_;
};

// A fresh directory, the thread's current directory and the TEST: assign
// while the test runs.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "runner-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
    dos::SetAssign("TEST", {path_});
    dos::SetCurrentHostDir(path_);
  }
  ~ScratchDir() {
    dos::SetCurrentHostDir("");
    dos::SetAssign("TEST", {});
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  void Write(const std::string& name, const std::string& content, mode_t mode = 0644) const {
    const std::string file = *this / name;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream(file, std::ios::binary) << content;
    chmod(file.c_str(), mode);
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(*this / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool Exists(const std::string& name) const {
    struct stat st {};
    return lstat((*this / name).c_str(), &st) == 0;
  }

 private:
  std::string path_;
};

struct RunResult {
  int32_t rc;
  std::string out;
  std::string err;
};

// Runs a line with output and errors captured separately.
inline RunResult RunCaptured(Runner& runner, const std::string& line) {
  CapturedStream out;
  CapturedStream err;
  RunOptions options;
  options.ro_Output = out.File();
  options.ro_Error = err.File();
  const int32_t rc = runner.Run(line, options);
  return {rc, out.Text(), err.Text()};
}

// Runs a line with errors going where output goes, as the IDE captures them.
inline RunResult RunMerged(Runner& runner, const std::string& line) {
  CapturedStream out;
  RunOptions options;
  options.ro_Output = out.File();
  const int32_t rc = runner.Run(line, options);
  return {rc, out.Text(), {}};
}

}  // namespace corvane::process::testing
