// The three Makefile content windows: each works on a copy of the project's
// list, which "O_K" puts in place of the old one.
#include "settings/MakefileEditors.h"

#include "frame/globals.h"
#include "main/PluginData/PluginData.h"
#include "settings/ContentListWindow.h"
#include "settings/MakefileEditorTexts.h"

namespace vendral {

namespace {

// Valid only for rows made by RuleRow: a variables row keeps its enabled value, 0 or 1, in the
// same field.
CustomRule* RuleOf(const ListNode& row) {
  return reinterpret_cast<CustomRule*>(row.ln_UserData);
}

// The row holds the pointer as a number and the name as text of its own. Copying the row would
// therefore leave two rows on one rule, and a renamed rule needs its column filled again.
ListNode RuleRow(CustomRule* rule) {
  ListNode row;
  row.ln_Columns = {rule->cr_Name};
  row.ln_UserData = reinterpret_cast<uintptr_t>(rule);
  return row;
}

// The path a file requester answered; empty when cancelled.
std::string AskFile(ContentListWindow& w, const std::string& start) {
  std::string drawer, file;
  if (!start.empty()) w.host->SplitPath(w.app, start.c_str(), drawer, kTextBufferSize, file, 256);
  FileRequestResult* chosen = w.host->FileRequest(
      w.app->ha_ScreenName.c_str(), w.Text(msg::kSelectInclude), 0, nullptr,
      drawer.empty() ? nullptr : drawer.c_str(), file.empty() ? nullptr : file.c_str(), 0);
  if (!chosen) return "";
  // Joined before the answer is released, since the path is made from its strings; "Work:mk" and
  // "extra.mk" give "Work:mk/extra.mk".
  std::string path = JoinedPath(chosen->fr_Drawer, chosen->fr_File);
  w.host->FreeFileRequest(chosen);
  return path;
}

// Describes the rules window to RunContentList: fixed texts plus the callbacks for a row. Those
// that need the plugin capture self as a pointer, which has to stay valid while the window runs.
ContentListKind RulesKind(PluginInterface* self) {
  ContentListKind kind;
  kind.title = msg::kRulesTitle;
  kind.frame = msg::kRulesFrame;
  kind.listHint = nullptr;
  kind.newHint = msg::kRulesNewHint;
  kind.editHint = msg::kRulesEditHint;
  kind.deleteHint = msg::kRulesDeleteHint;
  kind.upHint = msg::kRulesUpHint;
  kind.downHint = msg::kRulesDownHint;
  kind.discard = msg::kRulesDiscard;
  kind.id = "Vendral_Custom_Rules";
  kind.anchor = "projectinfo.html#makefile_rules";
  kind.run = true;
  kind.newRow = [self](ContentListWindow& w) {
    CustomRule* rule = NewCustomRule(w.app);
    if (!rule) return false;
    w.Busy(true);
    bool changed = EditCustomRule(self, w.app, rule) != 0;
    w.Busy(false);
    // An untouched rule is in no row yet, so it is freed here, first what it holds and then the
    // record itself.
    if (!changed) {
      FreeCustomRuleContents(w.app, rule);
      delete rule;
      return false;
    }
    w.rows.push_back(RuleRow(rule));
    return true;
  };
  kind.editRow = [self](ContentListWindow& w, ListNode& row) {
    CustomRule* rule = RuleOf(row);
    w.Busy(true);
    bool changed = EditCustomRule(self, w.app, rule) != 0;
    w.Busy(false);
    // Refilled even without a reported change, so that the column cannot fall behind cr_Name.
    row.ln_Columns = {rule->cr_Name};
    return changed;
  };
  kind.freeRow = [](ListNode& row) {
    CustomRule* rule = RuleOf(row);
    FreeCustomRuleContents(nullptr, rule);
    delete rule;
    // With the number cleared, RuleOf gives null for this row instead of a pointer to the deleted
    // rule.
    row.ln_UserData = 0;
  };
  // The working copy runs as it stands, accepted or not.
  kind.runRow = [self](ContentListWindow& w, ListNode& row) {
    RunCustomRule(self, w.app, RuleOf(row));
  };
  return kind;
}

ContentListKind IncludesKind() {
  ContentListKind kind;
  kind.title = msg::kIncludesTitle;
  kind.frame = msg::kIncludesFrame;
  kind.listHint = &msg::kIncludesListHint;
  kind.newHint = msg::kIncludesNewHint;
  kind.editHint = msg::kIncludesEditHint;
  kind.deleteHint = msg::kIncludesDeleteHint;
  kind.upHint = msg::kIncludesUpHint;
  kind.downHint = msg::kIncludesDownHint;
  kind.discard = msg::kIncludesDiscard;
  kind.id = "Vendral_Custom_Includes";
  kind.anchor = "projectinfo.html#makefile_includes";
  kind.newRow = [](ContentListWindow& w) {
    std::string path = AskFile(w, "");
    if (path.empty()) return false;
    ListNode row;
    row.ln_Columns = {path};
    w.rows.push_back(std::move(row));
    return true;
  };
  kind.editRow = [](ContentListWindow& w, ListNode& row) {
    std::string path = AskFile(w, row.Text());
    // Cancelling and choosing the same file again both count as no change and leave the row alone.
    if (path.empty() || path == row.Text()) return false;
    row.ln_Columns = {path};
    return true;
  };
  return kind;
}

ContentListKind VariablesKind() {
  ContentListKind kind;
  kind.title = msg::kVariablesTitle;
  kind.frame = msg::kVariablesFrame;
  kind.listHint = &msg::kVariablesListHint;
  kind.newHint = msg::kVariablesNewHint;
  kind.editHint = msg::kVariablesEditHint;
  kind.deleteHint = msg::kVariablesDeleteHint;
  kind.upHint = msg::kVariablesUpHint;
  kind.downHint = msg::kVariablesDownHint;
  kind.discard = msg::kVariablesDiscard;
  kind.id = "Vendral_Custom_Variables";
  kind.anchor = "projectinfo.html#makefile_variables";
  kind.columns = 2;
  kind.helpKey = true;
  kind.newRow = [](ContentListWindow& w) {
    ListNode row;
    row.ln_Columns = {w.Text(msg::kNewVariableName), ""};
    // 1 makes the new variable enabled. The row stays local until the editor reports a change, so
    // without one it simply goes out of scope.
    row.ln_UserData = 1;
    if (!EditCustomVariable(w.base, w.app, &row, true)) return false;
    w.rows.push_back(std::move(row));
    return true;
  };
  kind.editRow = [](ContentListWindow& w, ListNode& row) {
    return EditCustomVariable(w.base, w.app, &row, false) != 0;
  };
  return kind;
}

// Plain rows (includes, variables): copied, and put back on acceptance.
uint32_t EditRows(PluginInterface* self, HostApp* app, NodeList& list,
                  const ContentListKind& kind) {
  // A plain copy is enough here because these rows hold text and a number, not a pointer as rule
  // rows do.
  NodeList rows = list;
  bool changed = false;
  if (!RunContentList(BaseOf(self), app, kind, rows, changed)) return 0;
  // Reached on acceptance alone. The lists are swapped even if nothing changed, and the old rows
  // then go with the local list.
  list.swap(rows);
  return changed ? 1 : 0;
}

}  // namespace

uint32_t EditCustomIncludes(PluginInterface* self, HostApp* app, HostProject* project) {
  if (!self || !app || !project || !project->hp_PluginData) return 0;
  return EditRows(self, app, project->hp_PluginData->pd_CustomIncludes, IncludesKind());
}

uint32_t EditCustomVariables(PluginInterface* self, HostApp* app, HostProject* project) {
  if (!self || !app || !project || !project->hp_PluginData) return 0;
  return EditRows(self, app, project->hp_PluginData->pd_CustomVariables, VariablesKind());
}

// Works on copied rules, since rule rows hold pointers and the project's rules must stay untouched
// until acceptance. If the window is not accepted, pd_CustomRules keeps its own pointers.
uint32_t EditCustomRules(PluginInterface* self, HostApp* app, HostProject* project) {
  if (!self || !app || !project || !project->hp_PluginData) return 0;
  std::list<CustomRule*>& rules = project->hp_PluginData->pd_CustomRules;
  NodeList rows;
  for (const CustomRule* rule : rules) {
    // A rule that cannot be copied is left out of the window, as a failed
    // allocation drops a row.
    if (CustomRule* copy = CopyCustomRule(rule)) rows.push_back(RuleRow(copy));
  }
  bool changed = false;
  if (!RunContentList(BaseOf(self), app, RulesKind(self), rows, changed)) return 0;
  // The old rules are freed and the list emptied before the copies move in; the rows then hand
  // over their pointers and must not free them. This happens on acceptance even with changed
  // false, so a CustomRule pointer kept from before is dead although the result is 0.
  FreeCustomRuleList(&rules);
  for (ListNode& row : rows) rules.push_back(RuleOf(row));
  return changed ? 1 : 0;
}

}  // namespace vendral
