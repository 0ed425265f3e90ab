// A file's states shown on its node: hint lines and the node's label.
#include "frame/catalog.h"
#include "frame/globals.h"
#include "frame/library.h"
#include "main/PluginData/PluginData.h"
#include "tools/FileNode.h"
#include "tools/ToolTexts.h"

namespace vendral {

namespace {

// Turns a file's states into hint lines and a node label. FileNodeHint and FileNodeLabel read the
// stored flags, hf_ReadOnly and the file's own switches without looking at the disk.
// UpdateFileNode brings hf_ReadOnly up to date from the disk and then writes the label into the
// tree node, so it must run after a state changes for the node to show it.
bool HasSwitches(const HostFile& file) {
  return file.hf_FileData && !file.hf_FileData->pfd_CompileFlags.empty();
}

std::string ImageMark(const char* name) {
  return std::string("\x1bI[") + name + "]";
}

}  // namespace

// Appends one line for each state that holds and returns the number of characters added. What
// buffer already contains is kept and counts towards size.
uint32_t FileNodeHint(PluginInterface* self, HostApp* /*app*/, HostFile* entry, std::string* buffer,
                      uint32_t size) {
  if (!entry || !buffer || size == 0) return 0;
  LibraryBase* base = BaseOf(self);
  const struct {
    bool holds;
    CatString text;
  } states[] = {
      {entry->hf_ReadOnly != 0, msg::kReadOnlyHint},
      {(entry->hf_Flags & HFF_NOMAKE) != 0, msg::kIgnoredHint},
      {HasSwitches(*entry), msg::kSwitchesHint},
      {(entry->hf_Flags & HFF_NOLOADSCAN) != 0, msg::kNoLoadScanHint},
      {(entry->hf_Flags & HFF_NOCHANGESCAN) != 0, msg::kNoChangeScanHint},
  };
  const size_t before = buffer->size();
  bool first = true;
  for (const auto& state : states) {
    if (!state.holds) continue;
    std::string line = first ? "\n\n" : "\n";
    line += GetString(base, state.text);
    first = false;
    // One place is kept for the terminator. Comparing before subtracting stops the unsigned
    // difference from wrapping when the buffer is already full. With "Name" and size 10 the room
    // is 9 - 4 = 5, so the line is cut after five characters.
    const size_t room = size - 1 > buffer->size() ? size - 1 - buffer->size() : 0;
    buffer->append(line, 0, room);
  }
  return static_cast<uint32_t>(buffer->size() - before);
}

std::string FileNodeLabel(const HostFile& file) {
  std::string label;
  if (file.hf_ReadOnly) label += ImageMark(kWriteProtectedImage);
  if (file.hf_Flags & HFF_NOMAKE) label += ImageMark("PROGDIR:Images/list_error");
  if (HasSwitches(file)) label += ImageMark("PROGDIR:Images/list_warning");
  // Both scan flags share one image, which appears once even when both are set.
  if (file.hf_Flags & (HFF_NOLOADSCAN | HFF_NOCHANGESCAN)) label += ImageMark(kNotScannedImage);
  // Without a colon or slash find_last_of gives npos, and adding 1 wraps to 0, so the whole path
  // is the name.
  const std::string name = file.hf_Path.substr(file.hf_Path.find_last_of(":/") + 1);
  return label.empty() ? name : label + " " + name;
}

void UpdateFileNode(PluginInterface* /*self*/, HostApp* /*app*/, HostProject* /*project*/,
                    HostFile* file) {
  if (!file) return;
  ExamineData data;
  // When the file cannot be examined, hf_ReadOnly keeps its last value. A set FIBF_WRITE bit means
  // that writing is denied.
  if (IDOS->ExamineObject(file->hf_Path, data)) {
    file->hf_ReadOnly = (data.ed_Protection & FIBF_WRITE) ? 1 : 0;
  }
  // Once no state holds, the node shows its plain file name again.
  if (file->hf_TreeNode) {
    // A node may have no columns yet; this makes sure that column 0 exists and keeps any others.
    file->hf_TreeNode->ln_Columns.resize(std::max<size_t>(1, file->hf_TreeNode->ln_Columns.size()));
    file->hf_TreeNode->ln_Columns[0] = FileNodeLabel(*file);
  }
}

}  // namespace vendral
