// The system categories: the current dictionary, one bucket of it.
#include <cstdio>

#include "help/HelpCategories.h"
#include "help/HelpLabels.h"
#include "help/HelpTexts.h"
#include "help/HelpWord.h"
#include "main/dictionary/HeaderParser.h"
#include "main/dictionary/LexNode.h"

namespace vendral {

namespace {

// Leaves room for the closing zero in a 128-byte buffer; a longer button text is cut at 127
// characters.
constexpr size_t kButtonTextMax = 127;

// Gives null for an empty word, which ForEachMatch takes as no matches, so the categories need no
// check of their own.
const LexBucket* WordBucket(const HelpContext& context) {
  if (context.word.empty()) return nullptr;
  return BucketOf(context.host, context.base->lb_Dictionary, context.word);
}

std::string Located(const std::string& name, const std::string& file, int32_t line) {
  return name + " [" + IncludeName(file) + ":" + std::to_string(line) + "]";
}

// Calls visit for every entry of the word's bucket of that kind that matches.
template <typename Visit>
void ForEachMatch(const HelpContext& context, uint32_t type, bool whole, Visit visit) {
  const LexBucket* bucket = WordBucket(context);
  if (!bucket) return;
  for (LexNode* entry : *bucket) {
    // A bucket can hold entries of several kinds, and names that merely share it with the word, so
    // both the kind and the name are tested.
    if (entry->lx_Type == type &&
        MatchName(context.word, entry->lx_Target, whole, context.caseSensitive)) {
      visit(entry);
    }
  }
}

// Needs the whole name under the user's case rule: with case ignored, node expands Node, while Nod
// lists it unexpanded.
bool Expanded(const HelpContext& context, const LexNode* entry) {
  return SameName(entry->lx_Target, context.word, context.caseSensitive);
}

// For Open with the result BPTR and the interface IDOS this gives "BPTR IDOS->Open( ... )" with
// both options on, "BPTR Open( ... )" without interfaces, and plain "Open" without prototypes or
// when the entry has no extended text.
std::string FunctionText(const HelpContext& context, const LexNode* entry) {
  if (!context.prototypes || entry->lx_Extended.empty()) return entry->lx_Target;
  if (context.interfaces && !entry->lx_Interface.empty()) {
    return entry->lx_Result + " " + entry->lx_Interface + "->" + entry->lx_Extended;
  }
  return entry->lx_Result + " " + entry->lx_Extended;
}

}  // namespace

// The result tells BuildCategories whether anything was listed; if so, it adds no other category.
// Names match by prefix even for a call, unlike in the categories below.
bool AddLibraryInterfaces(HelpContext& context) {
  HelpCategory category(context, msg::kLibraryInterfaces);
  ForEachMatch(context, LXT_INTERFACE, false, [&](LexNode* entry) {
    std::string text = "struct " + entry->lx_Result + " *" + entry->lx_Target + " (" +
                       IncludeName(entry->lx_File) + ":" + std::to_string(entry->lx_Line) + ")";
    HelpItem* item =
        NewHelpItem(HIK_INTERFACE, entry->lx_Target, entry->lx_File, entry->lx_Line, entry);
    // Compares with case whatever the user's option is, so this can be false for an entry that
    // Expanded accepts.
    bool exact = entry->lx_Target == context.word;
    ListNode* node =
        category.AddEntry(item, text, SplitTextLabel(text, entry->lx_Target, 0).parts, exact);
    category.AddMembers(node, entry->lx_Fields, Expanded(context, entry));
  });
  category.Close();
  return !category.empty();
}

void AddSystemStructures(HelpContext& context) {
  HelpCategory category(context, msg::kSystemStructures);
  // With a "(" at the word the name is complete, so context.call asks for a whole match instead of
  // a prefix.
  ForEachMatch(context, LXT_STRUCTURE, context.call, [&](LexNode* entry) {
    HelpItem* item =
        NewHelpItem(HIK_SYSSTRUCTURE, entry->lx_Target, entry->lx_File, entry->lx_Line, entry);
    ListNode* node = category.AddEntry(
        item, Located(entry->lx_Target, entry->lx_File, entry->lx_Line),
        LocationLabel(entry->lx_Target, IncludeName(entry->lx_File), entry->lx_Line));
    category.AddMembers(node, entry->lx_Fields, Expanded(context, entry));
  });
  category.Close();
}

void AddSystemFunctions(HelpContext& context) {
  HelpCategory category(context, msg::kSystemFunctions);
  // Functions are narrowed to one interface only when the object word was found to be an
  // interface; after s. with an unknown s, functions of every interface stay in.
  bool ofInterface = context.memberInterface && !context.objectWord.empty();
  ForEachMatch(context, LXT_FUNCTION, context.call, [&](LexNode* entry) {
    if (ofInterface && !SameName(entry->lx_Interface, context.objectWord, context.caseSensitive)) {
      return;
    }
    std::string text = FunctionText(context, entry);
    HelpItem* item =
        NewHelpItem(HIK_SYSFUNCTION, entry->lx_Target, entry->lx_File, entry->lx_Line, entry);
    // The text and score are written straight into the item, so a failed allocation has to be
    // passed over here.
    if (!item) return;
    item->hi_Text = text;
    // The score has to be set before AddScored, which places the entry by it.
    item->hi_Score = context.host->MatchScore(context.word.c_str(), entry->lx_Target.c_str());
    TextLabel label = SplitTextLabel(text, entry->lx_Target, context.argument);
    KeepArgumentInView(context, text, label);
    category.AddScored(item, text, std::move(label.parts));
    // The help button needs the exact name, case included, and a description to show. The target
    // points at the dictionary's own entry, not a copy, so it must not outlive the dictionary. If
    // several entries qualify, the last one visited wins.
    if (entry->lx_Target == context.word && !entry->lx_Description.empty()) {
      context.app->ha_Editor.ha_HelpTarget = entry;
      char button[kButtonTextMax + 1];
      std::snprintf(button, sizeof button, GetString(context.base, msg::kViewHelpFor),
                    context.word.c_str());
      context.buttonText = button;
    }
  });
  category.Close();
}

void AddSystemDefines(HelpContext& context) {
  HelpCategory category(context, msg::kSystemDefines);
  ForEachMatch(context, LXT_DEFINE, context.call, [&](LexNode* entry) {
    HelpItem* item =
        NewHelpItem(HIK_SYSDEFINE, entry->lx_Target, entry->lx_File, entry->lx_Line, entry);
    ListNode* node = category.AddEntry(
        item, Located(entry->lx_Target, entry->lx_File, entry->lx_Line + 1),
        LocationLabel(entry->lx_Target, IncludeName(entry->lx_File), entry->lx_Line));
    // The define's value goes below it as a member line, which needs both a node to hang from and
    // a value.
    if (node && !entry->lx_Result.empty()) {
      category.AddMemberLine(node, entry->lx_Result, Expanded(context, entry));
    }
  });
  category.Close();
}

void AddSystemEnumerations(HelpContext& context) {
  HelpCategory category(context, msg::kSystemEnumeration);
  ForEachMatch(context, LXT_ENUMVALUE, context.call, [&](LexNode* entry) {
    std::string text = Located(entry->lx_Target, entry->lx_File, entry->lx_Line);
    if (!entry->lx_Interface.empty()) text = "enum " + entry->lx_Interface + " " + text;
    HelpItem* item =
        NewHelpItem(HIK_SYSENUMVALUE, entry->lx_Target, entry->lx_File, entry->lx_Line, entry);
    ListNode* node = category.AddEntry(item, text, SplitTextLabel(text, entry->lx_Target, 0).parts);
    if (node && !entry->lx_Result.empty()) {
      category.AddMemberLine(node, entry->lx_Result, Expanded(context, entry));
    }
  });
  category.Close();
}

}  // namespace vendral
