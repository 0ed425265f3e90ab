#include "corvane/dos/protection.h"

#include <map>
#include <mutex>
#include <utility>

#include "corvane/dos/dos_error.h"
#include "corvane/paths/host_path.h"
#include "host/dos.h"

namespace corvane::dos {

namespace {

constexpr uint32_t kKeptBits = FIBF_DELETE | FIBF_ARCHIVE | FIBF_PURE | FIBF_SCRIPT;

using ObjectId = std::pair<dev_t, ino_t>;

struct KeptBits {
  std::mutex mutex;
  std::map<ObjectId, uint32_t> bits;
};

KeptBits& Kept() {
  static KeptBits kept;
  return kept;
}

uint32_t KeptBitsOf(const struct stat& st) {
  KeptBits& kept = Kept();
  std::lock_guard lock(kept.mutex);
  auto it = kept.bits.find({st.st_dev, st.st_ino});
  return it == kept.bits.end() ? 0 : it->second;
}

void Keep(const struct stat& st, uint32_t bits) {
  KeptBits& kept = Kept();
  std::lock_guard lock(kept.mutex);
  if (bits == 0) {
    kept.bits.erase({st.st_dev, st.st_ino});
  } else {
    kept.bits[{st.st_dev, st.st_ino}] = bits;
  }
}

}  // namespace

uint32_t ProtectionFromStat(const struct stat& st) {
  uint32_t protection = KeptBitsOf(st);
  if (!(st.st_mode & S_IRUSR)) protection |= FIBF_READ;
  if (!(st.st_mode & S_IWUSR)) protection |= FIBF_WRITE;
  if (!(st.st_mode & S_IXUSR)) protection |= FIBF_EXECUTE;
  return protection;
}

mode_t ModeFromProtection(uint32_t protection, mode_t mode) {
  mode &= 07777 & ~S_IRWXU;
  if (!(protection & FIBF_READ)) mode |= S_IRUSR;
  if (!(protection & FIBF_WRITE)) mode |= S_IWUSR;
  if (!(protection & FIBF_EXECUTE)) mode |= S_IXUSR;
  return mode;
}

bool SetProtection(const std::string& name, uint32_t protection) {
  const std::string path = ToHostPath(name);
  struct stat st {};
  if (stat(path.c_str(), &st) != 0 ||
      chmod(path.c_str(), ModeFromProtection(protection, st.st_mode)) != 0) {
    SetIoErrFromErrno(Access::kWrite);
    return false;
  }
  Keep(st, protection & kKeptBits);
  return true;
}

bool IsDeleteProtected(const struct stat& st) {
  return (KeptBitsOf(st) & FIBF_DELETE) != 0;
}

void ForgetProtection(const struct stat& st) {
  Keep(st, 0);
}

}  // namespace corvane::dos
