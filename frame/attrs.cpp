#include "frame/attrs.h"

#include <cstring>
#include <new>

#include "frame/attr_tags.h"
#include "frame/catalog.h"
#include "frame/file_patterns.h"
#include "frame/globals.h"
#include "frame/identity.h"
#include "frame/library.h"
#include "main/PluginData/PluginData.h"

namespace vendral {

const uint16_t kTag47Words[24] = {0xBFFE, 0x9FF2, 0x9FF6, 0x9FF8, 0x9FFE, 0xBFF0, 0xAFFC, 0xCFFB,
                                  0xAFFC, 0xBFFB, 0xBFF4, 0xDFFF, 0xBFF9, 0x8FFD, 0x9FFA, 0x9FFA,
                                  0xDFFF, 0xBFF3, 0x9FF6, 0x9FFC, 0x9FFA, 0x9FF1, 0x8FFC, 0x9FFA};

namespace {

enum class Kind {
  kText,
  kCatalogText,
  kNumber,
  kBookmark,
  kStartFold,
  kEndFold,
  kImport,
  kCompileDisabled,
  kRunDisabled,
  kDebugDisabled,
  kWords,
};

struct Answer {
  uint32_t tag;
  Kind kind;
  const char* text = nullptr;
  CatString catalog{};
  uintptr_t number = 0;
};

constexpr Answer Text(uint32_t tag, const char* text) {
  return {tag, Kind::kText, text};
}
constexpr Answer Number(uint32_t tag, uintptr_t n) {
  return {tag, Kind::kNumber, nullptr, {}, n};
}
constexpr Answer Catalog(uint32_t tag, CatString s) {
  return {tag, Kind::kCatalogText, nullptr, s};
}
constexpr Answer Special(uint32_t tag, Kind kind) {
  return {tag, kind};
}

const Answer kAnswers[] = {
    Text(PLA_Name, "Vendral"),
    Text(PLA_Description, "Vendral C/C++ environment"),
    Text(PLA_HeaderPattern, kHeaderPattern),
    Text(PLA_HeaderTitle, "Header files"),
    Text(PLA_SourcePattern, kSourcePattern),
    Text(PLA_SourceTitle, "Source files"),
    Text(PLA_ObjectPattern, kObjectPattern),
    Text(PLA_ObjectTitle, "Linker objects"),
    Text(PLA_OtherPattern, kOtherPattern),
    Text(PLA_OtherTitle, "Other files"),
    Text(PLA_Compiler, "gcc:bin/gcc"),
    Text(PLA_Debugger, "SDK:c/gdb"),
    Text(PLA_Builder, "SDK:c/make -f"),
    Text(PLA_MakefileName, "Makefile"),
    Text(PLA_Tag15, ""),
    Number(PLA_Tag16, 1),
    Special(PLA_BookmarkId, Kind::kBookmark),
    Number(PLA_Tag18, 0x10000),
    Number(PLA_Tag19, 0x100000),
    Number(PLA_Tag20, 0x20000),
    Text(PLA_BlockCommentStart, "/*\n"),
    Text(PLA_BlockCommentEnd, "\n*/"),
    Number(PLA_Tag23, 1),
    Number(PLA_Tag24, 0),
    Text(PLA_DictionaryFile, "Vendral.lex"),
    Number(PLA_Tag26, 1),
    Number(PLA_Tag27, 1),
    Number(PLA_Tag28, 1),
    Number(PLA_Tag29, 1),
    Number(PLA_Tag30, 3),
    Text(PLA_LineComment, "//"),
    Number(PLA_Tag32, 1),
    Text(PLA_CompilerSwitches, "-Wall -Werror -Wwrite-strings"),
    Text(PLA_LinkerSwitches, "-lauto"),
    Catalog(PLA_CompileMenuText, msg::kCompileMenu),
    Catalog(PLA_RunMenuText, msg::kRunMenu),
    Catalog(PLA_DebugMenuText, msg::kDebugMenu),
    Special(PLA_ImportEntries, Kind::kImport),
    Text(PLA_Version, kIdString),
    Special(PLA_CompileDisabled, Kind::kCompileDisabled),
    Special(PLA_RunDisabled, Kind::kRunDisabled),
    Special(PLA_DebugDisabled, Kind::kDebugDisabled),
    Text(PLA_DummyFile, "dummy.c"),
    Number(PLA_Tag44, 1),
    Number(PLA_Tag45, 1),
    Text(PLA_Tag46, "gcc:bin/gcc"),
    Special(PLA_Tag47, Kind::kWords),
    Text(PLA_Tag48, "-O2 -Wextra"),
    Number(PLA_Tag49, 1),
    Special(PLA_StartFold, Kind::kStartFold),
    Special(PLA_EndFold, Kind::kEndFold),
    Number(PLA_Tag52, 1),
    Number(PLA_Tag53, 0),
    Number(PLA_Tag54, 0),
    Text(PLA_FileKindText, "a C/C++ file"),
    Text(PLA_DocExtension, ".doc"),
    Catalog(PLA_OutputWindowTitle, msg::kOutputWindowTitle),
    Number(PLA_TagFFFE, 20),
    Number(PLA_TagFFFF, 1),
};

const Answer* FindAnswer(uint32_t tag) {
  for (const Answer& answer : kAnswers) {
    if (answer.tag == tag) return &answer;
  }
  return nullptr;
}

// A copy the host frees with the system's vector free; none when memory ran out.
char* CopyAnswer(const char* text) {
  size_t length = std::strlen(text);
  auto* copy = static_cast<char*>(IExec->AllocVec(length + 2));
  if (copy) std::memcpy(copy, text, length);
  return copy;
}

// Stores a text answer; true when the copy could be made.
bool StoreText(uintptr_t* cell, const char* text) {
  char* copy = CopyAnswer(text);
  *cell = reinterpret_cast<uintptr_t>(copy);
  return copy != nullptr;
}

// The one import entry: a StormC project becomes a project of ours.
bool AppendImportEntry(NodeList* list) {
  try {
    ListNode node;
    node.ln_Columns = {"StormC", "Create a new project from a StormC C/C++ project", "#?.\xB6",
                       kPluginPath};
    node.ln_UserData = kImportEntryUser;
    list->push_back(std::move(node));
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace

uint32_t GetPluginAttrs(PluginInterface* self, HostApp* app, PluginData* data,
                        const TagItem* tags) {
  LibraryBase* base = BaseOf(self);
  HostProject* project = base->lb_IHost->GetActiveProject(app);
  uint32_t count = 0;
  for (const TagItem* item = tags; item && item->ti_Tag != TAG_DONE; ++item) {
    if (item->ti_Data == 0) continue;
    const Answer* answer = FindAnswer(item->ti_Tag);
    if (!answer) continue;
    auto* cell = reinterpret_cast<uintptr_t*>(item->ti_Data);
    switch (answer->kind) {
      case Kind::kText:
        count += StoreText(cell, answer->text);
        break;
      case Kind::kCatalogText:
        count += StoreText(cell, GetString(base, answer->catalog));
        break;
      case Kind::kNumber:
        *cell = answer->number;
        ++count;
        break;
      case Kind::kBookmark:
        if (data) count += StoreText(cell, data->pd_BookmarkId.c_str());
        break;
      case Kind::kStartFold:
      case Kind::kEndFold: {
        if (!data) break;
        const std::string& fold =
            answer->kind == Kind::kStartFold ? data->pd_StartFold : data->pd_EndFold;
        // An unset label leaves the cell alone but still counts.
        count += fold.empty() || StoreText(cell, fold.c_str());
        break;
      }
      case Kind::kImport:
        return AppendImportEntry(reinterpret_cast<NodeList*>(item->ti_Data)) ? 1 : 0;
      case Kind::kCompileDisabled:
        *cell = CompileDisabled(base, app, project);
        ++count;
        break;
      case Kind::kRunDisabled:
        *cell = RunDisabled(base, app, project);
        ++count;
        break;
      case Kind::kDebugDisabled:
        *cell = DebugDisabled(base, app, project);
        ++count;
        break;
      case Kind::kWords:
        *cell = reinterpret_cast<uintptr_t>(kTag47Words);
        ++count;
        break;
    }
  }
  return count;
}

uint32_t SetPluginAttrs(PluginInterface* /*self*/, HostApp* /*app*/, PluginData* data,
                        const TagItem* tags) {
  if (!data) return 0;
  uint32_t count = 0;
  for (const TagItem* item = tags; item && item->ti_Tag != TAG_DONE; ++item) {
    if (item->ti_Tag != PLA_BookmarkId || item->ti_Data == 0) continue;
    try {
      data->pd_BookmarkId = reinterpret_cast<const char*>(item->ti_Data);
      ++count;
    } catch (const std::bad_alloc&) {
    }
  }
  return count;
}

}  // namespace vendral
