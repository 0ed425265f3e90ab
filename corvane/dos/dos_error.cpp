#include "corvane/dos/dos_error.h"

#include <cerrno>
#include <cstring>

namespace corvane::dos {

namespace {

thread_local int32_t tl_ioErr = 0;

struct FaultEntry {
  int32_t code;
  const char* text;
};

constexpr FaultEntry kFaults[] = {
    {103, "not enough memory available"},
    {105, "process table full"},
    {114, "bad template"},
    {115, "bad number"},
    {116, "required argument missing"},
    {117, "value after keyword missing"},
    {118, "wrong number of arguments"},
    {119, "unmatched quotes"},
    {120, "argument line invalid or too long"},
    {121, "file is not executable"},
    {122, "invalid resident library"},
    {202, "object is in use"},
    {203, "object already exists"},
    {204, "directory not found"},
    {205, "object not found"},
    {206, "invalid window description"},
    {207, "object too large"},
    {209, "packet request type unknown"},
    {210, "object name invalid"},
    {211, "invalid object lock"},
    {212, "object is not of required type"},
    {213, "disk not validated"},
    {214, "disk is write-protected"},
    {215, "rename across devices attempted"},
    {216, "directory not empty"},
    {217, "too many levels"},
    {218, "device (or volume) is not mounted"},
    {219, "seek operation failed"},
    {220, "comment is too long"},
    {221, "disk is full"},
    {222, "object is protected from deletion"},
    {223, "file is write protected"},
    {224, "file is read protected"},
    {225, "not a valid DOS disk"},
    {226, "no disk in drive"},
    {232, "no more entries in directory"},
    {233, "object is soft linked"},
    {234, "object is linked"},
    {236, "function not implemented"},
    {303, "buffer overflow"},
    {304, "***Break"},
    {305, "file not executable"},
};

int32_t ProtectedCode(Access access) {
  switch (access) {
    case Access::kRead:
      return ERROR_READ_PROTECTED;
    case Access::kWrite:
      return ERROR_WRITE_PROTECTED;
    case Access::kDelete:
      return ERROR_DELETE_PROTECTED;
  }
  return ERROR_READ_PROTECTED;
}

}  // namespace

int32_t IoErr() {
  return tl_ioErr;
}

void SetIoErr(int32_t code) {
  tl_ioErr = code;
}

int32_t IoErrFromErrno(int err, Access access) {
  switch (err) {
    case 0:
      return 0;
    case ENOENT:
      return ERROR_OBJECT_NOT_FOUND;
    case EEXIST:
      return ERROR_OBJECT_EXISTS;
    case EACCES:
    case EPERM:
      return ProtectedCode(access);
    case ENOTEMPTY:
      return ERROR_DIRECTORY_NOT_EMPTY;
    case ENOSPC:
    case EDQUOT:
      return ERROR_DISK_FULL;
    case ENOTDIR:
    case EISDIR:
      return ERROR_OBJECT_WRONG_TYPE;
    case EROFS:
      return ERROR_DISK_WRITE_PROTECTED;
    case EXDEV:
      return ERROR_RENAME_ACROSS_DEVICES;
    case EBUSY:
    case ETXTBSY:
      return ERROR_OBJECT_IN_USE;
    case ENOMEM:
    case EMFILE:
    case ENFILE:
      return ERROR_NO_FREE_STORE;
    case ESPIPE:
      return ERROR_SEEK_ERROR;
    case ENAMETOOLONG:
      return ERROR_INVALID_COMPONENT_NAME;
    case ELOOP:
      return ERROR_TOO_MANY_LEVELS;
    case EFBIG:
      return ERROR_OBJECT_TOO_LARGE;
    case EBADF:
      // Writing to a file MODE_OLDFILE could only open for reading.
      return access == Access::kWrite ? ERROR_WRITE_PROTECTED : ERROR_INVALID_LOCK;
    case ENOSYS:
    case EOPNOTSUPP:
      return ERROR_NOT_IMPLEMENTED;
    default:
      return kErrnoCodeBase + err;
  }
}

void SetIoErrFromErrno(Access access) {
  SetIoErr(IoErrFromErrno(errno, access));
}

std::string FaultText(int32_t code) {
  if (code == 0) {
    return {};
  }
  for (const FaultEntry& entry : kFaults) {
    if (entry.code == code) {
      return entry.text;
    }
  }
  if (code > kErrnoCodeBase && code < kErrnoCodeBase + 4096) {
    // strerrordesc_np is thread-safe and never answers "Unknown error".
    if (const char* text = strerrordesc_np(code - kErrnoCodeBase)) {
      return text;
    }
  }
  return "Error code " + std::to_string(code);
}

}  // namespace corvane::dos
