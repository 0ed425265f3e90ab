/*
 * Turns the Quick-Link panel held by the host application into text or JSON on the command's
 * output stream. The public functions walk the same node list in order and differ in layout: text
 * goes through PrintText, JSON through Node, which descends into a record's members. Both paths
 * fetch hints through the hook stored in the panel, so the caller must have scanned a file and set
 * that hook first. Entry nodes can carry pointers to function records, which must stay allocated
 * until printing is done. Nothing here changes the list or frees a record.
 */
#include "corvane/cli/quicklink_print.h"

#include <vector>

#include "corvane/cli/text_out.h"
#include "main/GetFunctions/Function.h"

namespace corvane::cli {

namespace {

constexpr uintptr_t kLastNodeNumber = 14;  // user values above are records
constexpr int32_t kHighlightPen = 2;

// Gives null when no hook is installed, and the hook itself may return null, so callers check
// before using the text.
const char* Hint(HostApp& app, QuickLinkNode& node) {
  HintHook& hook = app.ha_QuickLink.ql_HintHook;
  return hook.h_Entry ? hook.h_Entry(&hook, &app.ha_QuickLink, &node) : nullptr;
}

// An entry's user value is either a small number or the address of a record. A heading, or an
// entry with a value of 14 or less, gives null; anything larger is read as a pointer that the
// caller doesn't own.
const Function* RecordOf(const QuickLinkNode& node) {
  if (node.qn_Generation <= 1 || node.qn_UserData <= kLastNodeNumber) return nullptr;
  return reinterpret_cast<const Function*>(node.qn_UserData);
}

// The order of the tests is the order in the JSON array. The words are plain literals, which is
// why Node can write them between quotes without escaping.
std::vector<const char*> FlagsOf(const QuickLinkNode& node) {
  std::vector<const char*> flags;
  if (node.qn_Flags & QNF_FOLDED) flags.push_back("folded");
  if (node.qn_Flags & QNF_HIDDEN) flags.push_back("hidden");
  if (node.qn_Generation > 1 && node.qn_BackPen == kHighlightPen) flags.push_back("highlighted");
  if (const Function* record = RecordOf(node)) {
    if (record->func_Flags & FNF_CURRENT) flags.push_back("current");
    if (record->func_Flags & FNF_CONST) flags.push_back("const");
    if (record->func_Flags & FNF_STATIC) flags.push_back("static");
  }
  return flags;
}

// JSON written straight to the stream as it is made: a member tree of any
// depth costs its size, not its size times its depth.
class JsonOut {
 public:
  explicit JsonOut(FILE* out) : out_(out) {}
  // Writes the text unescaped, so it is meant for punctuation and fixed words; names and other
  // data go through String, which adds the quotes and escapes.
  void Raw(const char* text) { std::fputs(text, out_); }
  void String(const std::string& latin1) { std::fputs(JsonString(latin1).c_str(), out_); }
  void Number(long long value) { std::fprintf(out_, "%lld", value); }
  // "key": with the separator the previous member of the object needs.
  void Key(const char* key, bool& first) {
    // The caller keeps one flag for each object, starting at true. The first key is written as
    // "kind": and the next as , "def": with its comma in front.
    std::fprintf(out_, "%s\"%s\": ", first ? "" : ", ", key);
    first = false;
  }
  void Member(const char* key, const std::string& latin1, bool& first) {
    Key(key, first);
    String(latin1);
  }
  void Member(const char* key, long long value, bool& first) {
    Key(key, first);
    Number(value);
  }

 private:
  FILE* out_;
};

void Fields(JsonOut& json, const FieldList& fields) {
  static const char* const kKinds[] = {"field", "union", "structure", "field", "value"};
  json.Raw("[");
  bool firstField = true;
  for (const Field* field : fields) {
    json.Raw(firstField ? "{" : ", {");
    firstField = false;
    bool first = true;
    // The table covers kinds 0 to 4, and a higher kind is written as "field" instead of reading
    // past its end.
    json.Member("kind", field->fd_Kind <= 4 ? kKinds[field->fd_Kind] : "field", first);
    json.Member("def", field->fd_Def, first);
    if (!field->fd_Fields.empty()) {
      json.Key("members", first);
      // Nested members are written in place by recursion, before the enclosing object is closed.
      Fields(json, field->fd_Fields);
    }
    json.Raw("}");
  }
  json.Raw("]");
}

void Members(JsonOut& json, const Function& record) {
  // A field list takes precedence over constants. A record with neither still gives an empty
  // array, so "members" has the same type for every record.
  if (record.func_Members) {
    Fields(json, *record.func_Members);
    return;
  }
  json.Raw("[");
  if (record.func_Constants) {
    bool firstConstant = true;
    for (const Function* constant : *record.func_Constants) {
      json.Raw(firstConstant ? "{" : ", {");
      firstConstant = false;
      bool first = true;
      json.Member("name", constant->func_Name, first);
      json.Member("value", constant->func_Text, first);
      json.Member("start", constant->func_StartLine, first);
      json.Member("end", constant->func_EndLine, first);
      json.Raw("}");
    }
  }
  json.Raw("]");
}

void Node(JsonOut& json, HostApp& app, QuickLinkNode& node) {
  bool first = true;
  json.Raw("{");
  json.Member("generation", node.qn_Generation, first);
  const Function* record = RecordOf(node);
  // Three shapes are possible: a heading with its category number, an entry with the details of
  // its record, or an entry without a record that has only its text as name.
  if (node.qn_Generation <= 1) {
    json.Member("category", static_cast<long long>(node.qn_UserData), first);
    json.Member("name", node.qn_Text, first);
  } else if (record) {
    json.Member("kind", record->func_Kind, first);
    json.Member("name", record->func_Name, first);
    json.Member("text", record->func_Text, first);
    json.Member("qualifier", record->func_Qualifier, first);
    json.Member("start", record->func_StartLine, first);
    json.Member("end", record->func_EndLine, first);
  } else {
    json.Member("name", node.qn_Text, first);
  }
  json.Key("flags", first);
  json.Raw("[");
  bool firstFlag = true;
  for (const char* flag : FlagsOf(node)) {
    json.Raw(firstFlag ? "\"" : ", \"");
    firstFlag = false;
    json.Raw(flag);
    json.Raw("\"");
  }
  json.Raw("]");
  // Headings have no "hint" key at all, while entries always have one, null when there is no hint.
  if (node.qn_Generation > 1) {
    json.Key("hint", first);
    const char* hint = Hint(app, node);
    if (hint) {
      json.String(hint);
    } else {
      json.Raw("null");
    }
  }
  if (record) {
    json.Key("members", first);
    Members(json, *record);
  }
  json.Raw("}");
}

}  // namespace

void PrintText(Context& context, HostApp& app) {
  Style style(context.out, !context.global.noColor);
  for (QuickLinkNode& node : app.ha_QuickLink.ql_Nodes) {
    // Generation 1 gets no indent, generation 2 two spaces and generation 3 four. The marker
    // column adds two more, so a plain generation 2 entry starts after four spaces.
    std::string indent(static_cast<size_t>(2 * (node.qn_Generation - 1)), ' ');
    std::string text = Visible(node.qn_Text);
    if (node.qn_Generation <= 1) {
      std::string heading = style.Paint(text, Colour::kBold);
      if (node.qn_Flags & QNF_FOLDED) heading += style.Paint(" (folded)", Colour::kDim);
      std::fprintf(context.out, "%s\n", heading.c_str());
      continue;
    }
    bool highlighted = node.qn_BackPen == kHighlightPen;
    std::string line = indent + (highlighted ? "> " : "  ") + text;
    if (node.qn_Flags & QNF_HIDDEN) line += " (hidden)";
    const char* hint = Hint(app, node);
    std::string hintText = hint ? Visible(hint) : "";
    // Measured before Paint, whose colour codes would count as characters. An 8-character line
    // gets 32 spaces; one of 40 or more gets none, only the two fixed spaces before the hint.
    int pad = 40 - static_cast<int>(line.size());
    Colour colour = highlighted                    ? Colour::kGreen
                    : (node.qn_Flags & QNF_HIDDEN) ? Colour::kDim
                                                   : Colour::kNone;
    // A negative width would make printf pad on the other side by the same amount, hence the limit
    // at 0.
    std::fprintf(context.out, "%s%*s  %s\n", style.Paint(line, colour).c_str(), pad > 0 ? pad : 0,
                 "", style.Paint(hintText, Colour::kDim).c_str());
  }
}

void PrintTextOfFile(Context& context, HostApp& app, const std::string& path, bool first) {
  Style style(context.out, !context.global.noColor);
  std::fprintf(context.out, "%s%s\n", first ? "" : "\n",
               style.Paint("==> " + VisibleName(path) + " <==", Colour::kCyan).c_str());
  PrintText(context, app);
}

void PrintJson(Context& context, HostApp& app) {
  JsonOut json(context.out);
  bool first = true;
  json.Raw("[");
  for (QuickLinkNode& node : app.ha_QuickLink.ql_Nodes) {
    json.Raw(first ? "\n  " : ",\n  ");
    first = false;
    Node(json, app, node);
  }
  // With no nodes the bracket closes at once, giving [] on a single line.
  json.Raw(first ? "]\n" : "\n]\n");
}

void PrintJsonLine(Context& context, HostApp& app, const std::string& path) {
  JsonOut json(context.out);
  json.Raw("{\"file\": ");
  json.String(path);
  json.Raw(", \"nodes\": [");
  bool first = true;
  for (QuickLinkNode& node : app.ha_QuickLink.ql_Nodes) {
    // Nodes are separated by a comma and a space, not a line break, because the whole file has to
    // fit on one line.
    if (!first) json.Raw(", ");
    first = false;
    Node(json, app, node);
  }
  json.Raw("]}\n");
}

void PrintJsonLineError(Context& context, const std::string& path, const std::string& error) {
  JsonOut json(context.out);
  json.Raw("{\"file\": ");
  json.String(path);
  json.Raw(", \"error\": ");
  json.String(error);
  json.Raw("}\n");
}

}  // namespace corvane::cli
