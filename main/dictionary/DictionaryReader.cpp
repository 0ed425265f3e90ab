#include "main/dictionary/DictionaryReader.h"

#include <strings.h>
#include <cstdint>
#include <memory>

#include "frame/xml_read.h"
#include "main/GetFunctions/Field.h"
#include "main/dictionary/DictionaryWriter.h"
#include "main/dictionary/LexNode.h"

namespace vendral {

namespace {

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
  const bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  int64_t value = 0;
  for (; *text >= '0' && *text <= '9'; ++text) {
    value = value * 10 + (*text - '0');
    if (value > INT32_MAX) value = INT32_MAX;
  }
  return static_cast<int32_t>(negative ? -value : value);
}

class ElementReader {
 public:
  ElementReader(LibraryBase* base, LexDictionary* dictionary)
      : base_(base), xml_(base->lb_IXML), dictionary_(dictionary) {}

  void Read(XmlElement* element) {
    const char* name = xml_->XMLGetAttribute(element, "ELEMENTID");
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
  // An absent attribute leaves the text as it is; an empty one stays none.
  void Take(XmlElement* element, const char* name, std::string& text) {
    if (const char* value = Get(element, name)) text = value;
  }
  int32_t Number(XmlElement* element, const char* name) {
    const char* value = Get(element, name);
    return value ? Decimal(value) : 0;
  }
  // "line" counts only beside "file".
  void TakePlace(XmlElement* element, LexNode& entry) {
    if (!Get(element, "file")) return;
    Take(element, "file", entry.lx_File);
    entry.lx_Line = Number(element, "line");
  }

  void Keep(EntryPtr entry) {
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
    node.ln_Columns = {name ? name : "",
                       stampText ? base_->lb_IHost->FormatDateStamp(stamp) : std::string(),
                       path ? path : "", std::to_string(stamp)};
    dictionary_->ld_Lextras.push_back(std::move(node));
  }

  void ReadEntry(XmlElement* element) {
    EntryPtr entry(NewLexNode());
    if (!entry) return;
    entry->lx_Type = static_cast<uint32_t>(Number(element, "type"));
    switch (entry->lx_Type) {
      case LXT_FUNCTION:
        Take(element, "target", entry->lx_Target);
        Take(element, "extended", entry->lx_Extended);
        Take(element, "description", entry->lx_Description);
        Take(element, "result", entry->lx_Result);
        Take(element, "interface", entry->lx_Interface);
        break;
      case LXT_INTERFACE:
        Take(element, "target", entry->lx_Target);
        Take(element, "extended", entry->lx_Extended);
        Take(element, "result", entry->lx_Result);
        Take(element, "interface", entry->lx_Interface);
        TakePlace(element, *entry);
        ReadMembers(element, entry->lx_Fields, 0);
        break;
      case LXT_STRUCTURE:
        Take(element, "target", entry->lx_Target);
        TakePlace(element, *entry);
        ReadMembers(element, entry->lx_Fields, 0);
        break;
      case LXT_DEFINE:
      case LXT_ENUMVALUE:
        Take(element, "target", entry->lx_Target);
        Take(element, "result", entry->lx_Result);
        Take(element, "extended", entry->lx_Extended);
        TakePlace(element, *entry);
        break;
      case LXT_ENUMERATION:
        ReadEnumeration(element);
        return;
      default:
        return;
    }
    Keep(std::move(entry));
  }

  // One value entry per "enumeration" child, named after its enumeration.
  void ReadEnumeration(XmlElement* element) {
    std::string target, extended, file;
    Take(element, "target", target);
    Take(element, "extended", extended);
    Take(element, "file", file);
    for (XmlElement* child : Children(xml_, element)) {
      if (!ElementIs(xml_, child, "enumeration")) continue;
      EntryPtr value(NewLexNode());
      if (!value) continue;
      value->lx_Type = LXT_ENUMVALUE;
      Take(child, "def", value->lx_Target);
      Take(child, "result", value->lx_Result);
      value->lx_Extended = extended;
      value->lx_File = file;
      if (Get(child, "line")) value->lx_Line = Number(child, "line");
      value->lx_Interface = target;
      Keep(std::move(value));
    }
  }

  void ReadMembers(XmlElement* parent, FieldList& members, int depth) {
    if (depth >= kMaxMemberDepth) return;
    for (XmlElement* child : Children(xml_, parent)) {
      const char* def = Get(child, "def");
      if (!def) continue;
      uint8_t kind;
      if (ElementIs(xml_, child, "field")) {
        kind = FDK_FIELD;
      } else if (ElementIs(xml_, child, "union")) {
        kind = FDK_UNION;
      } else if (ElementIs(xml_, child, "structure")) {
        kind = FDK_STRUCTURE;
      } else {
        continue;
      }
      if (kind != FDK_FIELD && xml_->XMLChildCount(child) == 0) continue;
      FieldPtr field(AllocField());
      if (!field) continue;
      field->fd_Kind = kind;
      field->fd_Def = def;
      if (kind == FDK_FIELD) {
        if (Get(child, "line")) field->fd_Line = Number(child, "line");
      } else {
        ReadMembers(child, field->fd_Fields, depth + 1);
      }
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
  if (!base || !dictionary || !element) return;
  ElementReader(base, dictionary).Read(element);
}

}  // namespace vendral
