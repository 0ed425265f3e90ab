/*
 * Runs the plug-in's help list over one document without an editor window. Open settles on a
 * project record, either a loaded project or a standalone one with the plug-in's defaults, reads
 * and scans the documents, then loads the dictionary. Update and Choose then work on the current
 * document's text and cursor, and Rescan brings the plug-in up to date after the text has changed.
 * Files that were given plug-in data are remembered, so that the destructor can hand back what the
 * plug-in and the host allocated for them.
 */
#include "corvane/cli/complete_session.h"

#include <algorithm>

#include "corvane/cli/project_args.h"
#include "corvane/dos/dos_error.h"
#include "corvane/dos/file_replace.h"
#include "corvane/host/documents.h"
#include "corvane/paths/host_path.h"
#include "corvane/paths/pattern.h"
#include "host/help_list.h"

namespace corvane::cli {

namespace {

constexpr uint16_t kNoRefresh = 1;

// The LoadDictionary answers that leave the system categories empty.
std::string DictionaryNote(int32_t result) {
  // Only 0 gives an empty note, and Open counts the dictionary as in use for the same answer, so
  // the two agree.
  switch (result) {
    case 0:
      return "";
    case 1:
      return "the dictionary file was written by an older version and was discarded";
    case 2:
      return "the dictionary file is damaged";
    case 3:
      return "there is no dictionary (corvane dict build makes one)";
    default:
      return "the dictionary could not be loaded";
  }
}

// The project-tree category the plug-in's patterns give a file outside a project.
int32_t QueryCategoryOf(Host& host, const std::string& path) {
  Categories categories = QueryCategories(host);
  // The name starts after the last colon or slash, so both RAM:a.c and SDK:include/a.c are matched
  // as a.c.
  size_t slash = path.find_last_of(":/");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // The first pattern that matches wins, and its index from 0 becomes a category from 1: a match
  // on patterns[1] returns 2.
  for (int i = 0; i < 3; ++i) {
    if (dos::MatchWildcard(categories.patterns[i], name, false)) return i + 1;
  }
  return HFT_OTHER;
}

}  // namespace

// Undoes Open from the inside out: the list first, then the data of each scanned file, the
// dictionary, and last the defaults, since the earlier calls still work with the project record
// that points at them. It also has to cope with an Open that stopped halfway, so each step depends
// on what was really obtained.
CompletionSession::~CompletionSession() {
  PluginInterface* main = host_.main();
  HostApp* app = &host_.app();
  if (!main) return;
  main->ClearHelpList(main, app, &app->ha_HelpList.hl_Nodes);
  for (HostFile* file : scanned_) Release(file);
  if (dictionaryInUse_) main->FreeDictionary(main, app, project(), nullptr);
  if (defaults_) main->FreePluginData(main, app, defaults_);
  // The standalone record is a member of this object, so the application must not keep pointing at
  // it. Another current project is left alone.
  if (app->ha_CurrentProject == &standalone_) app->ha_CurrentProject = nullptr;
}

// The function and bookmark lists go back through the host library and the file's own data through
// the plug-in. Call it once for each file in scanned_.
void CompletionSession::Release(HostFile* file) {
  PluginInterface* main = host_.main();
  HostApp* app = &host_.app();
  host_.host().FreeFunctionList(app, project(), &file->hf_Functions);
  host_.host().FreeFunctionList(app, project(), &file->hf_Bookmarks);
  main->FreePluginFileData(main, app, project(), file);
}

bool CompletionSession::Open(Context& context, const char* command, const std::string& file,
                             const std::string& projectArg, int& exitCode) {
  PluginInterface* main = host_.main();
  HostApp* app = &host_.app();
  // Failures up to the choice of project count as usage errors; only a document that cannot be
  // read changes this to kExitFailed.
  exitCode = kExitUsage;
  if (!projectArg.empty()) {
    loaded_ = OpenProjectArg(host_, context, command, projectArg, ProjectUse::kRead);
    if (!loaded_) return false;
  } else {
    defaults_ = main->AllocPluginData(main, app);
    if (!defaults_) {
      std::fprintf(context.err, "corvane %s: out of memory\n", command);
      return false;
    }
    // Without a project, the standalone record is given the plug-in, its default data and the help
    // flags, and is made current so that it serves as the project in later calls.
    standalone_.hp_Plugin = main;
    standalone_.hp_PluginData = defaults_;
    standalone_.hp_Flags = PRJF_HELPASYOUTYPE | PRJF_PROTOTYPES | PRJF_INTERFACE;
    app->ha_CurrentProject = &standalone_;
  }
  HostProject* record = project();

  std::string path = AmigaPathOf(file);
  // A file that belongs to the project is edited through the project's own record. Any other file
  // uses own_, which then needs a type, a tab size and to be made known to the host.
  HostFile* document = loaded_ ? loaded_->FindFile(path) : nullptr;
  if (!document) {
    document = &own_;
    own_.hf_Type = loaded_ ? loaded_->CategoryOf(path) : QueryCategoryOf(host_, path);
    own_.hf_TabSize = record->hp_TabWidth;
    host_.host().NoteOpenDocument(&own_);
  }
  std::string error;
  if (!LoadDocumentFile(path, *document, error)) {
    std::fprintf(context.err, "corvane %s: %s: %s\n", command, file.c_str(), error.c_str());
    exitCode = kExitFailed;
    return false;
  }
  // Must come before LoadDocuments, which adds the current file to the scan and relies on its text
  // having been read already.
  record->hp_CurrentFile = document;
  document->hf_Displayed = 1;
  LoadDocuments(context);

  int32_t loadedDictionary = main->LoadDictionary(main, app, record);
  // The destructor frees the dictionary only when this is set, so a failed load is not followed by
  // a free.
  dictionaryInUse_ = loadedDictionary == 0;
  dictionaryNote_ = DictionaryNote(loadedDictionary);
  return true;
}

void CompletionSession::LoadDocuments(Context& context) {
  PluginInterface* main = host_.main();
  HostApp* app = &host_.app();
  HostProject* record = project();
  std::vector<HostFile*> files;
  if (loaded_) {
    for (HostFile* file : loaded_->Files()) {
      if (file->hf_Type == HFT_HEADER || file->hf_Type == HFT_SOURCE) files.push_back(file);
    }
  }
  // The current file is scanned even when it is outside the project or is neither a header nor a
  // source. The search keeps it from being listed twice.
  if (std::find(files.begin(), files.end(), record->hp_CurrentFile) == files.end()) {
    files.push_back(record->hp_CurrentFile);
  }
  for (HostFile* file : files) {
    // Open has already read the current file. Another file that cannot be read is reported and
    // skipped, and the session goes on without its functions.
    if (file != record->hp_CurrentFile) {
      std::string error;
      if (!LoadDocumentFile(file->hf_Path, *file, error)) {
        std::fprintf(context.err, "corvane: %s: %s (not read for help)\n",
                     HostPathOf(file->hf_Path).c_str(), error.c_str());
        continue;
      }
    }
    if (!main->GetPluginFileData(main, app, record, file)) continue;
    // The file is marked scannable for this one call only. Putting the whole saved value back also
    // undoes any other flag changed during the scan.
    uint32_t saved = file->hf_Flags;
    file->hf_Flags |= HFF_SCANNABLE;
    main->ScanSource(main, app, record, file, kNoRefresh);
    file->hf_Flags = saved;
    scanned_.push_back(file);
  }
}

size_t CompletionSession::CursorOffset() {
  HostFile* file = document();
  return static_cast<size_t>(host_.host().CursorOffset(file->hf_Text.c_str(), file->hf_CursorLine,
                                                       file->hf_CursorColumn,
                                                       host_.host().GetTabSize(project())));
}

void CompletionSession::SetCursor(size_t offset) {
  HostFile* file = document();
  const std::string& text = file->hf_Text;
  // An offset past the end becomes the end of the text, which keeps the counting below within the
  // string.
  offset = std::min(offset, text.size());
  size_t lineStart = offset == 0 ? std::string::npos : text.rfind('\n', offset - 1);
  lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
  int32_t tab = host_.host().GetTabSize(project());
  int32_t column = 0;
  for (size_t i = lineStart; i < offset; ++i) {
    // A tab moves on to the next multiple of the tab size: with tabs of 4, column 3 becomes 4 and
    // column 4 becomes 8. A tab size of 0 or less makes a tab one column wide, which avoids
    // dividing by zero.
    column = text[i] == '\t' && tab > 0 ? (column / tab + 1) * tab : column + 1;
  }
  file->hf_CursorLine =
      1 + static_cast<int32_t>(std::count(text.begin(), text.begin() + offset, '\n'));
  file->hf_CursorColumn = column;
}

size_t CompletionSession::OffsetOf(int32_t line, int32_t column) {
  HostFile* file = document();
  // Columns count from 1 for the caller but from 0 in the host, as in hf_CursorColumn, hence the
  // subtraction.
  return static_cast<size_t>(host_.host().CursorOffset(file->hf_Text.c_str(), line, column - 1,
                                                       host_.host().GetTabSize(project())));
}

uint32_t CompletionSession::Update(bool caseSensitive, int32_t& count, int32_t& scroll) {
  PluginInterface* main = host_.main();
  HostFile* file = document();
  return main->UpdateHelpList(main, &host_.app(), project(), file->hf_Text.c_str(),
                              static_cast<int32_t>(CursorOffset()), caseSensitive ? 1 : 0, &count,
                              &scroll);
}

bool CompletionSession::Choose(size_t index, bool shift, uint32_t& result) {
  NodeList& nodes = host_.app().ha_HelpList.hl_Nodes;
  // With three nodes, 1 to 3 are valid; 0 and 4 return false and leave result unchanged.
  if (index == 0 || index > nodes.size()) return false;
  auto node = std::next(nodes.begin(), static_cast<long>(index - 1));
  PluginInterface* main = host_.main();
  result = main->ChooseHelpItem(main, &host_.app(), project(), &*node, shift ? 1 : 0);
  return true;
}

void CompletionSession::Rescan() {
  PluginInterface* main = host_.main();
  HostFile* file = document();
  if (!file) return;
  // The current document may be one that Open never scanned. It gets its plug-in data first and
  // joins scanned_ once, so that the destructor releases it and a later call does not add it
  // again.
  if (std::find(scanned_.begin(), scanned_.end(), file) == scanned_.end()) {
    if (!main->GetPluginFileData(main, &host_.app(), project(), file)) return;
    scanned_.push_back(file);
  }
  uint32_t saved = file->hf_Flags;
  file->hf_Flags |= HFF_SCANNABLE;
  main->ScanSource(main, &host_.app(), project(), file, kNoRefresh);
  file->hf_Flags = saved;
}

bool CompletionSession::Save(std::string& error) {
  HostFile* file = document();
  DosFile* out = dos::OpenReplacement(file->hf_Path);
  if (!out) {
    // The error code is read straight after the failing call, before another DOS call can replace
    // it.
    error = dos::FaultText(dos::IoErr());
    return false;
  }
  // The whole text is handed over as the pending output, and closing the replacement can still
  // fail, so success is reported only after that.
  out->df_WriteBuffer = file->hf_Text;
  if (!dos::CloseReplacement(out, true)) {
    error = dos::FaultText(dos::IoErr());
    return false;
  }
  return true;
}

}  // namespace corvane::cli
