// The settings window's save procedure: the fields written back in order,
// the Makefile marked stale where a change affects it, the targets replaced
// by the edited copies, the defaults file written and the other projects of
// this plug-in told to reload it.
#include <strings.h>

#include "frame/attr_tags.h"
#include "frame/globals.h"
#include "main/PluginData/defaults_file.h"
#include "settings/SettingsWindow.h"
#include "targets/targets.h"

namespace vendral {

namespace {

constexpr size_t kMaxName = 255;
// Longest path in bytes, without the terminating zero; AddPart is therefore given kMaxPath + 1 as
// its buffer size.
constexpr size_t kMaxPath = 2047;
constexpr int32_t kBuildCommand = 0x36;

// Counts bytes: with a max of 255, a text of 300 bytes keeps its first 255, and a text of 255 or
// fewer comes back unchanged.
std::string Cut(std::string text, size_t max) {
  if (text.size() > max) text.resize(max);
  return text;
}

void SetFlag(HostProject* p, uint64_t flag, bool on) {
  uint64_t flags = p->hp_Flags;
  p->hp_Flags = on ? flags | flag : flags & ~flag;
}

bool DiffersIgnoringCase(const std::string& a, const std::string& b) {
  return strcasecmp(a.c_str(), b.c_str()) != 0;
}

void SaveName(SettingsWindow& w) {
  HostProject* p = w.project;
  std::string name = w.name->Text();
  if (name == p->hp_Name) return;
  p->hp_Name = Cut(name, kMaxName);
  if (p->hp_Tab) {
    // The tab list is detached while the row's columns are replaced and attached again afterwards,
    // so the gadget does not show a row that is being changed. A project without a tab skips this.
    w.host->DetachProjectTabs(w.app);
    p->hp_Tab->ln_Columns = {p->hp_Name, p->hp_Name};
    w.host->AttachProjectTabs(w.app, p->hp_Tab);
  }
  p->hp_Flags |= PRJF_MAKESTALE;
}

void SaveDirectory(SettingsWindow& w) {
  HostProject* p = w.project;
  std::string dir = w.directory->Text();
  // A change of letter case alone is not a new directory, as Amiga file systems normally ignore
  // case in names.
  if (!DiffersIgnoringCase(dir, p->hp_Directory)) return;
  if (!PathExists(dir)) {
    // CreateDir answers with a lock on the new drawer, which must be released or the drawer stays
    // in use. The second PathExists below catches a creation that failed.
    if (DosLock* made = IDOS->CreateDir(dir)) IDOS->UnLock(made);
  }
  if (!PathExists(dir)) return;  // the old directory stays, without a message
  p->hp_Directory = Cut(dir, kMaxPath);
  w.host->SetProjectDirectory(w.app, p, p->hp_Directory.c_str());
}

void SaveMakefileName(SettingsWindow& w) {
  HostProject* p = w.project;
  std::string name = w.makefile->Text();
  if (!DiffersIgnoringCase(name, p->hp_MakefileName)) return;
  int32_t displayed = 0;
  if (HostFile* script = p->hp_ScriptFile) {
    displayed = script->hf_Displayed;
    p->hp_OpenScript = 1;
    // The neighbour is asked for while the script document still exists, since the search starts
    // from it; only then is the document freed.
    p->hp_CurrentFile = w.host->NeighbourDocument(w.app, p, script);
    w.host->FreeDocument(w.app, script);
    p->hp_ScriptFile = nullptr;
  }
  p->hp_MakefileName = name;
  // Built from hp_Directory, so SaveDirectory has to run earlier. With "Work:Demo" and
  // "makefile.new" the path becomes "Work:Demo/makefile.new".
  std::string path = p->hp_Directory;
  IDOS->AddPart(path, name, kMaxPath + 1);
  if (p->hp_OpenScript && w.host->FileExists(path.c_str())) {
    // Passes on the displayed state of the script that was just freed, or 0 when none was open. A
    // file that does not exist leaves hp_ScriptFile null.
    p->hp_ScriptFile = w.host->OpenBuildScript(w.app, p, displayed, 0);
  }
}

void SaveCompiler(SettingsWindow& w) {
  HostProject* p = w.project;
  std::string compiler = w.compiler->Text();
  if (compiler == p->hp_Compiler) return;
  int32_t type = w.compilerType->Number();
  // Works on the edited copies, not on hp_Targets, so it must run before SaveTargets moves them
  // away. With GCC the linker follows the compiler, with VBCC it becomes kVbccLinker, and with
  // other types it stays as it was.
  for (ListNode& node : w.targets) {
    auto* target = reinterpret_cast<BuildTarget*>(node.ln_UserData);
    if (!target) continue;
    if (type == CT_GCC && !w.host->SamePath(target->bt_Linker.c_str(), compiler.c_str())) {
      target->bt_Linker = compiler;
    } else if (type == CT_VBCC) {
      target->bt_Linker = kVbccLinker;
    }
  }
  p->hp_Compiler = compiler;
  p->hp_Flags |= PRJF_MAKESTALE;
}

void SaveTargets(SettingsWindow& w) {
  HostProject* p = w.project;
  // The old targets are freed first and the copies then change owner. Clearing ln_UserData and the
  // rows keeps FreeTargetCopies from freeing targets the project now holds.
  for (BuildTarget* target : p->hp_Targets) FreeTarget(w.self, target);
  p->hp_Targets.clear();
  for (ListNode& node : w.targets) {
    p->hp_Targets.push_back(reinterpret_cast<BuildTarget*>(node.ln_UserData));
    node.ln_UserData = 0;
  }
  w.targets.clear();
  // Asked after the swap so that the answer is about the new targets. A zero answer leaves the
  // command and the button state as they were.
  if (w.host->CheckBuildReady(w.app, p, 0, 0)) {
    w.host->SetCommandEnabled(w.app, kBuildCommand, 1);
    w.app->ha_MainGadgets.mg_BuildEnabled = 1;
  }
}

// Every other open project of this plug-in takes up the new defaults.
void TellOtherProjects(SettingsWindow& w) {
  for (ListNode& tab : w.app->ha_ProjectTabs.pt_Tabs) {
    auto* other = reinterpret_cast<HostProject*>(tab.ln_UserData);
    if (!other || other == w.project || !other->hp_Plugin) continue;
    PluginInterface* plugin = other->hp_Plugin;
    // Starts at 0, so a plug-in that leaves this tag unanswered is not told to reload.
    uintptr_t answer = 0;
    TagItem tags[] = {{PLA_Tag45, reinterpret_cast<uintptr_t>(&answer)}, {TAG_DONE, 0}};
    if (plugin->GetPluginAttrs(plugin, w.app, other->hp_PluginData, tags) && answer == 1) {
      plugin->ReloadPluginDefaults(plugin, w.app, other, other->hp_PluginData);
    }
  }
}

}  // namespace

// Reached from Confirm and from the "save" answer in CloseAsked. Blocks under full use gadgets
// that the reduced window may lack, so a new step for a full-window field belongs inside such a
// block.
void SaveSettings(SettingsWindow& w) {
  HostProject* p = w.project;
  PluginData* d = w.settings;
  const bool full = w.Full();
  w.result = 1;
  if (full) {
    SaveName(w);                                           // 1
    SaveDirectory(w);                                      // 2
    p->hp_HeaderDir = Cut(w.headerDir->Text(), kMaxPath);  // 3
    p->hp_Debugger = w.debugger->Text();                   // 4
  }
  d->pd_BookmarkId = w.bookmark->Text();  // 5
  if (full) {
    p->hp_LogFile = Cut(w.logFile->Text(), kMaxPath);      // 6
    p->hp_VcsPlugin = Cut(w.vcsPlugin->Text(), kMaxPath);  // 7
  }
  d->pd_StartFold = w.startFold->Text();  // 8
  d->pd_EndFold = w.endFold->Text();
  // The editor keeps its own copies of the fold marks, which are refreshed only while ep_Shown is
  // set.
  if (w.app->ha_Editor.ep_Shown) {
    w.app->ha_Editor.ep_StartFold = d->pd_StartFold;
    w.app->ha_Editor.ep_EndFold = d->pd_EndFold;
  }
  if (full) {
    SetFlag(p, PRJF_REPOSITORY, w.Ticked(w.repository));  // 9
    SetFlag(p, PRJF_LOG, w.Ticked(w.createLog));          // 10
    w.app->ha_OutputWindow.op_LogChecked = w.Ticked(w.createLog) ? 1 : 0;
    bool automake = w.Ticked(w.createMakefile);  // 11
    // Compared with the old flag before SetFlag overwrites it. The stale mark is only added here,
    // never taken away, so marks from earlier steps remain.
    if (automake != ((p->hp_Flags & PRJF_AUTOMAKE) != 0)) p->hp_Flags |= PRJF_MAKESTALE;
    SetFlag(p, PRJF_AUTOMAKE, automake);
    if (DiffersIgnoringCase(w.builder->Text(), p->hp_Builder)) {  // 12
      // Comes after step 11, so a changed builder leaves PRJF_AUTOMAKE set whatever the tick box
      // said.
      p->hp_Flags |= PRJF_AUTOMAKE;
      p->hp_Builder = w.builder->Text();
      w.self->WriteMakefile(w.self, w.app, p);
    }
    SaveMakefileName(w);                                   // 13
    SetFlag(p, PRJF_DEBUGSYMS, w.Ticked(w.debugSymbols));  // 14
    p->hp_DebugFormat = w.debugFormat->Number();           // 15
    p->hp_RebootMode = w.reboot->Number();                 // 16
  }
  SetFlag(p, PRJF_HELPASYOUTYPE, w.Ticked(w.helpAsYouType));  // 17
  SetFlag(p, PRJF_CASESENSITIVE, w.Ticked(w.caseSensitive));
  SetFlag(p, PRJF_PROTOTYPES, w.Ticked(w.prototypes));
  SetFlag(p, PRJF_INTERFACE, w.Ticked(w.libInterface));
  p->hp_Flags &= ~PRJF_HELPUPDATED;  // 18
  if (full) {
    p->hp_StackSize = static_cast<uint32_t>(w.stackSize->Number());  // 19
    // Compare first, store second: with a stored depth of 2 and 3 in the gadget, the project gets
    // 3 and a stale mark, while an equal value leaves the Makefile alone.
    if (w.dependDepth->Number() != p->hp_DependDepth) {              // 20
      p->hp_DependDepth = w.dependDepth->Number();
      p->hp_Flags |= PRJF_MAKESTALE;
    }
    bool show = w.Ticked(w.showCommands);  // 21
    if (show != ((d->pd_Flags & PDF_SHOWCOMMANDS) != 0)) p->hp_Flags |= PRJF_MAKESTALE;
    d->pd_Flags = show ? d->pd_Flags | PDF_SHOWCOMMANDS : d->pd_Flags & ~PDF_SHOWCOMMANDS;
    d->pd_CompilerType = w.compilerType->Number();       // 22
    SaveCompiler(w);                                     // 23
    if (w.switches->Text() != p->hp_CompilerSwitches) {  // 24
      p->hp_CompilerSwitches = w.switches->Text();
      p->hp_Flags |= PRJF_MAKESTALE;
    }
    // Last of the project steps, because SaveCompiler still edits the linkers in w.targets and
    // this call empties that list.
    SaveTargets(w);  // 25
  }
  // Written before TellOtherProjects, so that the projects reloading their defaults find the new
  // values.
  WritePluginDefaults(w.base, w.app, d, PluginDefaultsPath(w.app));  // 26
  TellOtherProjects(w);                                              // 27
}

}  // namespace vendral
