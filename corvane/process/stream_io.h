// Descriptors a command owns while it runs, and writing to them.
#pragma once

#include <string_view>
#include <utility>

struct DosFile;

namespace corvane::process {

class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    Reset(std::exchange(other.fd_, -1));
    return *this;
  }
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd() { Reset(); }

  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  void Reset(int fd = -1);

 private:
  int fd_ = -1;
};

// A close-on-exec copy numbered 3 or above, so it never collides with the
// 0, 1 and 2 a child is given. Invalid on failure.
UniqueFd DupFd(int fd);

// The command's own copy of a stream it was handed: what the DosFile has
// buffered is written out first. Without a file, a copy of fallbackFd, or
// of /dev/null when the process has no such descriptor open.
UniqueFd DupStream(DosFile* file, int fallbackFd);

// False when not everything could be written.
bool WriteAll(int fd, std::string_view text);

}  // namespace corvane::process
