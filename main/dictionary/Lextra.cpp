/*
 * Merges an add-on file of entries into the current dictionary. AddLextra parses the whole file
 * first, then AddEntries turns each "entry" child into a LexNode and files it under a progress
 * window. Only a run that was not cancelled goes on to Record and SaveDictionary, in that order,
 * so the saved file also lists the Lextra.
 */
#include "main/dictionary/Lextra.h"

#include "frame/globals.h"
#include "frame/library.h"
#include "frame/xml_read.h"
#include "main/GetFunctions/Prototype.h"
#include "main/dictionary/DictionaryTexts.h"
#include "main/dictionary/LexNode.h"
#include "main/dictionary/SaveDictionary.h"

namespace vendral {

namespace {

// An entry from a Lextra's "entry" element; none when memory is short.
LexNode* EntryOf(XmlServices* xml, XmlElement* element) {
  LexNode* entry = NewLexNode();
  if (!entry) return nullptr;
  try {
    // A missing attribute leaves the text empty. The assignment may throw, which is why the whole
    // filling sits in the try.
    auto take = [&](const char* name, std::string& text) {
      if (const char* value = xml->XMLGetAttribute(element, name)) text = value;
    };
    take("target", entry->lx_Target);
    take("extended", entry->lx_Extended);
    take("description", entry->lx_Description);
    take("result", entry->lx_Result);
    take("interface", entry->lx_Interface);
    // Only these two are collapsed; the description keeps its spacing as read.
    CollapseSpaces(entry->lx_Extended);
    CollapseSpaces(entry->lx_Result);
    const char* type = xml->XMLGetAttribute(element, "type");
    // No type means a function, but a type that is not a decimal number becomes 0.
    entry->lx_Type = type ? static_cast<uint32_t>(DecimalOf(type).value_or(0)) : LXT_FUNCTION;
  } catch (...) {
    DeleteLexNode(entry);
    return nullptr;
  }
  return entry;
}

// Adds one "lextra" element's entries; false when cancelled.
bool AddEntries(LibraryBase* base, HostApp* app, XmlElement* lextra, bool& added) {
  HostServices* host = base->lb_IHost;
  XmlServices* xml = base->lb_IXML;
  LexDictionary* dictionary = base->lb_Dictionary;
  ProgressWindow* progress = host->OpenProgress(
      app, app->ha_ScreenName.c_str(), GetString(base, msg::kAddingLextraText),
      GetString(base, msg::kAddingLextra), static_cast<uint32_t>(xml->XMLChildCount(lextra)),
      GetString(base, msg::kCancelButton));
  bool cancelled = false;
  uint32_t done = 0;
  for (XmlElement* child : Children(xml, lextra)) {
    // Other children are skipped without a progress step, though they count towards the window's
    // maximum: two entries and a note end at 2 of 3.
    if (!ElementIs(xml, child, "entry")) continue;
    // Asked before each entry is made, so a cancel keeps those already filed.
    if (host->CheckProgressCancel(progress) != PROGRESS_GOING) {
      cancelled = true;
      break;
    }
    if (LexNode* entry = EntryOf(xml, child)) {
      if (AddEntry(host, dictionary, entry)) {
        added = true;
      } else {
        // A refused entry is in no bucket and still belongs to this loop.
        DeleteLexNode(entry);
      }
    }
    host->SetProgress(progress, ++done, nullptr);
  }
  host->CloseProgress(progress);
  return !cancelled;
}

// The installed Lextra's node: name, date, path, stamp.
void Record(LibraryBase* base, const std::string& path) {
  // The path as given serves when the file cannot be locked or named.
  std::string full = path;
  if (DosLock* lock = IDOS->Lock(path, SHARED_LOCK)) {
    std::string named;
    if (IDOS->NameFromLock(lock, named)) full = named;
    IDOS->UnLock(lock);
  }
  // One stamp feeds both the readable date and the raw seconds, so the two columns agree.
  const uint32_t stamp = static_cast<uint32_t>(SecondsNow());
  ListNode node;
  node.ln_Columns = {full.substr(IDOS->FilePart(full)), base->lb_IHost->FormatDateStamp(stamp),
                     full, std::to_string(stamp)};
  base->lb_Dictionary->ld_Lextras.push_back(std::move(node));
}

}  // namespace

uint32_t AddLextra(PluginInterface* self, HostApp* app, HostProject* project,
                   const std::string& path) {
  if (!self || !app) return 0;
  LibraryBase* base = BaseOf(self);
  HostServices* host = base->lb_IHost;
  XmlServices* xml = base->lb_IXML;
  if (!base->lb_Dictionary || !host->FileExists(path.c_str())) return 0;
  XmlDocument* document = xml->XMLNewDocument();
  if (!document) return 0;
  int32_t line = 0;
  XmlElement* root = nullptr;
  if (xml->XMLParseFile(document, path, &line) == XMLERR_OK) {
    root = xml->XMLNextChild(document, nullptr);
  }
  bool added = false;
  // A document has one top-level element: the Lextra.
  if (root && ElementIs(xml, root, "lextra") && AddEntries(base, app, root, added)) {
    Record(base, path);
    SaveDictionary(self, app, project, base->lb_Dictionary, 1);
  }
  // The entries hold their own copies of the texts, so they outlive the document.
  xml->XMLFreeDocument(document);
  return added ? 1 : 0;
}

}  // namespace vendral
