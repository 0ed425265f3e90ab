// A source file open in the editor for the menu and tool commands: the
// project it belongs to (or one with the plug-in's default settings), its
// documents loaded and scanned as the IDE does on loading, the cursor
// placed, and afterwards every changed document saved.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "corvane/cli/cli.h"
#include "corvane/cli/project_args.h"
#include "corvane/host/project.h"

namespace corvane::cli {

struct EditorArgs {
  std::string file;
  std::string project;
  int32_t line = 1;
  int32_t column = 1;
  bool hasLine = false;
  std::vector<int32_t> answers;    // --answer N
  std::vector<std::string> texts;  // --text TEXT
  bool print = false;              // --print: show changed documents, write nothing
  bool json = false;
  bool mustBeInProject = false;  // the file is one of the project's
};

// Reads the options every editor command shares; the rest are handed to
// other, which answers false for an unknown one. False with the reason
// printed.
bool ParseEditorArgs(Context& context, const char* command, EditorArgs& args,
                     const std::function<bool(const std::string& arg, size_t& i)>& other);

class EditorSession {
 public:
  // Starts the host with the plug-in, loads the project (when given) and
  // the file, and enters the project's directory; false with the reason
  // printed (the command then exits 2).
  bool Start(Context& context, const char* command, const EditorArgs& args);
  Host& host() { return *host_; }
  PluginInterface* main() { return host_->main(); }
  HostApp* app() { return &host_->app(); }
  HostProject* project() { return &project_->record(); }
  Project& projectObject() { return *project_; }
  HostFile* file() { return file_; }
  bool loadedProject() const { return loaded_; }

  // Writes every changed document in one step each (or prints it with
  // --print) and says what it did; false when one could not be written.
  bool SaveDocuments(Context& context, const char* command, const EditorArgs& args);
  // After an item was carried out: the documents shown and made, then
  // SaveDocuments. kExitOk when something changed, opened or was handed
  // on, kExitFailed when nothing did or a document could not be written.
  int Finish(Context& context, const char* command, const EditorArgs& args, uint32_t number);

 private:
  bool Open(Context& context, const char* command, const EditorArgs& args);

  std::unique_ptr<Host> host_;
  std::unique_ptr<Project> project_;
  std::unique_ptr<InProjectDirectory> inDirectory_;
  HostFile* file_ = nullptr;
  bool loaded_ = false;
  size_t firstEvent_ = 0;
};

// Host path of an AmigaDOS path, for messages.
std::string Shown(const std::string& amigaPath);

}  // namespace corvane::cli
