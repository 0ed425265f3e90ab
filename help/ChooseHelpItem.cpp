// Acting on a chosen help-list entry (main38): inserting it into the
// document, or showing its definition or help.
#include "frame/library.h"
#include "help/FunctionInsertion.h"
#include "help/HelpSlots.h"
#include "host/dictionary.h"

namespace vendral {

namespace {

// The editor's semaphore, held for a scope.
class EditorLock {
 public:
  EditorLock(HostServices* host, HostApp* app) : host_(host), app_(app) {
    host_->ObtainEditor(app_);
  }
  ~EditorLock() { host_->ReleaseEditor(app_); }
  EditorLock(const EditorLock&) = delete;
  EditorLock& operator=(const EditorLock&) = delete;

 private:
  HostServices* host_;
  HostApp* app_;
};

// A type definition's name cut before the blank that precedes its first "(".
std::string TypedefName(const std::string& name) {
  size_t paren = name.find('(');
  if (paren == std::string::npos) return name;
  size_t blank = name.find_last_of(" \t", paren);
  return blank == std::string::npos ? name : name.substr(0, blank);
}

bool InsertFunction(PluginInterface* self, HostApp* app, HostProject* project,
                    const HelpItem* item) {
  LibraryBase* base = BaseOf(self);
  HostServices* host = base->lb_IHost;
  HostFile* document = project->hp_CurrentFile;
  if (!document) return false;
  FunctionText function;
  function.text = item->hi_Text;
  function.name = item->hi_Name;
  function.system = item->hi_Kind == HIK_SYSFUNCTION;
  function.prototypes = (project->hp_Flags & PRJF_PROTOTYPES) != 0;
  if (function.system && item->hi_Entry) {
    function.interface = static_cast<const LexNode*>(item->hi_Entry)->lx_Interface;
  }
  std::string text;
  {
    EditorLock lock(host, app);
    host->FetchEditorText(app, document);
    int32_t cursor = host->CursorOffset(document->hf_Text.c_str(), document->hf_CursorLine,
                                        document->hf_CursorColumn, host->GetTabSize(project));
    text = FunctionInsertion(function, document->hf_Text, static_cast<size_t>(cursor));
  }
  if (text.empty()) return false;
  InsertText(base, app, text, 2);
  return true;
}

}  // namespace

void InsertText(LibraryBase* base, HostApp* app, const std::string& text, int32_t mode) {
  HostServices* host = base->lb_IHost;
  {
    EditorLock lock(host, app);
    host->EditorInsert(app, text.c_str(), mode);
  }
  host->ShowBuildOutput(app, 0);
}

bool OpenItemLocation(PluginInterface* self, HostApp* app, HostProject* project,
                      const HelpItem* item) {
  HostServices* host = BaseOf(self)->lb_IHost;
  if (item->hi_File.empty()) return false;
  const char* path = item->hi_File.c_str();
  if (HostFile* open = host->FindOpenDocument(app, project, path)) {
    if (open == project->hp_CurrentFile) {
      host->GoToLine(app, item->hi_Line);
      PluginInterface* plugin = project->hp_Plugin ? project->hp_Plugin : self;
      plugin->MarkCurrentFunction(plugin, app, item->hi_Line);
      return true;
    }
    host->LeaveDocument(app, project);
    return host->ShowDocumentAt(app, project, open, item->hi_Line);
  }
  if (!host->FileExists(path)) return false;
  HostFile* document = host->LoadDocument(app, project, path);
  if (!document) return false;
  document->hf_Flags |= 0x17;
  document->hf_Displayed = 1;
  if (item->hi_Kind == HIK_SYSSTRUCTURE) document->hf_SystemHeader = 1;
  host->LeaveDocument(app, project);
  if (host->ShowDocumentAt(app, project, document, item->hi_Line)) return true;
  host->FreeDocument(app, document);
  return false;
}

uint32_t ChooseHelpItem(PluginInterface* self, HostApp* app, HostProject* project, ListNode* node,
                        uint16_t qualifier) {
  if (!node || !app || !project) return 0;
  auto* item = reinterpret_cast<HelpItem*>(node->ln_UserData);
  if (!item) return 0;
  if (node->ln_Generation == 1 || (node->ln_Flags & LNF_READONLY)) return 1;
  LibraryBase* base = BaseOf(self);
  bool jump = (qualifier & 0x3) != 0;
  switch (item->hi_Kind) {
    case HIK_SYSSTRUCTURE:
    case HIK_USERSTRUCTURE:
    case HIK_USERUNION:
    case HIK_INTERFACE:
    case HIK_CLASS:
      if (jump) return OpenItemLocation(self, app, project, item) ? 1 : 0;
      if (item->hi_Name.empty()) return 0;
      InsertText(base, app, item->hi_Kind == HIK_INTERFACE ? item->hi_Name : item->hi_Name + " ",
                 2);
      return 1;
    case HIK_USERTYPEDEF:
      if (jump) return OpenItemLocation(self, app, project, item) ? 1 : 0;
      if (item->hi_Name.empty()) return 0;
      InsertText(base, app, TypedefName(item->hi_Name), 2);
      return 1;
    case HIK_SYSDEFINE:
    case HIK_SYSENUMVALUE:
    case HIK_USERDEFINE:
    case HIK_USERENUMVALUE:
      if (jump) return OpenItemLocation(self, app, project, item) ? 1 : 0;
      if (item->hi_Name.empty()) return 0;
      InsertText(base, app, item->hi_Name, 2);
      return 1;
    case HIK_SYSFUNCTION:
      if (jump || item->hi_Text.empty()) {
        if (!item->hi_Entry) return 0;
        base->lb_IHost->ShowFunctionHelp(app, static_cast<const LexNode*>(item->hi_Entry));
        return 1;
      }
      return InsertFunction(self, app, project, item) ? 1 : 0;
    case HIK_USERFUNCTION:
      if (jump || item->hi_Text.empty()) return OpenItemLocation(self, app, project, item) ? 1 : 0;
      return InsertFunction(self, app, project, item) ? 1 : 0;
    default:
      return 1;
  }
}

}  // namespace vendral
