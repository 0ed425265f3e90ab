// The user categories: Quick-Link records of the project's documents.
#include <unordered_set>

#include "help/HelpCategories.h"
#include "help/HelpLabels.h"
#include "help/HelpNameIndex.h"
#include "help/HelpTexts.h"
#include "help/HelpWord.h"
#include "main/GetFunctions/FindUserStructure.h"
#include "main/PluginData/PluginData.h"

namespace vendral {

namespace {

// Builds the row text, for example "OPT_MAX [Work:src/main.c:5]".
std::string Located(const std::string& name, const std::string& path, uint32_t line) {
  return name + " [" + path + ":" + std::to_string(line) + "]";
}

// The result refers to a string inside the file record, so it is valid only as long as that
// record.
const std::string& MatchPathOf(const HostFile* file) {
  return file->hf_MatchPath.empty() ? file->hf_Path : file->hf_MatchPath;
}

// Calls visit for every document the category reads: the project's (unless
// projectToo is false) and the one being edited, each once.
template <typename Visit>
void ForEachDocument(const HelpContext& context, bool projectToo, Visit visit) {
  if (projectToo) {
    for (HostFile* file : context.documents) visit(file);
  }
  // With projectToo the current document was already visited if it is among the project's; without
  // it, it is the only one visited.
  if (context.current && !(projectToo && context.currentAmongDocuments)) visit(context.current);
}

// Calls visit for the records of the file's list whose names may match the
// typed word, in list order: those the file's index gives, or all.
template <typename Visit>
void ForEachCandidate(const HelpContext& context, HostFile* file, const FunctionList& list,
                      IndexedList HelpNameIndex::*indexed, Visit visit) {
  // An empty word selects nothing in an index, so the whole list is walked, as it is when the file
  // has no index. Candidates are only possible matches: visit has to test the name itself.
  const HelpNameIndex* index = context.word.empty() ? nullptr : HelpIndexOf(file);
  if (!index) {
    for (const Function* record : list) visit(record);
    return;
  }
  std::vector<const Function*> found;
  (index->*indexed).Candidates(context.word, context.call, found);
  for (const Function* record : found) visit(record);
}

// A structure, union, class or type definition entry with its members.
ListNode* AddRecord(HelpContext& context, HelpCategory& category, int32_t kind,
                    const Function* record, const FieldList* members) {
  const HostFile* file = record->func_Document;
  // The conditional yields a temporary string, which the reference keeps alive to the end of the
  // function. A record without a document gets an empty path.
  const std::string& path = file ? file->hf_Path : std::string();
  HelpItem* item = NewHelpItem(kind, record->func_Name, path,
                               static_cast<int32_t>(record->func_StartLine), record);
  ListNode* entry = category.AddEntry(
      item, Located(record->func_Name, path, record->func_StartLine),
      LocationLabel(record->func_Name, path, static_cast<int32_t>(record->func_StartLine)));
  // Members are added only below an entry that was made. The last argument tells whether the name
  // was typed in full, which decides if the rows start out visible.
  if (entry && members) {
    category.AddMembers(entry, *members,
                        SameName(record->func_Name, context.word, context.caseSensitive));
  }
  return entry;
}

// The two member pointers must name the same kind of record, such as pfd_Typedefs with typedefs;
// otherwise the index would offer names from another list.
void AddRecords(HelpContext& context, CatString heading, int32_t kind,
                FunctionList PluginFileData::*list, IndexedList HelpNameIndex::*indexed) {
  HelpCategory category(context, heading);
  ForEachDocument(context, true, [&](HostFile* file) {
    if (!file->hf_FileData) return;
    ForEachCandidate(context, file, file->hf_FileData->*list, indexed, [&](const Function* record) {
      if (!context.Matches(record->func_Name)) return;
      const FieldList* members = record->func_Members;
      if (kind == HIK_USERTYPEDEF && !record->func_Qualifier.empty()) {
        // A type named after a structure shows the structure's members.
        if (const Function* named =
                FindUserStructure(context.project, record->func_Text, context.caseSensitive)) {
          // The type's own members stay in use when the structure is not found or has no member
          // list.
          if (named->func_Members) members = named->func_Members;
        }
      }
      AddRecord(context, category, kind, record, members);
    });
  });
  category.Close();
}

void AddFunctionOf(HelpContext& context, HelpCategory& category, HostFile* file,
                   const Function* record, bool qualified) {
  // Records of another kind in the list are passed over.
  if (record->func_Kind != FK_FUNCTION) return;
  // For a word with "::" the class is put in front, so a qualifier Box and a name Area are matched
  // as "Box::Area". A record without a qualifier is matched by its name alone.
  std::string candidate = qualified && !record->func_Qualifier.empty()
                              ? record->func_Qualifier + "::" + record->func_Name
                              : record->func_Name;
  if (!context.Matches(candidate)) return;
  // Drops statements recorded as functions, such as "if (iffy)", whose name would otherwise match.
  if (IsStatementText(record->func_Text)) return;
  // A prototype the scanner cut short of the name (a return type made by a
  // macro, "EXPORT(int) f(void)") would make entries look alike: the name.
  bool prototype = context.prototypes && !record->func_Text.empty() &&
                   FindNameInText(record->func_Text, record->func_Name) != std::string::npos;
  const std::string& text = prototype ? record->func_Text : record->func_Name;
  int32_t line = static_cast<int32_t>(record->func_StartLine);
  HelpItem* item =
      NewHelpItem(HIK_USERFUNCTION, record->func_Name, MatchPathOf(file), line, record);
  // Has to come before the fields are set, since no item may have been made.
  if (!item) return;
  item->hi_Text = text;
  // Scores the same string that was matched, so a qualified word is measured against the qualified
  // name.
  item->hi_Score = context.host->MatchScore(context.word.c_str(), candidate.c_str());
  TextLabel label = SplitTextLabel(text, record->func_Name, context.argument);
  // The location goes into the label only; the item's text stays the plain prototype or name.
  label.parts.push_back({" [" + file->hf_Path + ":" + std::to_string(line) + "]", LABEL_TEXTPEN});
  // Needs the complete label, so it runs before the parts are moved out in the next step.
  KeepArgumentInView(context, text, label);
  category.AddScored(item, text, std::move(label.parts));
}

void AddFunctionsOf(HelpContext& context, HelpCategory& category, HostFile* file, bool qualified) {
  auto add = [&](const Function* record) {
    AddFunctionOf(context, category, file, record, qualified);
  };
  // A qualified word matches "class::name", which the index does not hold.
  if (qualified) {
    for (const Function* record : file->hf_Functions) add(record);
  } else {
    ForEachCandidate(context, file, file->hf_Functions, &HelpNameIndex::functions, add);
  }
}

// Open documents outside the project that help reads: not left out of the
// structure search, and of no plug-in or of the one serving the project.
bool ReadsOpenFile(const HelpContext& context, const HostFile* file) {
  if (file->hf_Flags & HFF_NOSTRUCTSEARCH) return false;
  return !file->hf_Owner || file->hf_Owner == context.project->hp_Plugin;
}

}  // namespace

void AddUserTypedefs(HelpContext& context) {
  AddRecords(context, msg::kUserTypedefs, HIK_USERTYPEDEF, &PluginFileData::pfd_Typedefs,
             &HelpNameIndex::typedefs);
}

void AddUserClasses(HelpContext& context) {
  AddRecords(context, msg::kCppClasses, HIK_CLASS, &PluginFileData::pfd_Classes,
             &HelpNameIndex::classes);
}

void AddUserStructures(HelpContext& context) {
  AddRecords(context, msg::kUserStructures, HIK_USERSTRUCTURE, &PluginFileData::pfd_Structures,
             &HelpNameIndex::structures);
}

void AddUserUnions(HelpContext& context) {
  AddRecords(context, msg::kUserUnions, HIK_USERUNION, &PluginFileData::pfd_Unions,
             &HelpNameIndex::unions);
}

// Reads the project's documents and the current one first, then the other open files that
// ReadsOpenFile admits.
void AddUserFunctions(HelpContext& context) {
  HelpCategory category(context, msg::kUserFunctions);
  bool qualified = context.word.find("::") != std::string::npos;
  // Keeps a file from being listed twice when it is both a project document and open, or appears
  // twice among the open files.
  std::unordered_set<const HostFile*> read;
  ForEachDocument(context, true, [&](HostFile* file) {
    read.insert(file);
    AddFunctionsOf(context, category, file, qualified);
  });
  for (HostFile* file : context.project->hp_OpenFiles) {
    if (!file || read.count(file) || !ReadsOpenFile(context, file)) continue;
    read.insert(file);
    AddFunctionsOf(context, category, file, qualified);
  }
  category.Close();
}

void AddUserDefines(HelpContext& context) {
  HelpCategory category(context, msg::kUserDefines);
  // After an object, as in "IDOS->Op", only the document being edited is read, so defines from the
  // rest of the project stay out.
  ForEachDocument(context, context.objectWord.empty(), [&](HostFile* file) {
    if (!file->hf_FileData) return;
    ForEachCandidate(context, file, file->hf_FileData->pfd_Defines, &HelpNameIndex::defines,
                     [&](const Function* record) {
                       if (!context.Matches(record->func_Name)) return;
                       ListNode* entry =
                           AddRecord(context, category, HIK_USERDEFINE, record, nullptr);
                       // A define without a value gets no row below it.
                       if (entry && !record->func_Text.empty()) {
                         category.AddMemberLine(
                             entry, record->func_Text,
                             SameName(record->func_Name, context.word, context.caseSensitive));
                       }
                     });
  });
  category.Close();
}

void AddUserEnumerations(HelpContext& context) {
  HelpCategory category(context, msg::kUserEnumeration);
  // Shared by the indexed and the plain walk below, so both make the same rows. The enumeration's
  // name may be empty.
  auto add = [&](const Function* value, const std::string& enumeration) {
    if (!context.Matches(value->func_Name)) return;
    const HostFile* file = value->func_Document;
    const std::string& path = file ? file->hf_Path : std::string();
    std::string text = Located(value->func_Name, path, value->func_StartLine);
    // A named enumeration gives "enum Mode MODE_READ [Work:src/main.c:4]"; an unnamed one leaves
    // out "enum Mode".
    if (!enumeration.empty()) text = "enum " + enumeration + " " + text;
    HelpItem* item = NewHelpItem(HIK_USERENUMVALUE, value->func_Name, path,
                                 static_cast<int32_t>(value->func_StartLine), value);
    ListNode* entry =
        category.AddEntry(item, text, SplitTextLabel(text, value->func_Name, 0).parts);
    if (entry && !value->func_Text.empty()) {
      category.AddMemberLine(entry, value->func_Text,
                             SameName(value->func_Name, context.word, context.caseSensitive));
    }
  };
  ForEachDocument(context, context.objectWord.empty(), [&](HostFile* file) {
    if (!file->hf_FileData) return;
    const HelpNameIndex* index = context.word.empty() ? nullptr : HelpIndexOf(file);
    if (index) {
      std::vector<uint32_t> places;
      // This index yields positions in valueList rather than records, because each value is paired
      // there with the name of its enumeration.
      index->values.Candidates(context.word, context.call, places);
      for (uint32_t place : places) {
        add(index->valueList[place].first, *index->valueList[place].second);
      }
      // Leaves only the lambda for this document; the walk goes on with the next one.
      return;
    }
    for (const Function* record : file->hf_FileData->pfd_Enumerations) {
      // Without an index the values are reached through their enumeration, which supplies the
      // name. Values recorded on their own are added without one.
      if (record->func_Kind == FK_ENUMERATION && record->func_Constants) {
        for (const Function* value : *record->func_Constants) add(value, record->func_Name);
      } else if (record->func_Kind == FK_ENUMVALUE) {
        add(record, "");
      }
    }
  });
  category.Close();
}

}  // namespace vendral
