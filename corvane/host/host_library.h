// The stand-in "corvane.library": the host operations the plug-in calls,
// acting on the host's records and on UI state kept as plain data.
#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "corvane/gui/gui_model.h"
#include "corvane/host/dialogs.h"
#include "corvane/host/requesters.h"
#include "corvane/host/vcs_plugins.h"
#include "host/dos.h"
#include "host/host_services.h"
#include "host/xml.h"

struct Image {
  std::string name;      // as asked for
  std::string hostPath;  // the file behind it
  bool button = false;
};

namespace corvane {

class Project;

// A file a plug-in asked to add to a project, and what became of it.
struct FileOffered {
  std::string name;     // as the plug-in gave it
  std::string path;     // the AmigaDOS path it named, when it exists
  std::string refused;  // why it was not added; empty when it was
};

// A dictionary a project's plug-in was asked to load, and its answer.
struct DictionaryLoad {
  std::string name;
  int32_t answer = 0;
};

// The IDE's state around builds, kept as plain data.
struct BuildUI {
  int32_t buildState = 0;
  int32_t projectState = 0;
  int32_t buildsFinished = 0;
  int32_t outputShown = 0;
  int32_t selectedRow = -1;
  bool runEnabled = false;
  bool debugEnabled = false;
  bool scriptOpened = false;
  int32_t tabPen = -1;
  std::vector<std::string> notifications;  // "screen|text|command"
  std::vector<std::string> soundsPlayed;
  int32_t rebootsRequested = 0;
};

// --- makefile (host_makefile.cpp) ---
// A build-options prompt as it was shown, with its answer.
struct PromptShown {
  std::string projectTitle;
  std::string title;
  std::string body;
  std::string buttons;
  std::string screen;
  std::vector<std::string> choices;
  std::string text;  // the text as it was offered
  int32_t answer = 0;
};

// A scripted answer to the prompt: the button, and the choice picked or the
// text typed. A choice that is not offered cancels the prompt.
struct PromptAnswer {
  int32_t button = 1;
  std::optional<std::string> choice;
  std::optional<std::string> text;
};

// The Makefile's document and the prompt, kept as plain data.
struct MakefileUI {
  std::vector<PromptShown> prompts;
  std::vector<std::string> documentEvents;  // "release|reload|refresh PATH"
  int32_t guiLocks = 0;
};

// What the settings and their windows asked of the IDE, kept as plain data.
struct WindowUI {
  std::vector<std::string> helpPages;          // anchors shown
  std::vector<std::string> directorySwitches;  // SetProjectDirectory paths
  std::vector<std::string> commands;           // RunCommandSync lines
  std::vector<std::string> fileRequests;       // titles
  std::vector<std::string> textRequests;       // bodies
  std::vector<std::string> editors;            // the host's editors opened
};

// What the plug-in did to the editor and its documents, in order:
// "insert PATH", "show PATH at line N", "hook PATH as NAME mode N", ...
struct DocumentUI {
  std::vector<std::string> events;
};

// Programs run for the user and version-control plug-ins that failed to open.
struct ProgramUI {
  std::vector<std::string> runs;  // "shell PATH" or "workbench PATH"
  std::vector<std::string> vcsErrors;
};
// What help as you type asked of the editor and the IDE, kept as plain data.
struct HelpUI {
  std::vector<std::string> functionHelp;  // the help texts shown, "name: text"
  std::vector<std::string> documents;     // "leave PATH", "show PATH:LINE", "line N"
  int32_t listsShown = 0;
};

// The width of a character of the editor's font in the stand-in: a
// terminal's cell, counted as 8 pixels.
constexpr int32_t kEditorCharWidth = 8;

class HostLibrary : public HostServices {
 public:
  // searchDirs: AmigaDOS directories where data files named without a
  // volume are looked for, in order (the configuration directory, PROGDIR:).
  HostLibrary(DosServices* dos, XmlServices* xml, std::vector<std::string> searchDirs);

  ~HostLibrary() override;
  Requesters& requesters() { return requesters_; }
  Dialogs& dialogs() { return dialogs_; }
  // The plug-in serving the host, for what the host hands back to it.
  void SetPlugin(PluginInterface* plugin) { plugin_ = plugin; }
  // The back end the plug-in's windows and the requesters use; none keeps
  // requesters on the terminal and makes no windows.
  void SetGuiBackend(gui::Backend* backend) { requesters_.SetBackend(backend); }
  const WindowUI& windowUI() const { return windowUI_; }
  // Projects open in the IDE: each has a tab in ha_ProjectTabs.
  void AddProject(HostApp* app, HostProject* project);
  void RemoveProject(HostApp* app, HostProject* project);
  // The same for a project the host keeps as a Project, whose tree the
  // plug-in may add files to.
  void AddProject(HostApp* app, Project* project);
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
  ProgressWindow* OpenProgress(HostApp* app, const char* screen, const char* text,
                               const char* secondLine, uint32_t max,
                               const char* cancelButton) override;
  void SetProgress(ProgressWindow* window, uint32_t value, const char* secondLine) override;
  int32_t CheckProgressCancel(ProgressWindow* window) override;
  void CloseProgress(ProgressWindow* window) override;
  int32_t AskCheckBoxes(HostApp* app, const char* windowId, const char* title, const char* body,
                        std::vector<CheckBoxItem>& items, const char* buttons) override;
  void ShowTextList(HostApp* app, const char* title, const char* image, const char* text,
                    const NodeList& lines) override;
  void SetWindowBusy(HostApp* app, GuiWindow* window, int32_t busy) override;
  void UpdateMoveButtons(GuiWindow* window, Gadget* up, Gadget* down, const NodeList* list,
                         const ListNode* row) override;
  void MoveListNode(Gadget* listGadget, Gadget* up, Gadget* down, GuiWindow* window, NodeList* list,
                    ListNode* row, int32_t direction) override;
  void ShowHelpPage(HostApp* app, const char* anchor) override;

  // --- requesters (host_windows.cpp) ---
  int32_t StringRequest(HostApp* app, const char* title, const char* body, const char* buttons,
                        Window* window, std::string& text, size_t size) override;
  FileRequestResult* FileRequest(const char* screen, const char* title, int32_t drawersOnly,
                                 const char* pattern, const char* drawer, const char* file,
                                 int32_t multiSelect) override;
  void FreeFileRequest(FileRequestResult* result) override;
  int32_t ChoiceRequest(HostApp* app, const char* title, const char* body,
                        const std::vector<std::string>& choices, const char* buttons,
                        Window* window, int32_t* chosen) override;

  // --- settings (host_settings.cpp) ---
  int32_t CheckProjectName(HostApp* app, const char* text) override;
  void SetProjectDirectory(HostApp* app, HostProject* project, const char* path) override;
  int32_t CheckBuildReady(HostApp* app, HostProject* project, int32_t mode, int32_t flags) override;
  HostFile* NeighbourDocument(HostApp* app, HostProject* project, HostFile* document) override;
  void FreeDocument(HostApp* app, HostFile* document) override;
  void DetachProjectTabs(HostApp* app) override;
  void AttachProjectTabs(HostApp* app, ListNode* current) override;

  // --- project files (host_project_files.cpp) ---
  int32_t AddFileToProject(HostApp* app, HostProject* project, ListNode* category, const char* name,
                           int32_t mode, int32_t reserved1, int32_t reserved2, int32_t reserved3,
                           int32_t markNew) override;
  // Why a file may not join the project beyond the host's own reasons
  // (missing, a directory, already there); none when it may.
  std::function<std::optional<std::string>(const HostProject& project, const std::string& path)>
      checkNewFile;
  const std::vector<FileOffered>& filesOffered() const { return filesOffered_; }
  void ClearFilesOffered() { filesOffered_.clear(); }
  int32_t SplitPath(HostApp* app, const char* path, std::string& drawer, size_t drawerSize,
                    std::string& file, size_t fileSize) override;
  int32_t RunCommandSync(const char* command, const char* processName, int32_t reserved,
                         int32_t mode, int32_t input, int32_t output) override;
  int32_t EditLexFile(HostApp* app, HostProject* project, ErrorHelpList* list, const char* fileName,
                      const NodeList* labels, int32_t mode) override;
  int32_t EditConstructs(HostApp* app, NodeList* constructs) override;

  // True for an existing object that is not a directory.
  bool FileExists(const char* path) override;
  bool SamePath(const char* a, const char* b) override;
  int64_t CountFiles(const char* dir) override;
  std::string FormatDateStamp(uint32_t seconds) override;

  // --- dictionaries (host_dictionary.cpp) ---
  LexDictionary* AllocDictionary(HostApp* app, const char* name) override;
  void DiscardDictionary(HostApp* app, LexDictionary* dictionary) override;
  bool DictionaryExists(HostApp* app, const char* name) override;
  int32_t IsDictionaryLoaded(HostApp* app, PluginInterface* plugin) override;
  int32_t LoadProjectDictionary(HostApp* app, HostProject* project, const char* name) override;
  uint32_t HashName(const char* name) override;
  int32_t dictionariesDiscarded() const { return dictionariesDiscarded_; }
  // Every LoadProjectDictionary asked for, with its answer.
  const std::vector<DictionaryLoad>& dictionaryLoads() const { return dictionaryLoads_; }

  // --- documents (host_documents.cpp) ---
  HostFile* LoadDocument(HostApp* app, HostProject* project, const char* path) override;
  int32_t DocumentLength(HostApp* app, HostFile* document) override;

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
  const char* FindWordEnd(const char* pos) override;

  // --- quick-link (host_quicklink.cpp) ---
  int32_t GetTabSize(HostProject* project) override;
  bool ApplyTabSizeComment(HostApp* app, HostFile* file, const char* text) override;
  void SetEditorTabSize(HostApp* app, int32_t size) override;
  int32_t editorTabSize() const { return editorTabSize_; }
  // Told of every change of the editor's tab width; the IDE reflows its views
  // there, which is also where it can ask a running scan to stop.
  std::function<void(int32_t size)> onEditorTabSize;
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

  // --- help as you type (host_help.cpp) ---
  int32_t MatchScore(const char* word, const char* name) override;
  int32_t CursorOffset(const char* text, int32_t line, int32_t column, int32_t tabSize) override;
  void ShowHelpList(HostApp* app, const char* buttonText) override;
  LabelImage* NewLabelImage(HostApp* app, const std::vector<LabelPart>& parts) override;
  void DisposeLabelImage(HostApp* app, LabelImage* label) override;
  int32_t TextWidth(HostApp* app, const char* text, int32_t length) override;
  void ShowFunctionHelp(HostApp* app, const LexNode* entry) override;
  void ObtainEditor(HostApp* app) override;
  void ReleaseEditor(HostApp* app) override;
  void FetchEditorText(HostApp* app, HostFile* document) override;
  void EditorInsert(HostApp* app, const char* text, int32_t mode) override;
  HostFile* FindOpenDocument(HostApp* app, HostProject* project, const char* path) override;
  void LeaveDocument(HostApp* app, HostProject* project) override;
  bool ShowDocumentAt(HostApp* app, HostProject* project, HostFile* document,
                      int32_t line) override;
  void GoToLine(HostApp* app, int32_t line) override;
  const HelpUI& helpUI() const { return helpUI_; }
  // Takes over a document made for the caller (the command line's own) so
  // that FindOpenDocument knows it as open; it stays the caller's.
  void NoteOpenDocument(HostFile* document) { openDocuments_.push_back(document); }

  // --- output (host_output.cpp) ---
  bool IsLinkerError(const char* line) override;

  // --- build (host_build.cpp) ---
  ListNode* AddOutputLine(HostApp* app, HostProject* project, InfoNode* info, const char* text,
                          int32_t pen) override;
  HostFile* FindProjectFile(HostApp* app, HostProject* project, const char* path) override;
  void SetGUIEnabled(HostApp* app, int32_t enabled) override;
  std::string GetTempFileName() override;
  int32_t RunCommand(HostApp* app, const char* dir, const char* command, int32_t flags) override;
  InfoNode* AddBuildMessage(HostApp* app, HostProject* project, HostFile* file, int32_t severity,
                            int32_t line, int32_t column, const char* text) override;
  bool OpenBuildStream(DosFile** readEnd, DosFile** writeEnd, char* name, size_t nameSize) override;
  void SetBuildState(HostApp* app, HostProject* project, int32_t state) override;
  void SetProjectState(HostApp* app, HostProject* project, int32_t state) override;
  void BuildFinished(HostApp* app, HostProject* project) override;
  bool MakeAbsolutePath(HostApp* app, std::string& path, size_t size) override;
  std::string GetTargetName(HostProject* project) override;
  void SetCommandEnabled(HostApp* app, int32_t command, int32_t enabled) override;
  void ShowBuildOutput(HostApp* app, int32_t show) override;
  void SelectOutputRow(HostApp* app, int32_t row) override;
  void SetTabPen(HostApp* app, HostProject* project, int32_t pen) override;
  HostFile* OpenBuildScript(HostApp* app, HostProject* project, int32_t activate,
                            int32_t load) override;
  void RefreshProjectView(HostApp* app, HostProject* project, int32_t what,
                          int32_t redraw) override;
  void RefreshProjectTab(HostApp* app, HostProject* project, int32_t redraw) override;
  bool IsIDEActive(HostApp* app) override;
  std::string GetFrontScreen() override;
  void RebootAfterBuild(HostApp* app, HostProject* project) override;
  void PlaySound(HostApp* app, const char* path) override;
  void Notify(HostApp* app, const char* screen, const char* text, const char* command) override;
  // What the build did to the IDE, for the command line and tests.
  BuildUI buildUI();
  void SetIDEActive(bool active) { ideActive_ = active; }
  // The task of the build process that last reported its state, once; none
  // when no build has reported since the last call.
  DosTask* TakeBuildTask();
  // Called for every row added to a build output, from the thread adding it.
  void SetOutputObserver(std::function<void(HostProject*, const ListNode&)> observer);
  bool guiEnabled() const { return guiEnabled_; }

  // --- makefile (host_makefile.cpp) ---
  int32_t CountChildNodes(HostApp* app, HostProject* project, ListNode* category) override;
  void ReleaseDocument(HostApp* app, HostFile* document) override;
  void ReloadDocument(HostApp* app, HostProject* project, HostFile* document,
                      int32_t flags) override;
  void RefreshDocument(HostApp* app, HostProject* project, HostFile* document) override;
  char* FormatDate(char* buffer, size_t size) override;
  void LockGUI(HostApp* app) override;
  void UnlockGUI(HostApp* app) override;
  int32_t PromptString(HostApp* app, const char* projectTitle, const char* title, const char* body,
                       const char* buttons, const char* screen, const NodeList* choices,
                       std::string& text, size_t size) override;
  int32_t GetGlobalVar(const char* name, std::string& value) override;
  // The prompt takes a scripted answer first, then asks on the terminal,
  // else it is cancelled.
  void QueuePromptAnswer(PromptAnswer answer);
  void SetPromptTerminal(FILE* in, FILE* out);
  const MakefileUI& makefileUI() const { return makefileUI_; }

  // Where a data file named without a volume is found; empty when nowhere.
  std::string FindDataFile(const std::string& name);

  // --- editor and documents (host_editor.cpp) ---
  std::string EditorWord(HostApp* app) override;
  bool EditorLineText(HostApp* app, std::string& line) override;
  int32_t EditorCursorLine(HostApp* app) override;
  void EditorInsertText(HostApp* app, const char* text) override;
  void InsertConstruct(HostApp* app, Construct* construct, const char* indentation) override;
  void RefreshEditor(HostApp* app) override;
  void LeaveCurrentDocument(HostApp* app, HostProject* project, HostFile* file) override;
  HostFile* ShowDocumentAtLine(HostApp* app, HostProject* project, HostFile* file, int32_t line,
                               int32_t mode) override;
  void ActivateCurrentFile(HostApp* app, HostProject* project) override;
  void RefreshCurrentFile(HostApp* app, HostProject* project) override;
  void ReleaseText(HostApp* app, HostFile* file) override;
  void ReloadEditor(HostApp* app, HostProject* project, HostFile* file, int32_t view) override;
  void DocumentHook(HostApp* app, HostProject* project, HostFile* file, const char* fileName,
                    const char* displayName, int32_t mode) override;
  int32_t FindExtension(const char* name) override;
  const DocumentUI& documentUI() const { return documentUI_; }

  // --- menus (host_menus.cpp) ---
  MenuItem* NewMenuItem(const char* label, uint32_t number, Image* image,
                        uintptr_t userData) override;
  MenuItem* NewMenuSeparator() override;
  bool AddMenuItem(Menu* menu, MenuItem* item) override;
  void DisposeMenuItem(MenuItem* item) override;
  MenuItem* FindMenuItem(Menu* menu, uint32_t number) override;
  void RemoveMenuItems(Menu* menu) override;

  // --- programs (host_programs.cpp) ---
  // An existing file whose protection lets it be run.
  bool IsExecutable(HostApp* app, const char* path) override;
  bool RunFile(HostApp* app, const char* path, int32_t mode) override;
  bool OpenWorkbenchObject(HostApp* app, const char* path) override;
  VcsPlugin* OpenVcsPlugin(const char* name) override;
  void CloseVcsPlugin(VcsPlugin* plugin) override;
  VcsPlugins& vcsPlugins() { return vcsPlugins_; }
  const ProgramUI& programUI() const { return programUI_; }

  // Text requesters take these answers first, in order: the button and,
  // for button 1, the text.
  void QueueTextAnswer(int32_t button, std::string text);

 private:
  Image* Load(const char* name, bool button);
  HostFile* EditorFile(HostApp* app);
  void NoteDocument(const std::string& event);

  DosServices* dos_;
  XmlServices* xml_;
  std::vector<std::string> searchDirs_;
  Requesters requesters_;
  Dialogs dialogs_;
  PluginInterface* plugin_ = nullptr;
  int32_t dictionariesDiscarded_ = 0;
  std::vector<DictionaryLoad> dictionaryLoads_;
  std::list<Image> images_;
  Window mainWindow_{"Corvane_Main"};
  std::mutex outputMutex_;
  std::function<void(HostProject*, const ListNode&)> outputObserver_;
  bool guiEnabled_ = true;
  BuildUI buildUI_;
  std::unordered_set<const InfoNode*> hostMadeInfo_;
  std::atomic<bool> ideActive_{true};
  std::thread::id hostThread_ = std::this_thread::get_id();
  DosTask* buildTask_ = nullptr;
  std::atomic<uint32_t> tempCounter_{0};
  int32_t editorTabSize_ = 8;
  MakefileUI makefileUI_;
  std::deque<PromptAnswer> promptAnswers_;
  FILE* promptIn_ = nullptr;
  FILE* promptOut_ = nullptr;
  WindowUI windowUI_;
  HelpUI helpUI_;
  std::recursive_mutex editorMutex_;
  std::vector<HostFile*> openDocuments_;
  std::list<HostProject*> projects_;
  std::unordered_map<const HostProject*, Project*> projectObjects_;
  std::vector<FileOffered> filesOffered_;
  std::list<std::unique_ptr<HostFile>> documents_;
  DosLock* projectDirLock_ = nullptr;
  DocumentUI documentUI_;
  ProgramUI programUI_;
  VcsPlugins vcsPlugins_;
  std::deque<std::pair<int32_t, std::string>> textAnswers_;
};

}  // namespace corvane
