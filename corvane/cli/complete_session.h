// A help-as-you-type session for the command line: a project (or the
// plug-in's defaults) with its documents loaded and scanned, the dictionary
// in use, and one document in the editor.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "corvane/cli/cli.h"
#include "corvane/host/project.h"

namespace corvane::cli {

class CompletionSession {
 public:
  explicit CompletionSession(Host& host) : host_(host) {}
  ~CompletionSession();
  CompletionSession(const CompletionSession&) = delete;
  CompletionSession& operator=(const CompletionSession&) = delete;

  // Loads the project (when given) with its headers and sources scanned,
  // the dictionary, and the file as the document in the editor. False with
  // the reason printed; exitCode says which exit it calls for.
  bool Open(Context& context, const char* command, const std::string& file,
            const std::string& projectArg, int& exitCode);

  HostApp& app() { return host_.app(); }
  HostProject* project() { return loaded_ ? &loaded_->record() : &standalone_; }
  // The document in the editor (it may change when a definition is shown).
  HostFile* document() { return project()->hp_CurrentFile; }
  // Why the system categories are empty, or empty when a dictionary is in use.
  const std::string& dictionaryNote() const { return dictionaryNote_; }

  // The cursor as an offset of the current document's text, and back.
  size_t CursorOffset();
  void SetCursor(size_t offset);
  // Offset of a line and column (both from 1; tabs widen the column).
  size_t OffsetOf(int32_t line, int32_t column);

  // UpdateHelpList at the cursor; its answer. count and scroll as it set them.
  uint32_t Update(bool caseSensitive, int32_t& count, int32_t& scroll);
  // ChooseHelpItem on the visible or hidden node number index (from 1) of
  // the list; none (false) when there is no such node.
  bool Choose(size_t index, bool shift, uint32_t& result);
  // The current document scanned again after its text changed.
  void Rescan();
  // The current document written back to its file in one step.
  bool Save(std::string& error);

 private:
  void LoadDocuments(Context& context);
  void Release(HostFile* file);

  Host& host_;
  std::unique_ptr<Project> loaded_;
  PluginData* defaults_ = nullptr;
  HostProject standalone_;
  HostFile own_;
  std::vector<HostFile*> scanned_;
  bool dictionaryInUse_ = false;
  std::string dictionaryNote_;
};

}  // namespace corvane::cli
