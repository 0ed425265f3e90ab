/*
 * Turns an icon's text file into a DiskObject and back. GetDiskObject parses the whole file;
 * PutDiskObject formats the tool types into a temporary file and renames that over the target. An
 * object from GetDiskObject goes back to FreeDiskObject; PutDiskObject only reads the one it is
 * given.
 */
#include "corvane/host/icon_library.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <new>
#include <sstream>

#include "corvane/paths/host_path.h"

namespace corvane {

// Blank lines and the carriage return of a CR LF ending are dropped, so they are lost when the
// result is written back.
std::vector<std::string> ParseToolTypes(const std::string& text) {
  std::vector<std::string> toolTypes;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) toolTypes.push_back(line);
  }
  return toolTypes;
}

std::string FormatToolTypes(const std::vector<std::string>& toolTypes) {
  std::string text;
  for (const std::string& toolType : toolTypes) {
    // A tool type is one line; a line break inside would make two.
    for (char c : toolType) text += c == '\n' || c == '\r' ? ' ' : c;
    text += '\n';
  }
  return text;
}

// An empty file still gives an object, with no tool types; null means the file did not open or the
// object could not be allocated.
DiskObject* IconLibrary::GetDiskObject(const std::string& path) {
  std::ifstream in(dos::ToHostPath(path + ".info"), std::ios::binary);
  if (!in) return nullptr;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto* icon = new (std::nothrow) DiskObject;
  if (icon) icon->do_ToolTypes = ParseToolTypes(text);
  return icon;
}

bool IconLibrary::PutDiskObject(const std::string& path, const DiskObject* icon) {
  if (!icon) return false;
  const std::string target = dos::ToHostPath(path + ".info");
  mode_t mode = 0644;
  struct stat old {};
  if (stat(target.c_str(), &old) == 0) mode = old.st_mode & 07777;
  // The temporary file sits beside the target because rename cannot cross file systems.
  std::string temp = target + ".new." + std::to_string(getpid());
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const std::string text = FormatToolTypes(icon->do_ToolTypes);
  bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  // Each call stands left of its &&, so it runs even after an earlier failure; the descriptor is
  // always closed. fchmod sets the mode exactly, where the mode given to open is narrowed by the
  // umask.
  written = fchmod(fd, mode) == 0 && written;
  written = fsync(fd) == 0 && written;
  written = close(fd) == 0 && written;
  if (!written || rename(temp.c_str(), target.c_str()) != 0) {
    unlink(temp.c_str());
    return false;
  }
  return true;
}

void IconLibrary::FreeDiskObject(DiskObject* icon) {
  delete icon;
}

}  // namespace corvane
