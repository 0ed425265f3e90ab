#include "corvane/process/stream_io.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "corvane/dos/dos_file.h"

namespace corvane::process {

void UniqueFd::Reset(int fd) {
  if (fd_ >= 0) close(fd_);
  fd_ = fd;
}

UniqueFd DupFd(int fd) {
  return UniqueFd(fcntl(fd, F_DUPFD_CLOEXEC, 3));
}

UniqueFd DupStream(DosFile* file, int fallbackFd) {
  if (file) {
    if (file->df_Fd < 0 || !dos::FlushDosFile(file)) return UniqueFd();
    return DupFd(file->df_Fd);
  }
  UniqueFd copy = DupFd(fallbackFd);
  if (copy.Valid()) return copy;
  UniqueFd null(open("/dev/null", O_RDWR | O_CLOEXEC));
  return null.Valid() ? DupFd(null.Get()) : UniqueFd();
}

namespace {

// A reader that went away must not end the whole host: SIGPIPE is held back
// for this thread while writing, and dropped if the write raised it.
class SigpipeHeld {
 public:
  SigpipeHeld() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    alreadyPending_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_, &saved_);
  }
  ~SigpipeHeld() {
    if (raised_ && !alreadyPending_) {
      const timespec now{};
      while (sigtimedwait(&pipe_, nullptr, &now) < 0 && errno == EINTR) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
  }
  SigpipeHeld(const SigpipeHeld&) = delete;
  SigpipeHeld& operator=(const SigpipeHeld&) = delete;

  void Raised() { raised_ = true; }

 private:
  sigset_t pipe_;
  sigset_t saved_;
  bool alreadyPending_ = false;
  bool raised_ = false;
};

}  // namespace

bool WriteAll(int fd, std::string_view text) {
  SigpipeHeld held;
  while (!text.empty()) {
    ssize_t written = write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      if (errno == EPIPE) held.Raised();
      return false;
    }
    text.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace corvane::process
