#include "corvane/dos/file_stream.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>

#include "corvane/dos/dos_error.h"
#include "corvane/paths/host_path.h"

namespace corvane::dos {

namespace {

constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask

bool Valid(DosFile* file) {
  if (file == nullptr || file->df_Fd < 0) {
    SetIoErr(ERROR_INVALID_LOCK);
    return false;
  }
  return true;
}

bool IsRegular(int fd) {
  struct stat st {};
  return fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

size_t Unread(const DosFile* file) {
  return file->df_ReadBuffer.size() - file->df_ReadPos;
}

ssize_t ReadFd(int fd, void* buffer, size_t length) {
  ssize_t n;
  do {
    n = read(fd, buffer, length);
  } while (n < 0 && errno == EINTR);
  return n;
}

// Appends up to kReadAheadSize bytes to the read-ahead; what read() answered.
ssize_t Fill(DosFile* file) {
  std::string& buffer = file->df_ReadBuffer;
  buffer.erase(0, file->df_ReadPos);
  file->df_ReadPos = 0;
  const size_t old = buffer.size();
  buffer.resize(old + kReadAheadSize);
  const ssize_t n = ReadFd(file->df_Fd, buffer.data() + old, kReadAheadSize);
  buffer.resize(old + (n > 0 ? static_cast<size_t>(n) : 0));
  return n;
}

size_t TakeBuffered(DosFile* file, char* out, size_t length) {
  const size_t take = std::min(length, Unread(file));
  std::memcpy(out, file->df_ReadBuffer.data() + file->df_ReadPos, take);
  file->df_ReadPos += take;
  return take;
}

// Before writing or after Flush the descriptor's position must be where the
// reader is. A pipe or terminal reads and writes separate streams, so its
// read-ahead is kept.
void GiveBackReadAhead(DosFile* file) {
  const size_t unread = Unread(file);
  if (unread == 0 || lseek(file->df_Fd, -static_cast<off_t>(unread), SEEK_CUR) >= 0) {
    file->df_ReadBuffer.clear();
    file->df_ReadPos = 0;
  }
}

bool WriteAll(int fd, const char* data, size_t length, size_t* written) {
  *written = 0;
  while (*written < length) {
    const ssize_t n = write(fd, data + *written, length - *written);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      SetIoErrFromErrno(Access::kWrite);
      return false;
    }
    *written += static_cast<size_t>(n);
  }
  return true;
}

// Takes over fd: it is closed (when owned) if there is no memory for the handle.
DosFile* Wrap(int fd, bool ownsFd, std::string hostPath) {
  auto* file = new (std::nothrow) DosFile;
  if (file == nullptr) {
    if (ownsFd) {
      close(fd);
    }
    SetIoErr(ERROR_NO_FREE_STORE);
    return nullptr;
  }
  file->df_Fd = fd;
  file->df_OwnsFd = ownsFd;
  file->df_HostPath = std::move(hostPath);
  return file;
}

int OpenHostFile(const std::string& path, int32_t mode) {
  switch (mode) {
    case MODE_OLDFILE: {
      int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
      if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
      }
      return fd;
    }
    case MODE_NEWFILE:
      return open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, kNewFileMode);
    default:
      return open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kNewFileMode);
  }
}

}  // namespace

bool FlushDosFile(DosFile* file) {
  if (file == nullptr || file->df_WriteBuffer.empty()) {
    return true;
  }
  size_t written = 0;
  const bool ok =
      WriteAll(file->df_Fd, file->df_WriteBuffer.data(), file->df_WriteBuffer.size(), &written);
  file->df_WriteBuffer.erase(0, written);
  if (!ok && file->df_WriteError == 0) file->df_WriteError = IoErr();
  return ok;
}

DosFile* Open(const std::string& name, int32_t mode) {
  if (mode != MODE_OLDFILE && mode != MODE_NEWFILE && mode != MODE_READWRITE) {
    SetIoErr(ERROR_ACTION_NOT_KNOWN);
    return nullptr;
  }
  if (strcasecmp(name.c_str(), "NIL:") == 0) {
    const int fd = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (fd < 0) {
      SetIoErrFromErrno();
      return nullptr;
    }
    return Wrap(fd, true, "/dev/null");
  }
  if (name == "*" || strcasecmp(name.c_str(), "CONSOLE:") == 0) {
    return Wrap(mode == MODE_OLDFILE ? STDIN_FILENO : STDOUT_FILENO, false, {});
  }
  std::string path = ToHostPath(name);
  const int fd = OpenHostFile(path, mode);
  if (fd < 0) {
    SetIoErrFromErrno(mode == MODE_OLDFILE ? Access::kRead : Access::kWrite);
    return nullptr;
  }
  struct stat st {};
  if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    close(fd);
    SetIoErr(ERROR_OBJECT_WRONG_TYPE);
    return nullptr;
  }
  return Wrap(fd, true, std::move(path));
}

DosFile* OpenFromDescriptor(int fd, bool ownsFd) {
  return Wrap(fd, ownsFd, {});
}

bool Close(DosFile* file) {
  if (file == nullptr) {
    return true;
  }
  std::unique_ptr<DosFile> owned(file);
  bool ok = FlushDosFile(file);
  if (file->df_OwnsFd && file->df_Fd >= 0 && close(file->df_Fd) != 0 && errno != EINTR) {
    SetIoErrFromErrno(Access::kWrite);
    ok = false;
  }
  return ok;
}

int32_t Read(DosFile* file, void* buffer, int32_t length) {
  if (!Valid(file) || length < 0 || !FlushDosFile(file)) {
    return -1;
  }
  char* out = static_cast<char*>(buffer);
  const size_t wanted = static_cast<size_t>(length);
  size_t got = TakeBuffered(file, out, wanted);
  const bool regular = got < wanted && IsRegular(file->df_Fd);
  while (got < wanted) {
    if (got > 0 && !regular) {
      break;  // a pipe answers what it has rather than wait for more
    }
    const size_t rest = wanted - got;
    ssize_t n;
    if (rest >= kReadAheadSize) {
      n = ReadFd(file->df_Fd, out + got, rest);
      got += n > 0 ? static_cast<size_t>(n) : 0;
    } else {
      n = Fill(file);
      got += TakeBuffered(file, out + got, rest);
    }
    if (n < 0) {
      SetIoErrFromErrno();
      return got > 0 ? static_cast<int32_t>(got) : -1;
    }
    if (n == 0) {
      break;
    }
  }
  return static_cast<int32_t>(got);
}

int32_t Write(DosFile* file, const void* buffer, int32_t length) {
  if (!Valid(file) || length < 0) {
    return -1;
  }
  GiveBackReadAhead(file);
  const size_t size = static_cast<size_t>(length);
  if (file->df_WriteBuffer.size() + size > kWriteBufferSize && !FlushDosFile(file)) {
    return -1;
  }
  const char* data = static_cast<const char*>(buffer);
  if (size >= kWriteBufferSize) {
    size_t written = 0;
    if (WriteAll(file->df_Fd, data, size, &written)) return length;
    if (file->df_WriteError == 0) file->df_WriteError = IoErr();
    return -1;
  }
  file->df_WriteBuffer.append(data, size);
  return length;
}

char* FGets(DosFile* file, char* buffer, uint32_t size) {
  if (!Valid(file) || buffer == nullptr || size == 0 || !FlushDosFile(file)) {
    return nullptr;
  }
  uint32_t used = 0;
  bool endOfLine = false;
  while (!endOfLine && used + 1 < size) {
    if (Unread(file) == 0) {
      const ssize_t n = Fill(file);
      if (n < 0) {
        SetIoErrFromErrno();
        if (used == 0) {
          return nullptr;
        }
        break;
      }
      if (n == 0) {
        break;
      }
    }
    const char* begin = file->df_ReadBuffer.data() + file->df_ReadPos;
    size_t take = std::min<size_t>(Unread(file), size - 1 - used);
    if (const void* newline = std::memchr(begin, '\n', take)) {
      take = static_cast<const char*>(newline) - begin + 1;
      endOfLine = true;
    }
    std::memcpy(buffer + used, begin, take);
    used += static_cast<uint32_t>(take);
    file->df_ReadPos += take;
  }
  buffer[used] = '\0';
  if (used == 0) {
    SetIoErr(0);
    return nullptr;
  }
  return buffer;
}

bool FPuts(DosFile* file, const std::string& text) {
  const int32_t length = static_cast<int32_t>(text.size());
  return Write(file, text.data(), length) == length;
}

bool Flush(DosFile* file) {
  if (!Valid(file) || !FlushDosFile(file)) {
    return false;
  }
  GiveBackReadAhead(file);
  return true;
}

int64_t Seek(DosFile* file, int64_t position, int32_t mode) {
  if (!Valid(file) || !FlushDosFile(file)) {
    return -1;
  }
  const off_t current = lseek(file->df_Fd, 0, SEEK_CUR);
  struct stat st {};
  if (current < 0 || fstat(file->df_Fd, &st) != 0) {
    SetIoErr(ERROR_SEEK_ERROR);
    return -1;
  }
  const int64_t old = current - static_cast<int64_t>(Unread(file));
  int64_t target;
  switch (mode) {
    case OFFSET_BEGINNING:
      target = position;
      break;
    case OFFSET_CURRENT:
      target = old + position;
      break;
    case OFFSET_END:
      target = st.st_size + position;
      break;
    default:
      SetIoErr(ERROR_SEEK_ERROR);
      return -1;
  }
  // AmigaDOS does not seek past the end of a file.
  if (target < 0 || (S_ISREG(st.st_mode) && target > st.st_size) ||
      lseek(file->df_Fd, target, SEEK_SET) < 0) {
    SetIoErr(ERROR_SEEK_ERROR);
    return -1;
  }
  file->df_ReadBuffer.clear();
  file->df_ReadPos = 0;
  return old;
}

int64_t BytesWaiting(DosFile* file) {
  if (!Valid(file)) {
    return -1;
  }
  int pending = 0;
  if (ioctl(file->df_Fd, FIONREAD, &pending) != 0) {
    SetIoErrFromErrno();
    return -1;
  }
  return static_cast<int64_t>(Unread(file)) + pending;
}

bool CreatePipe(DosFile** readEnd, DosFile** writeEnd) {
  int fds[2];
  if (readEnd == nullptr || writeEnd == nullptr) {
    SetIoErr(ERROR_INVALID_LOCK);
    return false;
  }
  if (pipe2(fds, O_CLOEXEC) != 0) {
    SetIoErrFromErrno();
    return false;
  }
  DosFile* reader = Wrap(fds[0], true, {});
  DosFile* writer = Wrap(fds[1], true, {});
  if (reader == nullptr || writer == nullptr) {
    Close(reader);
    Close(writer);
    SetIoErr(ERROR_NO_FREE_STORE);
    return false;
  }
  *readEnd = reader;
  *writeEnd = writer;
  return true;
}

bool PutErrStr(const std::string& text) {
  size_t written = 0;
  return WriteAll(STDERR_FILENO, text.data(), text.size(), &written);
}

}  // namespace corvane::dos
