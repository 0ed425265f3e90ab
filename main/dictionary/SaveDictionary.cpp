/*
 * Writes a dictionary to its file as text, gathered in memory and handed over in pieces.
 * SaveDictionary makes sure the directory exists, then lets ReplaceFileWith open the new file and
 * call WriteDictionary on it. A false from any Flush travels back through that callback, so the
 * old file stays in place.
 */
#include "main/dictionary/SaveDictionary.h"

#include <string>

#include "frame/globals.h"
#include "frame/library.h"
#include "main/dictionary/Dictionary.h"
#include "main/dictionary/DictionaryTexts.h"
#include "main/dictionary/DictionaryWriter.h"
#include "main/dictionary/ReplaceFile.h"

namespace vendral {

namespace {

// Text is handed to the file in pieces of about this size.
constexpr size_t kChunkSize = 64 * 1024;

// A short write counts as failure and an empty text as success. The text is emptied either way,
// ready for the next piece.
bool Flush(DosFile* file, std::string& text) {
  bool written =
      text.empty() || IDOS->Write(file, text.data(), static_cast<int32_t>(text.size())) ==
                          static_cast<int32_t>(text.size());
  text.clear();
  return written;
}

bool MakeDirectory(const std::string& path) {
  if (path.empty()) return false;
  if (DirectoryExists(path)) return true;
  DosLock* lock = IDOS->CreateDir(path);
  if (!lock) return false;
  // CreateDir answers with a lock on the new directory, which has to be released.
  IDOS->UnLock(lock);
  return true;
}

bool WriteDictionary(HostServices* host, ProgressWindow* progress, LexDictionary* dictionary,
                     DosFile* file) {
  std::string text;
  // Flushing happens only after a whole entry is appended, so the text can run past kChunkSize;
  // the doubled room avoids most regrowth.
  text.reserve(kChunkSize * 2);
  AppendDictionaryStart(text, dictionary->ld_FileName, dictionary->ld_BuildFlags, SecondsNow());
  for (const ListNode& lextra : dictionary->ld_Lextras) AppendLextra(text, lextra);
  uint32_t written = 0;
  for (const std::unique_ptr<LexBucket>& bucket : dictionary->ld_Buckets) {
    // Buckets are made on first use, so a place may be empty.
    if (!bucket) continue;
    for (const LexNode* entry : *bucket) {
      if (!AppendEntry(text, *entry)) continue;
      ++written;
      if (entry->lx_Type == LXT_FUNCTION || entry->lx_Type == LXT_STRUCTURE) {
        // Other types raise the count without a window update; their steps show at the next
        // function or structure.
        host->SetProgress(progress, written, nullptr);
      }
      if (text.size() >= kChunkSize && !Flush(file, text)) return false;
    }
  }
  AppendDictionaryEnd(text);
  if (!Flush(file, text)) return false;
  host->SetProgress(progress, dictionary->ld_Count, nullptr);
  return true;
}

}  // namespace

int64_t SecondsNow() {
  DateStamp now;
  IDOS->DateStampNow(now);
  // Widening comes before multiplying: 24856 days times 86400 is 2147558400, already too big for
  // 32 bits.
  return int64_t{now.ds_Days} * 86400 + int64_t{now.ds_Minute} * 60 +
         now.ds_Tick / TICKS_PER_SECOND;
}

uint32_t SaveDictionary(PluginInterface* self, HostApp* app, HostProject* /*project*/,
                        LexDictionary* dictionary, uint16_t showProgress) {
  if (!self || !app || !dictionary) return 0;
  LibraryBase* base = BaseOf(self);
  HostServices* host = base->lb_IHost;
  if (!MakeDirectory(DictionaryDirectory(app))) return 0;
  const std::string path = DictionaryFilePath(app, dictionary->ld_FileName);
  if (path.empty()) return 0;

  ProgressWindow* progress = nullptr;
  // If the file cannot be opened the callback never runs, and no window appears.
  bool saved = ReplaceFileWith(path, [&](DosFile* file) {
    // The window opens once the file could be opened.
    if (showProgress) {
      progress =
          host->OpenProgress(app, app->ha_ScreenName.c_str(), GetString(base, msg::kSavingText),
                             nullptr, dictionary->ld_Count, nullptr);
    }
    return WriteDictionary(host, progress, dictionary, file);
  });
  host->CloseProgress(progress);
  return saved ? 1 : 0;
}

}  // namespace vendral
