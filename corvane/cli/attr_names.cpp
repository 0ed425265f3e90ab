#include "corvane/cli/attr_names.h"

#include "frame/attr_tags.h"

namespace corvane::cli {

const std::vector<AttrInfo>& PluginAttrTable() {
  using K = AttrKind;
  static const std::vector<AttrInfo> table = {
      {PLA_Name, "PLA_Name", K::kText},
      {PLA_Description, "PLA_Description", K::kText},
      {PLA_HeaderPattern, "PLA_HeaderPattern", K::kText},
      {PLA_HeaderTitle, "PLA_HeaderTitle", K::kText},
      {PLA_SourcePattern, "PLA_SourcePattern", K::kText},
      {PLA_SourceTitle, "PLA_SourceTitle", K::kText},
      {PLA_ObjectPattern, "PLA_ObjectPattern", K::kText},
      {PLA_ObjectTitle, "PLA_ObjectTitle", K::kText},
      {PLA_OtherPattern, "PLA_OtherPattern", K::kText},
      {PLA_OtherTitle, "PLA_OtherTitle", K::kText},
      {PLA_Compiler, "PLA_Compiler", K::kText},
      {PLA_Debugger, "PLA_Debugger", K::kText},
      {PLA_Builder, "PLA_Builder", K::kText},
      {PLA_MakefileName, "PLA_MakefileName", K::kText},
      {PLA_Tag15, "PLA_Tag15", K::kText},
      {PLA_Tag16, "PLA_Tag16", K::kNumber},
      {PLA_BookmarkId, "PLA_BookmarkId", K::kText},
      {PLA_Tag18, "PLA_Tag18", K::kNumber},
      {PLA_Tag19, "PLA_Tag19", K::kNumber},
      {PLA_Tag20, "PLA_Tag20", K::kNumber},
      {PLA_BlockCommentStart, "PLA_BlockCommentStart", K::kText},
      {PLA_BlockCommentEnd, "PLA_BlockCommentEnd", K::kText},
      {PLA_Tag23, "PLA_Tag23", K::kNumber},
      {PLA_Tag24, "PLA_Tag24", K::kNumber},
      {PLA_DictionaryFile, "PLA_DictionaryFile", K::kText},
      {PLA_Tag26, "PLA_Tag26", K::kNumber},
      {PLA_Tag27, "PLA_Tag27", K::kNumber},
      {PLA_Tag28, "PLA_Tag28", K::kNumber},
      {PLA_Tag29, "PLA_Tag29", K::kNumber},
      {PLA_Tag30, "PLA_Tag30", K::kNumber},
      {PLA_LineComment, "PLA_LineComment", K::kText},
      {PLA_Tag32, "PLA_Tag32", K::kNumber},
      {PLA_CompilerSwitches, "PLA_CompilerSwitches", K::kText},
      {PLA_LinkerSwitches, "PLA_LinkerSwitches", K::kText},
      {PLA_CompileMenuText, "PLA_CompileMenuText", K::kText},
      {PLA_RunMenuText, "PLA_RunMenuText", K::kText},
      {PLA_DebugMenuText, "PLA_DebugMenuText", K::kText},
      {PLA_ImportEntries, "PLA_ImportEntries", K::kImport},
      {PLA_Version, "PLA_Version", K::kText},
      {PLA_CompileDisabled, "PLA_CompileDisabled", K::kNumber},
      {PLA_RunDisabled, "PLA_RunDisabled", K::kNumber},
      {PLA_DebugDisabled, "PLA_DebugDisabled", K::kNumber},
      {PLA_DummyFile, "PLA_DummyFile", K::kText},
      {PLA_Tag44, "PLA_Tag44", K::kNumber},
      {PLA_Tag45, "PLA_Tag45", K::kNumber},
      {PLA_Tag46, "PLA_Tag46", K::kText},
      {PLA_Tag47, "PLA_Tag47", K::kWords},
      {PLA_Tag48, "PLA_Tag48", K::kText},
      {PLA_Tag49, "PLA_Tag49", K::kNumber},
      {PLA_StartFold, "PLA_StartFold", K::kText},
      {PLA_EndFold, "PLA_EndFold", K::kText},
      {PLA_Tag52, "PLA_Tag52", K::kNumber},
      {PLA_Tag53, "PLA_Tag53", K::kNumber},
      {PLA_Tag54, "PLA_Tag54", K::kNumber},
      {PLA_FileKindText, "PLA_FileKindText", K::kText},
      {PLA_DocExtension, "PLA_DocExtension", K::kText},
      {PLA_OutputWindowTitle, "PLA_OutputWindowTitle", K::kText},
      {PLA_TagFFFE, "PLA_TagFFFE", K::kNumber},
      {PLA_TagFFFF, "PLA_TagFFFF", K::kNumber},
  };
  return table;
}

}  // namespace corvane::cli
