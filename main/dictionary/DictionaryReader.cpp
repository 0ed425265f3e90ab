/*
 * Turns one child element of the root into records of a dictionary. The exported function builds a
 * short-lived reader for each call, which branches on the element's name: a lextra becomes a list
 * node, anything else is handled as an entry by its numeric type. Entry attributes are fetched in
 * one request into an array of text pointers, and the type then decides which of them are copied
 * into a new node. Nodes and member fields sit in owning pointers until the dictionary or a member
 * list has taken them, so an early return or a refused entry leaks nothing.
 */
#include "main/dictionary/DictionaryReader.h"

#include <strings.h>
#include <cstdint>
#include <iterator>
#include <memory>

#include "frame/xml_read.h"
#include "main/GetFunctions/Field.h"
#include "main/dictionary/DictionaryWriter.h"
#include "main/dictionary/LexNode.h"

namespace vendral {

namespace {

// Frees a node that goes out of scope before the dictionary has taken it over.
struct EntryDeleter {
  void operator()(LexNode* entry) const { DeleteLexNode(entry); }
};
using EntryPtr = std::unique_ptr<LexNode, EntryDeleter>;

struct FieldDeleter {
  void operator()(Field* field) const { FreeField(field); }
};
using FieldPtr = std::unique_ptr<Field, FieldDeleter>;

// A decimal number as the file has it (blanks, a sign, digits); 0 for none.
// Read here rather than through dos.library: a large file has hundreds of
// thousands of them.
int32_t Decimal(const char* text) {
  while (*text == ' ' || *text == '\t') ++text;
  // For " -42x" the blank is skipped, the sign noted, the digits add up to 42, and the x ends the
  // loop: the result is -42.
  const bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  int64_t value = 0;
  for (; *text >= '0' && *text <= '9'; ++text) {
    value = value * 10 + (*text - '0');
    // Clamped at each digit, so the next step is at most 2147483647 * 10 + 9 and a digit string of
    // any length cannot overflow the 64-bit value.
    if (value > INT32_MAX) value = INT32_MAX;
  }
  // The clamp comes before the sign, so the lowest result is -2147483647.
  return static_cast<int32_t>(negative ? -value : value);
}

// Holds borrowed pointers for the length of one call and owns none of them. The XML services are
// taken from the base once, at construction.
class ElementReader {
 public:
  ElementReader(LibraryBase* base, LexDictionary* dictionary)
      : base_(base), xml_(base->lb_IXML), dictionary_(dictionary) {}

  void Read(XmlElement* element) {
    const char* name = xml_->XMLGetAttribute(element, "ELEMENTID");
    // Names compare without regard to case. An element of another name, or of none, is treated as
    // an entry, where its type decides whether anything is kept.
    if (name && strcasecmp(name, "lextra") == 0) {
      ReadLextra(element);
    } else {
      ReadEntry(element);
    }
  }

 private:
  const char* Get(XmlElement* element, const char* name) {
    return xml_->XMLGetAttribute(element, name);
  }
  void Keep(EntryPtr entry) {
    // Ownership passes only when AddEntry succeeds; otherwise the entry is deleted as the
    // parameter goes out of scope and the count stays as it was.
    if (AddEntry(base_->lb_IHost, dictionary_, entry.get())) {
      entry.release();
      ++dictionary_->ld_Count;
    }
  }

  void ReadLextra(XmlElement* element) {
    ListNode node;
    const char* stampText = Get(element, "stamp");
    uint32_t stamp = stampText ? static_cast<uint32_t>(Decimal(stampText)) : 0;
    const char* name = Get(element, "name");
    const char* path = Get(element, "path");
    // The column order is shared with AppendLextra, which takes the name from column 0, the path
    // from column 2 and the stamp from column 3. Column 1 is the date for display and stays empty
    // when the element has no stamp, while column 3 then holds "0".
    node.ln_Columns = {name ? name : "",
                       stampText ? base_->lb_IHost->FormatDateStamp(stamp) : std::string(),
                       path ? path : "", std::to_string(stamp)};
    dictionary_->ld_Lextras.push_back(std::move(node));
  }

  // An entry's attributes, read in one go: a large dictionary has hundreds
  // of thousands of them.
  struct EntryTexts {
    // These are indexes into both values and the name table in ReadTexts, so a new attribute needs
    // its place in both, in the same order, before kCount.
    enum : size_t {
      kType,
      kTarget,
      kExtended,
      kDescription,
      kResult,
      kInterface,
      kFile,
      kLine,
      kCount
    };
    // Starts as all null, because null is how the code below tells an absent attribute from an
    // empty one.
    const char* values[kCount] = {};
  };
  void ReadTexts(XmlElement* element, EntryTexts& texts) {
    static constexpr const char* kNames[EntryTexts::kCount] = {
        "type", "target", "extended", "description", "result", "interface", "file", "line"};
    XmlServices::AttributeRequest requests[EntryTexts::kCount];
    // Each request pairs a name with the address of its slot, so the texts land in the caller's
    // array without a copy.
    for (size_t i = 0; i < EntryTexts::kCount; ++i) requests[i] = {kNames[i], &texts.values[i]};
    xml_->XMLGetAttributes(element, requests, EntryTexts::kCount);
  }
  // An absent attribute leaves the text as it is; an empty one stays none.
  static void Take(const char* value, std::string& text) {
    if (value) text = value;
  }

  void ReadEntry(XmlElement* element) {
    EntryTexts texts;
    ReadTexts(element, texts);
    const char* const* value = texts.values;
    const uint32_t type =
        value[EntryTexts::kType] ? static_cast<uint32_t>(Decimal(value[EntryTexts::kType])) : 0;
    // Handled before a node is allocated, since an enumeration makes a node for each of its values
    // and none for itself.
    if (type == LXT_ENUMERATION) {
      ReadEnumeration(element, texts);
      return;
    }
    // Any other type is dropped here, before anything is allocated.
    if (type != LXT_FUNCTION && type != LXT_INTERFACE && type != LXT_STRUCTURE &&
        type != LXT_DEFINE && type != LXT_ENUMVALUE) {
      return;
    }
    EntryPtr entry(NewLexNode());
    if (!entry) return;
    entry->lx_Type = type;
    Take(value[EntryTexts::kTarget], entry->lx_Target);
    // A structure takes neither "extended" nor "result", which AppendStructure does not write
    // either.
    if (type != LXT_STRUCTURE) Take(value[EntryTexts::kExtended], entry->lx_Extended);
    if (type == LXT_FUNCTION) Take(value[EntryTexts::kDescription], entry->lx_Description);
    if (type != LXT_STRUCTURE) Take(value[EntryTexts::kResult], entry->lx_Result);
    if (type == LXT_FUNCTION || type == LXT_INTERFACE) {
      Take(value[EntryTexts::kInterface], entry->lx_Interface);
    }
    // "line" counts only beside "file"; a function has neither.
    if (type != LXT_FUNCTION && value[EntryTexts::kFile]) {
      entry->lx_File = value[EntryTexts::kFile];
      entry->lx_Line = value[EntryTexts::kLine] ? Decimal(value[EntryTexts::kLine]) : 0;
    }
    // The entry's own members count as depth 0. They are read before the entry is handed over, so
    // the dictionary gets it complete.
    if (type == LXT_INTERFACE || type == LXT_STRUCTURE) ReadMembers(element, entry->lx_Fields, 0);
    Keep(std::move(entry));
  }

  // One value entry per "enumeration" child, named after its enumeration.
  void ReadEnumeration(XmlElement* element, const EntryTexts& texts) {
    const char* const* value = texts.values;
    const char* target = value[EntryTexts::kTarget];
    const char* extended = value[EntryTexts::kExtended];
    const char* file = value[EntryTexts::kFile];
    for (XmlElement* child : Children(xml_, element)) {
      const char* name = nullptr;
      const char* def = nullptr;
      const char* result = nullptr;
      const char* line = nullptr;
      const XmlServices::AttributeRequest requests[] = {
          {"ELEMENTID", &name}, {"def", &def}, {"result", &result}, {"line", &line}};
      xml_->XMLGetAttributes(child, requests, std::size(requests));
      // Children of other names are passed over; they do not end the enumeration.
      if (!name || strcasecmp(name, "enumeration") != 0) continue;
      EntryPtr entry(NewLexNode());
      // A failed allocation costs this one value, and the loop goes on with the next.
      if (!entry) continue;
      // With target "Color" on the parent and a child with def "RED", result "0" and line "12",
      // the node gets the enumeration value type, lx_Target "RED", lx_Result "0", lx_Line 12 and
      // lx_Interface "Color".
      entry->lx_Type = LXT_ENUMVALUE;
      Take(def, entry->lx_Target);
      Take(result, entry->lx_Result);
      // "extended" and "file" come from the parent and are repeated in each value's node, while
      // the line is the child's own.
      Take(extended, entry->lx_Extended);
      Take(file, entry->lx_File);
      if (line) entry->lx_Line = Decimal(line);
      Take(target, entry->lx_Interface);
      Keep(std::move(entry));
    }
  }

  void ReadMembers(XmlElement* parent, FieldList& members, int depth) {
    // Bounds the recursion below: depths 0 to 63 are read, and a union or structure at depth 63
    // stays without members.
    if (depth >= kMaxMemberDepth) return;
    // Room for all children at once, some of which may be skipped below, so the list need not grow
    // while it is filled.
    members.reserve(members.size() + static_cast<size_t>(xml_->XMLChildCount(parent)));
    for (XmlElement* child : Children(xml_, parent)) {
      const char* name = nullptr;
      const char* def = nullptr;
      const char* line = nullptr;
      const XmlServices::AttributeRequest requests[] = {
          {"ELEMENTID", &name}, {"def", &def}, {"line", &line}};
      xml_->XMLGetAttributes(child, requests, std::size(requests));
      // A member without a def is dropped together with everything nested in it.
      if (!def || !name) continue;
      uint8_t kind;
      if (strcasecmp(name, "field") == 0) {
        kind = FDK_FIELD;
      } else if (strcasecmp(name, "union") == 0) {
        kind = FDK_UNION;
      } else if (strcasecmp(name, "structure") == 0) {
        kind = FDK_STRUCTURE;
      } else {
        continue;
      }
      // A union or structure without child elements is not kept.
      if (kind != FDK_FIELD && xml_->XMLChildCount(child) == 0) continue;
      FieldPtr field(AllocField());
      if (!field) continue;
      field->fd_Kind = kind;
      field->fd_Def = def;
      if (kind == FDK_FIELD) {
        // A line number is taken for plain fields alone; unions and structures get their nested
        // members instead.
        if (line) field->fd_Line = Decimal(line);
      } else {
        ReadMembers(child, field->fd_Fields, depth + 1);
      }
      // Pushed before it is released: should push_back throw, the owning pointer still frees the
      // field.
      members.push_back(field.get());
      field.release();
    }
  }

  LibraryBase* base_;
  XmlServices* xml_;
  LexDictionary* dictionary_;
};

}  // namespace

void ReadDictionaryElement(LibraryBase* base, LexDictionary* dictionary, XmlElement* element) {
  // A missing argument makes the call do nothing, so the reader can use all three pointers
  // unchecked.
  if (!base || !dictionary || !element) return;
  ElementReader(base, dictionary).Read(element);
}

}  // namespace vendral
