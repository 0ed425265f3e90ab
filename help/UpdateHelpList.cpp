// Filling the help list (main24) and emptying it (main39).
#include <algorithm>
#include <cstring>

#include "frame/guarded.h"
#include "frame/slot_groups.h"
#include "help/ArgumentCall.h"
#include "help/HelpCategories.h"
#include "help/HelpSlots.h"
#include "help/HelpWord.h"
#include "main/dictionary/FindDefinition.h"

namespace vendral {

namespace {

bool IsSourceDocument(const HostFile* file) {
  return file->hf_Type == HFT_HEADER || file->hf_Type == HFT_SOURCE;
}

// The documents the user categories read: for a plug-in's document the
// other files, else the project's headers and sources; then the document
// being edited unless it is left out of the structure search.
void CollectDocuments(HelpContext& context) {
  HostProject* project = context.project;
  HostFile* current = project->hp_CurrentFile;
  bool pluginDocument = current && current->hf_Owner;
  // For a plug-in's document the nodes before hp_OtherNode are passed over; that node itself then
  // goes through the checks below like the ones after it.
  bool reached = !pluginDocument;
  for (ListNode& node : project->hp_Files) {
    if (!reached) {
      reached = &node == project->hp_OtherNode;
      if (!reached) continue;
    }
    if (node.ln_Generation <= 1) continue;
    auto* file = reinterpret_cast<HostFile*>(node.ln_UserData);
    if (!file) continue;
    if (pluginDocument ? file->hf_Type != HFT_OTHER : !IsSourceDocument(file)) continue;
    context.documents.push_back(file);
  }
  // Leaving here keeps the documents collected so far; only the current one is not set for the
  // search.
  if (!current || (current->hf_Flags & HFF_NOSTRUCTSEARCH)) return;
  context.current = current;
  context.currentAmongDocuments = std::find(context.documents.begin(), context.documents.end(),
                                            current) != context.documents.end();
}

// An interface match ends the list at once. Otherwise a known interface before the "->" or "."
// drops typedefs, structures and unions, which can't follow it, while classes, functions, defines
// and enumerations are still tried.
void BuildCategories(HelpContext& context) {
  if (AddLibraryInterfaces(context)) return;
  bool member = context.memberInterface != nullptr;
  if (!member) AddUserTypedefs(context);
  AddUserClasses(context);
  if (!member) {
    AddUserStructures(context);
    AddUserUnions(context);
  }
  if (context.objectWord.empty() || !member) AddUserFunctions(context);
  if (context.base->lb_Dictionary && !member) AddSystemStructures(context);
  AddSystemFunctions(context);
  // Takes one trailing colon off, so label: is looked up as label from here on. It must stay below
  // the class and function categories, which get the word as typed.
  if (!context.word.empty() && context.word.back() == ':') context.word.pop_back();
  AddUserDefines(context);
  if (context.objectWord.empty()) AddSystemDefines(context);
  AddUserEnumerations(context);
  if (context.objectWord.empty()) AddSystemEnumerations(context);
}

// The function call the cursor stands in, listed with its argument marked.
void AddArgumentHelp(PluginInterface* self, HelpContext& context, const char* text,
                     int32_t cursor) {
  HostApp* app = context.app;
  HostProject* project = context.project;
  HostFile* document = project->hp_CurrentFile;
  // A pending scan is done now, so that the text and records used below match what was typed. The
  // project's plug-in is preferred, and self serves when it has none.
  if (document && app->ha_Editor.ep_ScanPending) {
    document->hf_Displayed = 1;
    if (PluginInterface* plugin = project->hp_Plugin ? project->hp_Plugin : self) {
      plugin->ScanSource(plugin, app, project, document, 0);
    }
    app->ha_Editor.ep_ScanPending = 0;
    app->ha_Editor.ep_ScanState = 3;
  }
  // Text and offset are replaced together, since the caller's offset may not fit the document's
  // own text.
  if (document && !document->hf_Text.empty()) {
    text = document->hf_Text.c_str();
    cursor = context.host->CursorOffset(text, document->hf_CursorLine, document->hf_CursorColumn,
                                        context.host->GetTabSize(project));
  }
  std::string_view view(text);
  if (cursor < 0) cursor = 0;
  if (static_cast<size_t>(cursor) > view.size()) cursor = static_cast<int32_t>(view.size());
  const char* start = self->FindDeclarationStart(self, app, text, text + cursor);
  // A start that is null or outside the range up to the cursor falls back to 0, the beginning of
  // the text.
  size_t from = start && start >= text && start <= text + cursor ? start - text : 0;
  ArgumentCall call = FindArgumentCall(view, from, static_cast<size_t>(cursor));
  if (!call.found) return;
  // The called function takes the place of the typed word, and call makes its name match whole, so
  // Open doesn't also bring in OpenFromLock. The argument is passed on for marking in the label.
  context.word = call.function;
  context.call = true;
  context.argument = call.argument;
  if (context.objectWord.empty() || !context.memberInterface) AddUserFunctions(context);
  AddSystemFunctions(context);
}

}  // namespace

uint32_t UpdateHelpList(PluginInterface* self, HostApp* app, HostProject* project, const char* text,
                        int32_t cursor, uint16_t caseSensitive, int32_t* count, int32_t* scroll) {
  int32_t countStore = 0;
  int32_t scrollStore = 0;
  // Callers may pass null for either; the local stores let the context hold valid pointers
  // throughout.
  if (!count) count = &countStore;
  if (!scroll) scroll = &scrollStore;
  *count = 0;
  *scroll = 0;
  if (!app || !project) return 1;
  project->hp_Flags &= ~PRJF_HELPUPDATED;
  if (!text) text = "";
  std::string_view view(text);
  size_t at = cursor < 0 ? 0 : static_cast<size_t>(cursor);
  if (at > view.size()) at = view.size();
  // This comes before the list is cleared, so the old entries stay although count and scroll are
  // already 0. Callers must check the result before comparing count with the list.
  if (InsideLiteral(view, at)) return 0;

  LibraryBase* base = BaseOf(self);
  ClearHelpList(self, app, &app->ha_HelpList.hl_Nodes);
  app->ha_HelpList.hl_ButtonText.clear();
  // The target belongs to the list just emptied and would otherwise keep naming the previous
  // word's entry.
  app->ha_Editor.ha_HelpTarget = nullptr;

  HelpContext context;
  context.base = base;
  context.host = base->lb_IHost;
  context.app = app;
  context.project = project;
  context.list = &app->ha_HelpList.hl_Nodes;
  context.caseSensitive = caseSensitive != 0;
  context.prototypes = (project->hp_Flags & PRJF_PROTOTYPES) != 0;
  context.interfaces = (project->hp_Flags & PRJF_INTERFACE) != 0;
  context.count = count;
  context.scroll = scroll;

  HelpWord word = FindHelpWord(view, at);
  // Uses memberOf, not objectWord, because after a bare IDOS-> the object word is empty but the
  // interface still has to be known.
  if (!word.memberOf.empty()) context.memberInterface = FindInterfaceGlobal(base, word.memberOf);
  context.word = word.word;
  context.objectWord = word.objectWord;
  context.call = word.call;
  CollectDocuments(context);
  if (!context.word.empty()) BuildCategories(context);

  // Argument help is a fallback for when the word gave no entry, as after Open(name, with a blank,
  // where there is no word at all. It lists prototypes, so it is skipped when they are switched
  // off.
  if (context.list->empty() && context.prototypes) {
    AddArgumentHelp(self, context, text, static_cast<int32_t>(at));
  }
  context.host->ShowHelpList(app,
                             context.buttonText.empty() ? nullptr : context.buttonText.c_str());
  return 1;
}

uint32_t SupportsHelpAsYouType(PluginInterface* /*self*/, HostApp* /*app*/,
                               HostProject* /*project*/) {
  return 1;
}

void ClearHelpList(PluginInterface* self, HostApp* app, NodeList* list) {
  if (!list) return;
  HostServices* host = BaseOf(self)->lb_IHost;
  // The items are freed before the nodes go, as the nodes hold the only link used to reach them;
  // zeroing the link keeps a node from pointing at a freed item meanwhile.
  for (ListNode& node : *list) {
    DeleteHelpItem(host, app, reinterpret_cast<HelpItem*>(node.ln_UserData));
    node.ln_UserData = 0;
  }
  list->clear();
}

// Each method enters the table through Guarded, so one added here should be wrapped the same way.
void FillHelpSlots(PluginInterface* iface) {
  iface->UpdateHelpList = Guarded<&UpdateHelpList>;
  iface->SupportsHelpAsYouType = Guarded<&SupportsHelpAsYouType>;
  iface->ChooseHelpItem = Guarded<&ChooseHelpItem>;
  iface->ClearHelpList = Guarded<&ClearHelpList>;
}

}  // namespace vendral
