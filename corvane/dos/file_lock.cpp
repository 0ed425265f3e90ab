#include "corvane/dos/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <utility>

#include "corvane/paths/host_path_text.h"

namespace corvane::dos {

namespace {

constexpr int kMaxLinks = 40;  // as the kernel's ELOOP limit

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

LockFile::LockFile(LockFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

LockFile& LockFile::operator=(LockFile&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

bool LockFile::Acquire(const std::string& hostPath, bool wait) {
  Release();
  while (true) {
    int fd = open(hostPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    // Read access is enough for flock, so others' lock files can be shared.
    if (fd < 0 && errno == EACCES) fd = open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    int locked;
    do {
      locked = flock(fd, wait ? LOCK_EX : LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
      const int error = errno;
      close(fd);
      errno = error;
      return false;
    }
    // The holder before us may have removed the file we opened; then the
    // lock is on a file nobody else will see, and the taking starts again.
    struct stat held {};
    struct stat named {};
    if (fstat(fd, &held) == 0 && lstat(hostPath.c_str(), &named) == 0 && SameFile(held, named)) {
      fd_ = fd;
      path_ = hostPath;
      return true;
    }
    close(fd);
  }
}

void LockFile::Note(const std::string& text) {
  // A note that cannot be written only makes the refusal vaguer.
  if (fd_ < 0 || ftruncate(fd_, 0) != 0) return;
  if (pwrite(fd_, text.data(), text.size(), 0) < 0) return;
}

std::string LockFile::ReadNote(const std::string& hostPath) {
  const int fd = open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return {};
  char text[256];
  const ssize_t length = pread(fd, text, sizeof text, 0);
  close(fd);
  return length > 0 ? std::string(text, static_cast<size_t>(length)) : std::string();
}

void LockFile::Release() {
  if (fd_ < 0) return;
  // Removed while still locked, so nobody takes a lock on a file that is
  // about to go.
  unlink(path_.c_str());
  close(fd_);
  fd_ = -1;
  path_.clear();
}

bool FollowLinks(const std::string& hostPath, std::string& target) {
  std::string path = hostPath;
  for (int i = 0; i <= kMaxLinks; ++i) {
    struct stat st {};
    char link[PATH_MAX];
    ssize_t length = 0;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode) ||
        (length = readlink(path.c_str(), link, sizeof link)) <= 0) {
      target = path;
      return true;
    }
    const std::string to(link, static_cast<size_t>(length));
    path = to[0] == '/' ? to : HostJoin(HostParent(path), to);
  }
  errno = ELOOP;
  return false;
}

}  // namespace corvane::dos
