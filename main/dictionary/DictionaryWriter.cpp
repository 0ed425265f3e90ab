/*
 * Builds the dictionary file's XML text by appending to one string that the caller owns. For a
 * well-formed file the calls run in order: the start, the lextras, the entries, then the end,
 * which closes the root element the start left open. Each entry is sent by its type to one of four
 * layouts, and those that carry members share the same member code, which recurses into unions and
 * structures. Texts from the records pass through the escaping function before they reach the
 * output.
 */
#include "main/dictionary/DictionaryWriter.h"

#include <cinttypes>
#include <cstdio>

#include "main/GetFunctions/Field.h"

namespace vendral {

namespace {

// Used for both the opening and the closing tag, so the two cannot drift apart.
constexpr const char* kRootName = "Corvane_Dictionary";
constexpr int kFileVersion = 6;
constexpr int kEntryIndent = 4;
constexpr int kNestedIndent = 6;

// name="value" with the value escaped.
void AppendAttribute(std::string& out, const char* name, std::string_view value) {
  out += name;
  out += "=\"";
  AppendEscaped(out, value);
  out += '"';
}

void AppendNumber(std::string& out, const char* name, int64_t value) {
  out += name;
  out += "=\"";
  out += std::to_string(value);
  out += '"';
}

// Answers "structure" for everything that is not a union, so callers check IsNested first.
const char* MemberElement(const Field& field) {
  return field.fd_Kind == FDK_UNION ? "union" : "structure";
}

bool IsNested(const Field& field) {
  return field.fd_Kind == FDK_UNION || field.fd_Kind == FDK_STRUCTURE;
}

// The trailing blanks and control characters of a value left out.
std::string_view Stripped(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.back()) < 0x21) text.remove_suffix(1);
  return text;
}

// A member below an entry-level union or structure.
void AppendNested(std::string& out, const Field& field, int indent, int depth) {
  out.append(static_cast<size_t>(indent), ' ');
  // A member without members of its own is written as a plain field whatever its kind. The same
  // happens at depth 64, which bounds the recursion and leaves out what lies below.
  if (field.fd_Fields.empty() || depth >= kMaxMemberDepth) {
    out += "<field ";
    AppendAttribute(out, "def", field.fd_Def);
    out += "/>\n";
    return;
  }
  // A member of another kind that has members all the same is written as a structure, so they are
  // not lost.
  const char* element = IsNested(field) ? MemberElement(field) : "structure";
  out += '<';
  out += element;
  out += ' ';
  AppendAttribute(out, "def", field.fd_Def);
  out += ">\n";
  // Two more blanks and one more depth for each level: a member at indent 6 and depth 1 has its
  // own at indent 8 and depth 2.
  for (const Field* member : field.fd_Fields) AppendNested(out, *member, indent + 2, depth + 1);
  out.append(static_cast<size_t>(indent), ' ');
  out += "</";
  out += element;
  out += ">\n";
}

void AppendMembers(std::string& out, const FieldList& members) {
  const std::string indent(kEntryIndent, ' ');
  for (const Field* field : members) {
    out += indent;
    if (IsNested(*field)) {
      out += '<';
      out += MemberElement(*field);
      out += ' ';
      AppendAttribute(out, "def", field->fd_Def);
      out += ">\n";
      // The members of this loop count as depth 0, so theirs begin at 1.
      for (const Field* member : field->fd_Fields) AppendNested(out, *member, kNestedIndent, 1);
      out += indent;
      out += "</";
      out += MemberElement(*field);
      out += ">\n";
    } else if (field->fd_Kind == FDK_ENUMVALUE) {
      out += "<enumeration ";
      AppendAttribute(out, "def", field->fd_Def);
      out += ' ';
      AppendNumber(out, "line", field->fd_Line);
      out += ' ';
      // Trailing blanks and line ends are cut, so a value of "4" followed by a newline is written
      // as "4".
      AppendAttribute(out, "result", Stripped(field->fd_Value));
      out += "/>\n";
    } else {
      out += "<field ";
      AppendAttribute(out, "def", field->fd_Def);
      out += "/>\n";
    }
  }
}

// "  <entry type="N"" with the kind.
void AppendEntryStart(std::string& out, uint32_t kind) {
  out += "  <entry ";
  AppendNumber(out, "type", kind);
}

void AppendFunction(std::string& out, const LexNode& entry) {
  AppendEntryStart(out, entry.lx_Type);
  out += "\n    ";
  AppendAttribute(out, "target", entry.lx_Target);
  out += '\n';
  // Pairs of name and address, so the strings are not copied just to be looped over.
  const std::pair<const char*, const std::string*> lines[] = {
      {"extended", &entry.lx_Extended},
      {"description", &entry.lx_Description},
      {"result", &entry.lx_Result},
      {"interface", &entry.lx_Interface},
  };
  for (const auto& [name, value] : lines) {
    // An empty text is left out. ReadEntry leaves the text of an absent attribute untouched, so it
    // comes back empty.
    if (value->empty()) continue;
    out += "    ";
    AppendAttribute(out, name, *value);
    out += '\n';
  }
  out += "    />\n";
}

void AppendInterface(std::string& out, const LexNode& entry) {
  AppendEntryStart(out, entry.lx_Type);
  for (const auto& [name, value] :
       {std::pair{"target", &entry.lx_Target}, std::pair{"result", &entry.lx_Result},
        std::pair{"interface", &entry.lx_Interface}}) {
    out += ' ';
    AppendAttribute(out, name, *value);
  }
  // The three attributes go together: without a file neither the line nor "extended" is written.
  if (!entry.lx_File.empty()) {
    out += ' ';
    AppendAttribute(out, "file", entry.lx_File);
    out += ' ';
    AppendNumber(out, "line", entry.lx_Line);
    out += ' ';
    AppendAttribute(out, "extended", entry.lx_Extended);
  }
  out += ">\n";
  AppendMembers(out, entry.lx_Fields);
  out += "  </entry>\n";
}

// Writes all attributes even when empty, and just those that ReadEntry takes for a structure.
void AppendStructure(std::string& out, const LexNode& entry) {
  AppendEntryStart(out, entry.lx_Type);
  out += ' ';
  AppendAttribute(out, "target", entry.lx_Target);
  out += ' ';
  AppendAttribute(out, "file", entry.lx_File);
  out += ' ';
  AppendNumber(out, "line", entry.lx_Line);
  out += ">\n";
  AppendMembers(out, entry.lx_Fields);
  out += "  </entry>\n";
}

// Defines, enumeration values and enumerations share their attributes;
// only an enumeration carries members.
void AppendValue(std::string& out, const LexNode& entry, bool withMembers) {
  AppendEntryStart(out, entry.lx_Type);
  for (const auto& [name, value] :
       {std::pair{"target", &entry.lx_Target}, std::pair{"result", &entry.lx_Result},
        std::pair{"extended", &entry.lx_Extended}, std::pair{"file", &entry.lx_File}}) {
    out += ' ';
    AppendAttribute(out, name, *value);
  }
  out += ' ';
  AppendNumber(out, "line", entry.lx_Line);
  // Without members the element closes itself, and no end tag may follow.
  if (!withMembers) {
    out += "/>\n";
    return;
  }
  out += ">\n";
  AppendMembers(out, entry.lx_Fields);
  out += "  </entry>\n";
}

}  // namespace

// Works through the source one character at a time, so the ampersand of an entity already written
// is not escaped again.
void AppendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out += c;
    }
  }
}

std::string BuildFlagsText(uint32_t flags) {
  // Room to spare: "0x", at most eight digits and the terminator make 11 characters.
  char text[16];
  // Flags of 26 give "0x1a": lower case and without leading zeros.
  std::snprintf(text, sizeof text, "0x%" PRIx32, flags);
  return text;
}

void AppendDictionaryStart(std::string& out, const std::string& fileName, uint32_t buildFlags,
                           int64_t created) {
  out += "<!-- Dictionary created by Vendral.CCPlugin 6.25 (16.10.2017) -->\n\n<";
  out += kRootName;
  out += ' ';
  AppendAttribute(out, "name", fileName);
  out += ' ';
  AppendNumber(out, "version", kFileVersion);
  out += " buildflags=\"";
  out += BuildFlagsText(buildFlags);
  out += "\" ";
  AppendNumber(out, "created", created);
  out += ">\n";
}

void AppendLextra(std::string& out, const ListNode& lextra) {
  // A lextra without a name leaves the output untouched.
  if (lextra.Text(0).empty()) return;
  out += "  <lextra ";
  AppendAttribute(out, "name", lextra.Text(0));
  out += " stamp=\"";
  // A lextra without a stamp is written with "0". The formatted date in column 1 is not written,
  // as ReadLextra makes it anew from the stamp.
  AppendEscaped(out, lextra.Text(3).empty() ? "0" : lextra.Text(3));
  out += "\" ";
  AppendAttribute(out, "path", lextra.Text(2));
  out += " />\n";
}

bool AppendEntry(std::string& out, const LexNode& entry) {
  switch (entry.lx_Type) {
    case LXT_FUNCTION:
      AppendFunction(out, entry);
      return true;
    case LXT_INTERFACE:
      AppendInterface(out, entry);
      return true;
    case LXT_STRUCTURE:
      AppendStructure(out, entry);
      return true;
    case LXT_DEFINE:
    case LXT_ENUMVALUE:
      AppendValue(out, entry, false);
      return true;
    // The one value kind written with members. ReadEnumeration later turns each of them into an
    // entry of its own, so the enumeration does not come back as a single node.
    case LXT_ENUMERATION:
      AppendValue(out, entry, true);
      return true;
    default:
      return false;
  }
}

void AppendDictionaryEnd(std::string& out) {
  out += "</";
  out += kRootName;
  out += ">\n";
}

}  // namespace vendral
