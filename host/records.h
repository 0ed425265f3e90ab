// The host's records as the plug-in sees them: application, project, file
// entry, message location, and the list nodes shown in windows. Texts are
// Latin-1; an empty text stands for none.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

struct PluginInterface;
struct PluginData;
struct PluginFileData;
struct BuildTarget;
struct HostProject;
struct HostFile;
struct Function;
struct DosLock;
struct LexNode;

// Quick-Link entries; the records are freed through the host's FreeFunctionList.
using FunctionList = std::list<Function*>;

// A list-browser node: text columns, a user value, a pen and a tree depth.
struct ListNode {
  std::vector<std::string> ln_Columns;
  uintptr_t ln_UserData = 0;
  int32_t ln_Pen = -1;  // foreground pen; -1 for the list's own
  uint32_t ln_Flags = 0;
  int32_t ln_Generation = 1;

  const std::string& Text(size_t column = 0) const {
    static const std::string kNone;
    return column < ln_Columns.size() ? ln_Columns[column] : kNone;
  }
};

// ln_Flags bits.
constexpr uint32_t LNF_HIDDEN = 0x1;
constexpr uint32_t LNF_HASCHILDREN = 0x2;
constexpr uint32_t LNF_SHOWCHILDREN = 0x4;
constexpr uint32_t LNF_SELECTED = 0x8;
constexpr uint32_t LNF_READONLY = 0x10;

using NodeList = std::list<ListNode>;

// A code template offered in the editor's popup menu; made and freed by the host.
struct Construct {
  std::string co_Name;
  std::string co_Text;
  int32_t co_Prompt = 0;
  std::string co_Body;
  std::string co_Image;  // image name
};

// hp_Flags
constexpr uint64_t PRJF_AUTOMAKE = 0x1;
constexpr uint64_t PRJF_BUILDALL = 0x2;
constexpr uint64_t PRJF_MAKESTALE = 0x4;
constexpr uint64_t PRJF_CLEAN = 0x10;
constexpr uint64_t PRJF_OPTIONS = 0x20;
constexpr uint64_t PRJF_LOG = 0x40;
constexpr uint64_t PRJF_FULLPENDING = 0x80;
constexpr uint64_t PRJF_KEEPSCRIPT = 0x400;
constexpr uint64_t PRJF_LOADING = 0x800;
constexpr uint64_t PRJF_REPOSITORY = 0x1000;
constexpr uint64_t PRJF_HELPASYOUTYPE = 0x8000;
constexpr uint64_t PRJF_CASESENSITIVE = 0x10000;
constexpr uint64_t PRJF_PROTOTYPES = 0x20000;
constexpr uint64_t PRJF_INTERFACE = 0x40000;
constexpr uint64_t PRJF_HELPUPDATED = 0x100000;
constexpr uint64_t PRJF_REPOUPDATE = 0x800000;
constexpr uint64_t PRJF_REPOCOMMIT = 0x1000000;
constexpr uint64_t PRJF_DEBUGSYMS = 0x2000000;

// hf_Flags
constexpr uint32_t HFF_NOFUNCTIONS = 0x2;
constexpr uint32_t HFF_SCANNABLE = 0x4;
constexpr uint32_t HFF_NOSTRUCTSEARCH = 0x8;
constexpr uint32_t HFF_NOMAKE = 0x20;
constexpr uint32_t HFF_NOLOADSCAN = 0x80;
constexpr uint32_t HFF_NOCHANGESCAN = 0x100;
constexpr uint32_t HFF_NEW = 0x200;

// Project-tree categories (hf_Type), in the order of the plug-in's patterns.
constexpr int32_t HFT_HEADER = 1;
constexpr int32_t HFT_SOURCE = 2;
constexpr int32_t HFT_OBJECT = 3;
constexpr int32_t HFT_OTHER = 4;

// ha_MainWindow.mw_Flags
constexpr uint64_t MWF_BUSY = 0x1;
constexpr uint64_t MWF_BUILDSOUNDS = 0x2;
constexpr uint64_t MWF_NOMENUIMAGES = 0x4;  // menus show no images

struct MainWindow {
  uint64_t mw_Flags = 0;
  std::string mw_Sounds[3];  // build ended well, with warnings, with errors
};

// The Quick-Link panel: a list shown as a tree. Headings have generation 1
// and a category number as user value; entries have generation 2 or more and
// their Function record (or, for nodes the host groups entries under, a
// number of 14 or less) as user value.
struct QuickLinkNode {
  std::string qn_Text;
  int32_t qn_Generation = 1;
  uintptr_t qn_UserData = 0;
  uint32_t qn_Flags = 0;  // QNF_*
  int32_t qn_FrontPen = 1;
  int32_t qn_BackPen = 0;
};

constexpr uint32_t QNF_HIDDEN = 0x1;  // under a folded heading
constexpr uint32_t QNF_FOLDED = 0x2;  // a heading shown folded

struct QuickLinkPanel;

// The panel's hint hook; its data word is the interface of the entry function.
struct HintHook {
  const char* (*h_Entry)(HintHook* hook, QuickLinkPanel* list, QuickLinkNode* node) = nullptr;
  PluginInterface* h_Data = nullptr;
};

struct QuickLinkPanel {
  int32_t ql_Shown = 0;     // the panel, and with it its list, exists
  int32_t ql_Attached = 1;  // the list hangs in its gadget (detached while it changes)
  std::list<QuickLinkNode> ql_Nodes;
  QuickLinkNode* ql_Visible = nullptr;  // made visible by the last attach
  int32_t ql_NormalFrontPen = 1;
  int32_t ql_NormalBackPen = 0;
  HintHook ql_HintHook;
};

// The main window's gadgets the plug-in enables.
struct MainGadgets {
  int32_t mg_RunEnabled = 0;
  int32_t mg_DebugEnabled = 0;
  int32_t mg_BuildEnabled = 0;  // the gadget of host command 0x36
};

// The project tab bar: one node per open project, columns label and hint,
// user value the HostProject.
struct ProjectTabs {
  NodeList pt_Tabs;
  int32_t pt_Attached = 1;
  ListNode* pt_Current = nullptr;
};

// The source editor: whether its gadget exists, and what it was told.
struct EditorPanel {
  int32_t ep_Shown = 0;
  std::string ep_StartFold;
  std::string ep_EndFold;
  // The dictionary entry whose help the help list's button shows, or none.
  const LexNode* ha_HelpTarget = nullptr;
  // The current document changed since its last scan; what the host last
  // did about scanning it (3: rescanned for help as you type).
  int32_t ep_ScanPending = 0;
  int32_t ep_ScanState = 0;
};

// The help-as-you-type list: headings, entries and member lines whose user
// value is a HelpItem (host/help_list.h), and the help button's text.
struct HelpListPanel {
  NodeList hl_Nodes;
  std::string hl_ButtonText;  // empty: no button
  int32_t hl_Shown = 0;       // shown since it was last filled
};

// The build output window: its checkbox that switches the build log.
struct OutputPanel {
  int32_t op_LogChecked = 0;
};

struct HostApp {
  MainGadgets ha_MainGadgets;
  ProjectTabs ha_ProjectTabs;
  EditorPanel ha_Editor;
  OutputPanel ha_OutputWindow;
  QuickLinkPanel ha_QuickLink;
  HelpListPanel ha_HelpList;
  MainWindow ha_MainWindow;
  std::string ha_ScreenName;
  std::string ha_ConfigDir;  // AmigaDOS path
  std::string ha_SyntaxDir;
  int32_t ha_NormalPen = 1;
  int32_t ha_WarningPen = 2;
  int32_t ha_ErrorPen = 3;
  std::string ha_RexxPort;
  HostProject* ha_CurrentProject = nullptr;
};

struct HostFile {
  int32_t hf_CursorLine = 0;
  int32_t hf_CursorColumn = 0;
  int32_t hf_Type = HFT_OTHER;
  int32_t hf_Displayed = 0;
  int32_t hf_ReadOnly = 0;
  int32_t hf_Changed = 0;  // the text differs from the file on disk
  uint32_t hf_Flags = 0;
  std::string hf_Path;
  std::string hf_MatchPath;
  std::string hf_Text;
  ListNode* hf_TreeNode = nullptr;
  FunctionList hf_Functions;
  FunctionList hf_Bookmarks;
  int32_t hf_TabSize = 8;
  PluginFileData* hf_FileData = nullptr;
  PluginInterface* hf_Owner = nullptr;
  PluginData* hf_PluginData = nullptr;
  // Opened to show a system structure's header: the editor keeps it read-only.
  int32_t hf_SystemHeader = 0;
};

// The message location hung on a row of the build output.
struct InfoNode {
  HostFile* in_File = nullptr;
  int32_t in_Severity = 0;  // 0 warning, 1 error, else the message type
  int32_t in_Line = 0;      // from 1
  int32_t in_Column = 0;    // from 0
  std::string in_Text;
};

// Opaque handle of the build process while a build runs.
struct BuildProcess;

struct HostProject {
  std::string hp_Title;
  std::string hp_Name;
  std::string hp_FileName;
  std::string hp_Directory;
  DosLock* hp_DirLock = nullptr;  // on hp_Directory, or none; the host frees it with the project
  PluginInterface* hp_Plugin = nullptr;
  std::string hp_Compiler;
  std::string hp_Debugger;
  int32_t hp_DebugFormat = 0;
  uintptr_t hp_DebugSetting = 0;
  std::string hp_Builder;
  std::string hp_MakefileName;
  std::string hp_CompilerSwitches;
  std::list<BuildTarget*> hp_Targets;  // owned; given back through FreeTarget
  std::string hp_HeaderDir;
  std::string hp_BuildOptions;
  std::string hp_LogFile;
  BuildProcess* hp_BuildProcess = nullptr;
  NodeList hp_IncludePaths;
  // Project tree: headings and files; a file node's user value is its HostFile.
  NodeList hp_Files;
  std::list<HostFile*> hp_OpenFiles;
  // Build output rows; a row's user value is its InfoNode, kept in hp_OutputInfo.
  NodeList hp_Output;
  std::list<InfoNode> hp_OutputInfo;
  ListNode* hp_SourceNode = nullptr;
  ListNode* hp_ObjectNode = nullptr;
  ListNode* hp_OtherNode = nullptr;
  ListNode* hp_Tab = nullptr;  // the project's node in ha_ProjectTabs, or none
  HostFile* hp_CurrentFile = nullptr;
  uint64_t hp_Flags = 0;
  int32_t hp_OpenScript = 0;
  HostFile* hp_ScriptFile = nullptr;
  std::string hp_PluginPath;
  std::string hp_VcsPlugin;
  uint32_t hp_StackSize = 65536;
  int32_t hp_DependDepth = 0;
  PluginData* hp_PluginData = nullptr;
  int32_t hp_TabWidth = 8;
  int32_t hp_AbortScan = 0;
  int32_t hp_RebootMode = 0;
};
