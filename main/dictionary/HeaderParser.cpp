/*
 * Turns SDK header text into dictionary entries for defines, enumerations, structures and unions.
 * ParseHeaderDirectory walks a directory, loads each matching file and passes it to
 * ParseHeaderFile, which steps through the text and starts a scanner at each keyword its flags
 * allow. Defines and enumerations pass through record lists that are emptied into entries after
 * each scan; structures are read straight into an entry. The line count is shared by the main loop
 * and the scanners, so each newline has to be counted by exactly one of them.
 */
#include "main/dictionary/HeaderParser.h"

#include <algorithm>
#include <vector>

#include "frame/globals.h"
#include "frame/library.h"
#include "main/GetFunctions/Comments.h"
#include "main/GetFunctions/Function.h"
#include "main/GetFunctions/Members.h"
#include "main/GetFunctions/Recognizers.h"
#include "main/GetFunctions/ScanDocument.h"
#include "main/dictionary/DictionaryTexts.h"
#include "main/dictionary/LexNode.h"
#include "main/dictionary/StructureBackfill.h"

namespace vendral {

namespace {

constexpr const char* kHeaderPattern = "#?.(h|hh|H|hpp|hxx|rev)";
constexpr size_t kTagMax = 255;
constexpr size_t kPathSize = 2048;
// Both keywords are stepped over by the length of the longer one.
constexpr ptrdiff_t kStructureKeyword = 6;

// One header being read: where its entries go and what they are told.
struct HeaderScan {
  // Its data, settings and file members are redirected by ParseHeaderFile after opening, so that
  // the results land in lists below and not in the document's own data.
  ScanDocument doc;
  PluginFileData lists;  // what the recognizers leave
  HostServices* host = nullptr;
  HostApp* app = nullptr;
  LexDictionary* dictionary = nullptr;
  std::string path;
  std::string includeName;
};

// Comments are skipped only with a settings record; an SDK header read
// outside any project gets one without a bookmark marker.
PluginData* QuietSettings() {
  // One record serves all scans that have no settings, so anything written to it would carry over
  // into the headers read later.
  static PluginData settings;
  return &settings;
}

// Takes over the entry: it ends up in the dictionary or is deleted. Only an accepted entry raises
// ld_Count.
void Keep(HeaderScan& scan, LexNode* entry) {
  if (AddEntry(scan.host, scan.dictionary, entry)) {
    ++scan.dictionary->ld_Count;
  } else {
    DeleteLexNode(entry);
  }
}

// An entry of the header's place with the record's name and value.
LexNode* EntryOf(const HeaderScan& scan, const Function& record, uint32_t type) {
  LexNode* entry = NewLexNode();
  if (!entry) return nullptr;
  try {
    entry->lx_Type = type;
    entry->lx_Target = record.func_Name;
    entry->lx_Result = record.func_Text;
    entry->lx_File = scan.path;
    entry->lx_Extended = scan.includeName;
    entry->lx_Line = static_cast<int32_t>(record.func_StartLine);
  } catch (...) {
    DeleteLexNode(entry);
    return nullptr;
  }
  return entry;
}

void AddEnumerationValues(const Function& record, LexNode& entry) {
  if (!record.func_Constants) return;
  for (const Function* constant : *record.func_Constants) {
    Field* value = AllocField();
    if (!value) continue;
    // A value whose strings cannot be copied is dropped by itself, and the loop goes on with the
    // next one.
    try {
      value->fd_Kind = FDK_ENUMVALUE;
      value->fd_Def = constant->func_Name;
      value->fd_Value = constant->func_Text;
      value->fd_Line = static_cast<int32_t>(constant->func_StartLine);
      entry.lx_Fields.push_back(value);
    } catch (...) {
      FreeField(value);
    }
  }
}

// Every record of the list becomes an entry; the records are freed.
void TakeRecords(HeaderScan& scan, FunctionList& list, bool enumerations) {
  for (Function* record : list) {
    uint32_t type = LXT_DEFINE;
    if (enumerations) {
      // A named enumeration is one entry with its values as members. For an unnamed one the list
      // holds the values themselves, and each becomes an entry: "enum { LOOSE = 0x10 };" gives an
      // entry LOOSE.
      type = record->func_Kind == FK_ENUMERATION ? LXT_ENUMERATION : LXT_ENUMVALUE;
    }
    if (LexNode* entry = EntryOf(scan, *record, type)) {
      if (type == LXT_ENUMERATION) AddEnumerationValues(*record, *entry);
      Keep(scan, entry);
    }
    // The record is freed even when no entry could be made from it, and clearing the list
    // afterwards leaves it empty for the next keyword.
    scan.host->FreeFunction(scan.app, record);
  }
  list.clear();
}

// At "struct" or "union": a definition with its members when a '{' follows
// the tag. Answers where the scan goes on; line follows it.
const char* ParseStructure(HeaderScan& scan, const char* keyword, int32_t& line) {
  HostServices* host = scan.host;
  // The bound matters for a text that ends in "union": only 5 characters are left, and a step of 6
  // would pass the end.
  const char* skipped = keyword + std::min(kStructureKeyword, scan.doc.end - keyword);
  // Lines are counted in a copy because the look ahead may fail. The main loop then goes on from
  // skipped and meets the same newlines again, so line must still hold its old value.
  int32_t at = line;
  const char* tagStart = host->SkipWhite(skipped, &at);
  const size_t tagLength =
      std::min(static_cast<size_t>(host->FindWordEnd(tagStart) - tagStart), kTagMax);
  const std::string tag(tagStart, tagLength);
  const char* p = host->SkipWhite(tagStart + tagLength, &at);
  if (p[0] == '/' && (p[1] == '*' || p[1] == '/')) p = SkipComment(scan.doc, p, &at, false);
  // This turns away variables, pointers, function results and untagged bodies. In "struct X
  // *f(void)" the character after the tag is '*', and in "(struct W)" the tag ends with the
  // bracket of a cast.
  if (tag.empty() || tag.back() == ')' || *p != '{') return skipped;

  LexNode* entry = NewLexNode();
  const int32_t braceLine = at;
  char* body = const_cast<char*>(p) + 1;
  FieldList scratch;  // members are still read past when the entry cannot be made
  char* stopped = ParseMembers(scan.doc, body, entry ? entry->lx_Fields : scratch, &at, false);
  FreeFields(scratch);
  // The member parser has counted the lines of the body, so its count is adopted now that the scan
  // continues behind them.
  line = at;
  if (entry) {
    try {
      entry->lx_Type = LXT_STRUCTURE;
      entry->lx_Target = tag;
      entry->lx_File = scan.path;
      entry->lx_Line = braceLine;
      Keep(scan, entry);
    } catch (...) {
      DeleteLexNode(entry);
    }
    // Interface globals whose structure has this tag are given the header's path, include name and
    // brace line.
    BackfillInterfaces(host, scan.dictionary, tag, scan.path, scan.includeName, braceLine);
  }
  return stopped ? stopped : body;
}

// The full path of a directory entry, from a lock on it; else its name.
std::string FullPathOf(const std::string& name) {
  std::string full = name;
  // The name is resolved against the current directory, so ParseHeaderDirectory has to make the
  // header's directory current before calling this.
  if (DosLock* lock = IDOS->Lock(name, SHARED_LOCK)) {
    std::string named;
    if (IDOS->NameFromLock(lock, named)) full = named;
    IDOS->UnLock(lock);
  }
  return full;
}

}  // namespace

std::string IncludeName(const std::string& path) {
  const size_t last = path.rfind('/');
  // With the only slash at position 0, last - 1 would wrap round to npos and the second search
  // would find the same slash again.
  if (last == std::string::npos || last == 0) return path;
  const size_t before = path.rfind('/', last - 1);
  return before == std::string::npos ? path : path.substr(before + 1);
}

int32_t ParseHeaderFile(PluginInterface* self, HostApp* app, HostProject* project,
                        HostFile* document, const std::string& path, LexDictionary* dictionary,
                        uint32_t flags) {
  if (!self || !document || !dictionary || document->hf_Text.empty() || !document->hf_Text[0]) {
    return 0;
  }
  HeaderScan scan;
  OpenScanDocument(scan.doc, self, app, project, document);
  // SDK headers make no bookmarks and set no tab sizes: they are read
  // outside the editor, once per build.
  scan.doc.file = nullptr;
  scan.doc.marker.clear();
  if (!scan.doc.settings) scan.doc.settings = QuietSettings();
  // The recognizers write their records here, and TakeRecords empties the lists after each one.
  scan.doc.data = &scan.lists;
  scan.host = scan.doc.host;
  scan.app = app;
  scan.dictionary = dictionary;
  scan.path = path;
  scan.includeName = IncludeName(path);

  const char* pos = document->hf_Text.data();
  const char* end = scan.doc.end;
  int32_t line = 1;
  while (pos < end) {
    if ((flags & LDB_ENUMERATIONS) && TextStartsWith(pos, "enum")) {
      pos = ScanEnum(scan.doc, pos, line);
      TakeRecords(scan, scan.lists.pfd_Enumerations, true);
    }
    if ((flags & LDB_DEFINES) && TextStartsWith(pos, "#define")) {
      // The value is walked again from the name on; its lines are counted then.
      int32_t valueLine = line;
      ScanDefine(scan.doc, pos, valueLine);
      // Steps over the 7 characters of "#define" only, so the main loop walks through the name and
      // value itself.
      pos += 7;
      TakeRecords(scan, scan.lists.pfd_Defines, false);
    }
    if ((flags & LDB_STRUCTURES) &&
        (TextStartsWith(pos, "struct") || TextStartsWith(pos, "union"))) {
      pos = ParseStructure(scan, pos, line);
    }
    // A scanner above may have moved pos to the end, so this is tested again before the character
    // is read.
    if (pos >= end) break;
    if (*pos == '\n') ++line;
    ++pos;
  }
  return 1;
}

int32_t ParseHeaderDirectory(PluginInterface* self, uint32_t& counter, uint32_t flags,
                             const std::string& directory, NodeList& issues, HostApp* app,
                             HostProject* project, LexDictionary* dictionary,
                             ProgressWindow* progress, bool recurse) {
  if (!self) return 0;
  LibraryBase* base = BaseOf(self);
  HostServices* host = base->lb_IHost;
  DosLock* lock = IDOS->Lock(directory, SHARED_LOCK);
  if (!lock) return 1;
  std::vector<ExamineData> entries;
  IDOS->ExamineDir(lock, entries);
  // The loop opens files by their bare names, which works only while this directory is the current
  // one.
  DosLock* previous = IDOS->CurrentDir(lock);
  char pattern[64];
  IDOS->ParsePatternNoCase(kHeaderPattern, pattern, sizeof pattern);

  bool cancelled = false;
  for (const ExamineData& entry : entries) {
    const bool fileLike = entry.IsFile() || entry.IsLink();
    std::string full;
    if (fileLike && IDOS->MatchPatternNoCase(pattern, entry.ed_Name.c_str())) {
      // A link is loaded from the file it points to, but the path stored with the entries comes
      // from the link's own name.
      const std::string& source =
          entry.IsLink() && !entry.ed_Link.empty() ? entry.ed_Link : entry.ed_Name;
      if (HostFile* document = host->LoadDocument(app, project, source.c_str())) {
        full = FullPathOf(entry.ed_Name);
        if (host->DocumentLength(app, document) > 0) {
          ParseHeaderFile(self, app, project, document, full, dictionary, flags);
        }
        host->FreeDocument(app, document);
      }
    } else if (entry.IsDir() && !entry.IsLink() && recurse) {
      std::string sub = directory;
      // The sub-directory is locked by its whole path while its parent is current, so directory
      // should start with a volume or assign. One whose path does not fit is left out.
      if (IDOS->AddPart(sub, entry.ed_Name, kPathSize) &&
          ParseHeaderDirectory(self, counter, flags, sub, issues, app, project, dictionary,
                               progress, recurse) == 0) {
        cancelled = true;
        break;
      }
    }
    if (!progress) continue;
    // Asked after each entry, sub-directories included, so the file just read stays in the
    // dictionary. Both breaks lead to the clean-up below the loop.
    if (host->CheckProgressCancel(progress) != PROGRESS_GOING) {
      cancelled = true;
      break;
    }
    if (fileLike) {
      // Still empty for a file that is no header or could not be loaded; such files are shown and
      // counted too.
      if (full.empty()) {
        full = directory;
        IDOS->AddPart(full, entry.ed_Name, kPathSize);
      }
      ++counter;
      const std::string shown =
          FormatText(GetString(base, msg::kParsingFile), IncludeName(full).c_str());
      host->SetProgress(progress, counter, shown.c_str());
    }
  }
  // The old directory is made current again before the lock is released, because until then the
  // lock serves as the current directory.
  IDOS->CurrentDir(previous);
  IDOS->UnLock(lock);
  return cancelled ? 0 : 1;
}

}  // namespace vendral
