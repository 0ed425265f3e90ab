// Filling the help list: one update's state, its categories with their
// headings, entries and member lines, and the order of scored entries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/catalog.h"
#include "frame/library.h"
#include "help/HelpLabels.h"
#include "help/HelpWord.h"
#include "host/help_list.h"
#include "main/GetFunctions/Function.h"

namespace vendral {

// What one call of UpdateHelpList works with.
struct HelpContext {
  LibraryBase* base = nullptr;
  HostServices* host = nullptr;
  HostApp* app = nullptr;
  HostProject* project = nullptr;
  NodeList* list = nullptr;
  std::string word;        // the typed word
  std::string objectWord;  // the word before "->" or ".", or none
  const LexNode* memberInterface = nullptr;
  bool call = false;  // whole-name matches outside the interfaces
  bool caseSensitive = false;
  bool prototypes = false;  // PRJF_PROTOTYPES
  bool interfaces = false;  // PRJF_INTERFACE
  int32_t argument = 0;     // the argument help's marked argument, from 1
  int32_t* count = nullptr;
  int32_t* scroll = nullptr;
  // The project's documents the user categories read, in tree order, and the
  // document being edited (none when it is left out of the structure search).
  std::vector<HostFile*> documents;
  HostFile* current = nullptr;
  bool currentAmongDocuments = false;
  std::string buttonText;  // the help button's, once made

  bool Matches(const std::string& name) const { return MatchName(word, name, call, caseSensitive); }
};

// Raises the list's scroll value so that the argument marked in a label made
// from text stays in view.
void KeepArgumentInView(HelpContext& context, const std::string& text, const TextLabel& label);

// One category of the list: its heading is added with its first entry.
// Scored entries are held back and placed in order when it is closed.
class HelpCategory {
 public:
  HelpCategory(HelpContext& context, CatString heading);
  ~HelpCategory();
  HelpCategory(const HelpCategory&) = delete;
  HelpCategory& operator=(const HelpCategory&) = delete;

  // An entry with its label; none when memory is short (the entry is then
  // skipped). atTop puts it directly below the heading.
  ListNode* AddEntry(HelpItem* item, const std::string& text, std::vector<LabelPart> label,
                     bool atTop = false);
  // An entry placed by its score (InsertByScore) when the category closes.
  void AddScored(HelpItem* item, const std::string& text, std::vector<LabelPart> label);
  // Member lines below entry, the one last added (nested members one
  // generation deeper); shown says whether the entry shows them.
  void AddMembers(ListNode* entry, const FieldList& fields, bool shown);
  void AddMemberLine(ListNode* entry, const std::string& text, bool shown);
  bool empty() const { return entries_ == 0; }
  void Close();

 private:
  struct Held {
    HelpItem* item;
    std::string text;
    std::vector<LabelPart> label;
  };
  bool EnsureHeading();
  ListNode* Insert(NodeList::iterator before, HelpItem* item, const std::string& text,
                   std::vector<LabelPart> label, int32_t generation, uint32_t flags);
  void AddFields(NodeList::iterator before, const FieldList& fields, int32_t generation,
                 bool shown);
  NodeList::iterator AfterMembers() const;

  HelpContext& context_;
  CatString heading_;
  NodeList::iterator headingNode_;
  NodeList::iterator lastEntry_;
  bool hasHeading_ = false;
  int32_t entries_ = 0;
  std::vector<Held> held_;
};

// A new item; none when memory is short.
HelpItem* NewHelpItem(int32_t kind, const std::string& name, const std::string& file, int32_t line,
                      const void* entry);
void DeleteHelpItem(HostServices* host, HostApp* app, HelpItem* item);

// The order InsertByScore gives entries with these scores, added in this
// order: by score, and among equal scores the later first. Answers the
// indexes of the entries in list order.
std::vector<size_t> ScoreOrder(const std::vector<int32_t>& scores);

}  // namespace vendral
