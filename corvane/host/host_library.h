// The stand-in "corvane.library": the host operations the plug-in calls,
// acting on the host's records and on UI state kept as plain data.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "corvane/host/requesters.h"
#include "host/dos.h"
#include "host/host_services.h"
#include "host/xml.h"

struct Image {
  std::string name;      // as asked for
  std::string hostPath;  // the file behind it
  bool button = false;
};

struct Window {
  std::string id;
};

namespace corvane {

class HostLibrary : public HostServices {
 public:
  // searchDirs: AmigaDOS directories where data files named without a
  // volume are looked for, in order (the configuration directory, PROGDIR:).
  HostLibrary(DosServices* dos, XmlServices* xml, std::vector<std::string> searchDirs);

  Requesters& requesters() { return requesters_; }
  const std::list<Image>& images() const { return images_; }
  Window* mainWindow() { return &mainWindow_; }

  HostProject* GetActiveProject(HostApp* app) override;
  // Non-zero when the project's directory exists and may be written to and
  // no build of it runs.
  int32_t CanCreateMakefile(HostApp* app, HostProject* project, int32_t mode,
                            int32_t flags) override;
  int32_t CollectFiles(HostApp* app, NodeList* list, int32_t category, int32_t mustExist,
                       int32_t flags, int32_t reserved) override;

  int32_t ShowRequester(HostApp* app, const char* title, const char* body, const char* buttons,
                        Window* window, int32_t kind) override;
  Window* MainWindow(HostApp* app) override;
  Image* LoadImage(HostApp* app, const char* name) override;
  Image* LoadButtonImage(HostApp* app, const char* name) override;
  void DisposeImage(Image* image) override;

  // True for an existing object that is not a directory.
  bool FileExists(const char* path) override;
  bool SamePath(const char* a, const char* b) override;

  // --- lists (host_lists.cpp) ---
  Construct* NewConstruct(HostApp* app, const char* name, const char* text, int32_t prompt,
                          const char* body, const char* image) override;
  void FreeConstructList(NodeList* list) override;

  bool LoadLexFile(ErrorHelpList* list, const char* name) override;
  void FreeLexFile(ErrorHelpList* list) override;

  // --- text (host_text.cpp) ---
  const char* StrIStr(const char* haystack, const char* needle) override;
  const char* SkipWhite(const char* pos, int32_t* line) override;
  const char* SkipWhiteOrNull(const char* pos, int32_t* line) override;
  const char* SkipWhiteBack(const char* start, const char* pos, int32_t* line) override;
  const char* FindMatchingBracket(const char* start, const char* pos, int32_t* line) override;
  int32_t CountChar(const char* text, char ch, int32_t n) override;
  void ReplaceChars(std::string& text, char from, char to) override;
  void StripTrailing(std::string& text) override;
  int32_t CopyUntilChar(const char* src, std::string& dst, char ch, int32_t size) override;
  void DeleteChar(std::string& text, int32_t size, int32_t pos) override;
  void InsertString(std::string& text, int32_t size, const char* str, int32_t pos) override;
  std::string GetWordAt(const char* pos) override;
  int32_t CopyWord(const char* pos, std::string& dst, int32_t size) override;

  // --- quick-link (host_quicklink.cpp) ---
  int32_t GetTabSize(HostProject* project) override;
  bool ApplyTabSizeComment(HostApp* app, HostFile* file, const char* text) override;
  void SetEditorTabSize(HostApp* app, int32_t size) override;
  int32_t editorTabSize() const { return editorTabSize_; }
  void FreeFunction(HostApp* app, Function* record) override;
  void FreeFunctionList(HostApp* app, HostProject* project, FunctionList* list) override;
  // A document whose name ends in ".doc" and that holds form feeds between pages.
  bool IsPageDocument(HostFile* file) override;
  // A document that begins with "@database" and has "@node" lines.
  bool IsNodeDocument(HostFile* file) override;
  void ScanPageDocument(HostApp* app, HostFile* file) override;
  void ScanNodeDocument(HostApp* app, HostFile* file) override;
  void DetachQuickLinkList(HostApp* app) override;
  void AttachQuickLinkList(HostApp* app, QuickLinkNode* visible) override;
  void ClearQuickLinkList(HostApp* app) override;
  void AddQuickLinkEntry(HostApp* app, HostProject* project, Function* record, int32_t entryKind,
                         int32_t category) override;

  // --- output (host_output.cpp) ---
  bool IsLinkerError(const char* line) override;

  // Where a data file named without a volume is found; empty when nowhere.
  std::string FindDataFile(const std::string& name);

 private:
  Image* Load(const char* name, bool button);

  DosServices* dos_;
  XmlServices* xml_;
  std::vector<std::string> searchDirs_;
  Requesters requesters_;
  std::list<Image> images_;
  Window mainWindow_{"Corvane_Main"};
  int32_t editorTabSize_ = 8;
};

}  // namespace corvane
