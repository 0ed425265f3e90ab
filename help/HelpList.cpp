/*
 * Builds the help list one category at a time as a flat run of nodes whose generation gives the
 * depth: 1 for a heading, 2 for an entry, 3 and more for members. AddEntry places an entry at
 * once, while scored ones wait in held_ until Close sorts them and passes them to AddEntry. A
 * category takes over the items it is given and frees those it cannot place. Categories append at
 * the end of the shared list, so one has to be closed before the next adds its heading.
 */
#include "help/HelpList.h"

#include <algorithm>
#include <new>

#include "help/HelpWord.h"

namespace vendral {

void KeepArgumentInView(HelpContext& context, const std::string& text, const TextLabel& label) {
  if (!label.argLength) return;
  int32_t width =
      context.host->TextWidth(context.app, text.c_str(), static_cast<int32_t>(label.marked));
  int32_t scroll = LabelScroll(width, label.argLength);
  // The scroll value is shared by the whole list, so a label only ever raises it and the largest
  // demand stands.
  if (scroll > *context.scroll) *context.scroll = scroll;
}

HelpItem* NewHelpItem(int32_t kind, const std::string& name, const std::string& file, int32_t line,
                      const void* entry) {
  try {
    auto* item = new HelpItem;
    item->hi_Kind = kind;
    item->hi_Name = name;
    item->hi_File = file;
    item->hi_Line = line;
    item->hi_Entry = entry;
    return item;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void DeleteHelpItem(HostServices* host, HostApp* app, HelpItem* item) {
  if (!item) return;
  // The host made the label image, so it is given back through the host before the item that holds
  // its pointer goes.
  if (item->hi_Label && host) host->DisposeLabelImage(app, item->hi_Label);
  delete item;
}

std::vector<size_t> ScoreOrder(const std::vector<int32_t>& scores) {
  std::vector<size_t> order(scores.size());
  // Starting from the reversed order lets the stable sort keep later entries ahead among equal
  // scores: scores 2, 1, 2 start as indexes 2, 1, 0 and end as 1, 2, 0.
  for (size_t i = 0; i < order.size(); ++i) order[i] = order.size() - 1 - i;
  std::stable_sort(order.begin(), order.end(),
                   [&scores](size_t a, size_t b) { return scores[a] < scores[b]; });
  return order;
}

HelpCategory::HelpCategory(HelpContext& context, CatString heading)
    : context_(context), heading_(heading) {}

// Frees scored items that were never placed because Close was not called; items already in the
// list are left alone.
HelpCategory::~HelpCategory() {
  for (Held& held : held_) DeleteHelpItem(context_.host, context_.app, held.item);
}

bool HelpCategory::EnsureHeading() {
  if (hasHeading_) return true;
  try {
    ListNode node;
    node.ln_Columns.push_back(GetString(context_.base, heading_));
    node.ln_Generation = 1;
    node.ln_Flags = LNF_HASCHILDREN | LNF_SHOWCHILDREN;
    node.ln_Pen = context_.app->ha_ErrorPen;
    headingNode_ = context_.list->insert(context_.list->end(), std::move(node));
  } catch (const std::bad_alloc&) {
    return false;
  }
  // Set only after the insertion worked, so that after a failure the next entry tries the heading
  // again.
  hasHeading_ = true;
  ++*context_.count;
  return true;
}

// Takes over the item: when memory runs out it is deleted here and the caller must not touch it
// again. The node keeps the item's pointer as a number in ln_UserData. headingNode_ and lastEntry_
// are kept across later calls, so inserting into the list must not invalidate iterators.
ListNode* HelpCategory::Insert(NodeList::iterator before, HelpItem* item, const std::string& text,
                               std::vector<LabelPart> label, int32_t generation, uint32_t flags) {
  try {
    ListNode node;
    node.ln_Columns.push_back(text);
    node.ln_Generation = generation;
    node.ln_Flags = flags;
    node.ln_UserData = reinterpret_cast<uintptr_t>(item);
    auto at = context_.list->insert(before, std::move(node));
    if (!label.empty()) item->hi_Label = context_.host->NewLabelImage(context_.app, label);
    if (item->hi_Text.empty()) item->hi_Text = text;
    ++*context_.count;
    if (generation == 2) lastEntry_ = at;
    return &*at;
  } catch (const std::bad_alloc&) {
    DeleteHelpItem(context_.host, context_.app, item);
    return nullptr;
  }
}

ListNode* HelpCategory::AddEntry(HelpItem* item, const std::string& text,
                                 std::vector<LabelPart> label, bool atTop) {
  if (!item) return nullptr;
  if (!EnsureHeading()) {
    DeleteHelpItem(context_.host, context_.app, item);
    return nullptr;
  }
  // An entry put at the top also becomes lastEntry_, so its members follow it there and not at the
  // end of the list.
  auto before = atTop ? std::next(headingNode_) : context_.list->end();
  ListNode* node = Insert(before, item, text, std::move(label), 2, LNF_HASCHILDREN);
  if (node) ++entries_;
  return node;
}

// No heading appears yet and empty() stays true until Close. The score is read from the item at
// that time, so hi_Score must be set by then.
void HelpCategory::AddScored(HelpItem* item, const std::string& text,
                             std::vector<LabelPart> label) {
  if (!item) return;
  try {
    held_.push_back({item, text, std::move(label)});
  } catch (const std::bad_alloc&) {
    DeleteHelpItem(context_.host, context_.app, item);
  }
}

void HelpCategory::Close() {
  if (held_.empty()) return;
  std::vector<int32_t> scores;
  scores.reserve(held_.size());
  for (const Held& held : held_) scores.push_back(held.item->hi_Score);
  std::vector<Held> held = std::move(held_);
  held_.clear();
  std::vector<size_t> order = ScoreOrder(scores);
  size_t next = 0;
  for (; next < order.size(); ++next) {
    Held& entry = held[order[next]];
    HelpItem* item = entry.item;
    // AddEntry takes over the item, so the held record gives up its pointer first.
    entry.item = nullptr;
    AddEntry(item, entry.text, std::move(entry.label));
  }
}

void HelpCategory::AddMemberLine(ListNode* entry, const std::string& text, bool shown) {
  // lastEntry_ refers to nothing until an entry exists, so the count is tested before it is
  // dereferenced. Members of an earlier entry are refused.
  if (!entry || entries_ == 0 || &*lastEntry_ != entry) return;
  auto* parent = reinterpret_cast<HelpItem*>(entry->ln_UserData);
  HelpItem* item =
      NewHelpItem(HIK_MEMBER, text, parent->hi_File, parent->hi_Line, parent->hi_Entry);
  if (!item) return;
  item->hi_Text = text;
  if (shown) entry->ln_Flags |= LNF_SHOWCHILDREN;
  Insert(AfterMembers(), item, text, {}, 3, LNF_READONLY | (shown ? 0 : LNF_HIDDEN));
}

// Each node goes in directly before the same position, so fields keep their order and nested ones
// follow their parent. Fields a, u with b and c inside, and d give a, u, b, c, d with generations
// 3, 3, 4, 4, 3. A field that cannot be inserted takes its nested ones with it.
void HelpCategory::AddFields(NodeList::iterator before, const FieldList& fields, int32_t generation,
                             bool shown) {
  for (const Field* field : fields) {
    std::string text = field->fd_Def;
    if (field->fd_Kind == FDK_UNION) text = "union " + field->fd_Def;
    if (field->fd_Kind == FDK_STRUCTURE) text = "struct " + field->fd_Def + " ";
    HelpItem* item = NewHelpItem(HIK_MEMBER, text, "", 0, field);
    if (!item) continue;
    item->hi_Text = text;
    uint32_t flags = LNF_READONLY | (shown ? 0 : LNF_HIDDEN);
    if (!field->fd_Fields.empty()) flags |= LNF_HASCHILDREN | LNF_SHOWCHILDREN;
    if (!Insert(before, item, text, {}, generation, flags)) continue;
    AddFields(before, field->fd_Fields, generation + 1, shown);
  }
}

void HelpCategory::AddMembers(ListNode* entry, const FieldList& fields, bool shown) {
  if (!entry || entries_ == 0 || &*lastEntry_ != entry) return;
  if (shown && !fields.empty()) entry->ln_Flags |= LNF_SHOWCHILDREN;
  AddFields(AfterMembers(), fields, 3, shown);
}

// Stops at the next entry, the next heading or the list's end, so repeated member lines line up
// behind the earlier ones.
NodeList::iterator HelpCategory::AfterMembers() const {
  auto at = std::next(lastEntry_);
  while (at != context_.list->end() && at->ln_Generation > 2) ++at;
  return at;
}

}  // namespace vendral
