/*
 * Turns one dictionary entry into indented text or into a single JSON object. Both forms take
 * their optional texts from the same list, so a field added there appears in both, and both walk
 * nested members by recursion. They differ on what is absent: the text form leaves an empty field
 * out, while the JSON form writes null to keep its keys constant. Entry texts are Latin-1 and are
 * converted on the way out. The entry is only read, and must stay alive during the call.
 */
#include "corvane/cli/dict_print.h"

#include <utility>
#include <vector>

#include "corvane/host/dictionary_view.h"
#include "main/GetFunctions/Field.h"

namespace corvane::cli {

namespace {

const char* FieldKindName(const Field& field) {
  switch (field.fd_Kind) {
    case FDK_UNION:
      return "union";
    case FDK_STRUCTURE:
      return "structure";
    case FDK_ENUMVALUE:
      return "enumeration";
    default:
      return "field";
  }
}

// The pairs point into the entry instead of copying its strings, so the list must not outlive it.
// PrintEntryText also relies on these being the entry's own addresses.
std::vector<std::pair<const char*, const std::string*>> TextFields(const LexNode& entry) {
  return {{"extended", &entry.lx_Extended},
          {"result", &entry.lx_Result},
          {"interface", &entry.lx_Interface},
          {"file", &entry.lx_File}};
}

void PrintMembers(FILE* out, const FieldList& members, size_t indent) {
  const std::string pad(indent, ' ');
  for (const Field* field : members) {
    std::string line = pad;
    if (field->fd_Kind == FDK_ENUMVALUE) {
      line += field->fd_Def + " = " + field->fd_Value + " (line " + std::to_string(field->fd_Line) +
              ")";
    } else if (field->fd_Kind == FDK_UNION || field->fd_Kind == FDK_STRUCTURE) {
      line += std::string(FieldKindName(*field)) + " " + field->fd_Def;
    } else {
      line += field->fd_Def;
    }
    std::fprintf(out, "%s\n", Latin1ToUtf8(line).c_str());
    // Each level is indented by two more, so members at 4 have their own at 6. An empty list
    // prints nothing, which ends the recursion.
    PrintMembers(out, field->fd_Fields, indent + 2);
  }
}

std::string MembersJson(const FieldList& members) {
  std::string json = "[";
  for (const Field* field : members) {
    // The string starts as "[", so a length above 1 means a member is already there and a comma is
    // due.
    if (json.size() > 1) json += ", ";
    json += "{\"kind\": \"" + std::string(FieldKindName(*field)) +
            "\", \"def\": " + JsonString(field->fd_Def);
    if (field->fd_Kind == FDK_ENUMVALUE) {
      json += ", \"value\": " + JsonString(field->fd_Value) +
              ", \"line\": " + std::to_string(field->fd_Line);
    }
    // Nested members are left out when there are none, unlike the entry's own "members", which is
    // then "[]".
    if (!field->fd_Fields.empty()) json += ", \"members\": " + MembersJson(field->fd_Fields);
    json += "}";
  }
  return json + "]";
}

}  // namespace

void PrintEntryText(FILE* out, const Style& style, const LexNode& entry) {
  std::fprintf(out, "%s (%s)\n", style.Paint(Latin1ToUtf8(entry.lx_Target), Colour::kBold).c_str(),
               KindName(entry.lx_Type).c_str());
  for (const auto& [name, value] : TextFields(entry)) {
    if (value->empty()) continue;
    std::string shown = Latin1ToUtf8(*value);
    if (value == &entry.lx_File && entry.lx_Line) shown += ":" + std::to_string(entry.lx_Line);
    std::fprintf(out, "  %-12s %s\n", (std::string(name) + ":").c_str(), shown.c_str());
  }
  if (entry.lx_Temporary) std::fprintf(out, "  %-12s yes\n", "temporary:");
  if (!entry.lx_Description.empty()) {
    std::fprintf(out, "  description:\n");
    // A copy, because line breaks at its end are trimmed so as not to print blank lines.
    std::string text = entry.lx_Description;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    size_t start = 0;
    // "a\n\nb" has size 4 and gives "a", an empty line and "b", with start going 0, 2, 3 and then
    // 5, which ends the loop. Blank lines inside the text are thus kept.
    while (start <= text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      std::fprintf(
          out, "    %s\n",
          style.Paint(Latin1ToUtf8(text.substr(start, end - start)), Colour::kDim).c_str());
      start = end + 1;
    }
  }
  if (!entry.lx_Fields.empty()) {
    std::fprintf(out, "  members:\n");
    PrintMembers(out, entry.lx_Fields, 4);
  }
}

std::string EntryJson(const LexNode& entry) {
  std::string json = "{\"target\": " + JsonString(entry.lx_Target) +
                     ", \"type\": " + std::to_string(entry.lx_Type) + ", \"kind\": \"" +
                     KindName(entry.lx_Type) + "\"";
  for (const auto& [name, value] : TextFields(entry)) {
    json += std::string(", \"") + name + "\": " + (value->empty() ? "null" : JsonString(*value));
  }
  json += ", \"description\": " +
          (entry.lx_Description.empty() ? std::string("null") : JsonString(entry.lx_Description));
  json += ", \"line\": " + std::to_string(entry.lx_Line);
  json += std::string(", \"temporary\": ") + (entry.lx_Temporary ? "true" : "false");
  json += ", \"members\": " + MembersJson(entry.lx_Fields);
  return json + "}";
}

}  // namespace corvane::cli
