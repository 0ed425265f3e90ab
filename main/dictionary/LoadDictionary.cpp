/*
 * Makes the dictionary current, either by adding a use to the one in memory or by parsing its
 * file. Entries are read by a hook while the parser runs, into a dictionary that is already
 * current. Every failure after that point therefore has to go through Drop, as well as closing the
 * progress window and freeing the document.
 */
#include "main/dictionary/LoadDictionary.h"

#include <cstdio>
#include <string>

#include "frame/globals.h"
#include "frame/library.h"
#include "frame/xml_read.h"
#include "main/dictionary/Dictionary.h"
#include "main/dictionary/DictionaryReader.h"
#include "main/dictionary/DictionaryTexts.h"
#include "main/dictionary/SaveDictionary.h"

namespace vendral {

namespace {

constexpr int32_t kCurrentVersion = 6;

void ShowCorrupted(LibraryBase* base, HostApp* app, int32_t line, int32_t code) {
  HostServices* host = base->lb_IHost;
  const char* format = GetString(base, msg::kCorrupted);
  const char* reason = XmlErrorText(code);
  // The first pass only measures. The second is told one byte more than the string's size, so that
  // its terminator falls on the string's own.
  int length = std::snprintf(nullptr, 0, format, static_cast<long>(line), reason);
  std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
  std::snprintf(text.data(), text.size() + 1, format, static_cast<long>(line), reason);
  host->ShowRequester(app, kCorvaneTitle, text.c_str(), GetString(base, msg::kOkButton),
                      host->MainWindow(app), REQ_INFO);
}

// Forgets the dictionary just made: freed, none current.
void Drop(LibraryBase* base, LexDictionary* dictionary) {
  ReleaseDictionary(base, dictionary);
  base->lb_Dictionary = nullptr;
}

}  // namespace

uint32_t ParseBuildFlags(const char* text) {
  if (!text) return 0;
  unsigned long flags = 0;
  // Reading stops at the first character that is not a hex digit: "0x1" gives 1 and "1F" gives 31.
  // Text with no leading digits gives 0.
  if (std::sscanf(text, " %lx", &flags) != 1) return 0;
  return static_cast<uint32_t>(flags);
}

int32_t LoadDictionary(PluginInterface* self, HostApp* app, HostProject* /*project*/) {
  if (!self || !app) return LOAD_NO_RECORD;
  LibraryBase* base = BaseOf(self);
  HostServices* host = base->lb_IHost;
  XmlServices* xml = base->lb_IXML;
  // Tested before the current dictionary, so one in memory is released once its file has gone.
  if (!host->DictionaryExists(app, kDictionaryFileName)) {
    ReleaseDictionary(base, base->lb_Dictionary);
    base->lb_Dictionary = nullptr;
    return LOAD_MISSING;
  }
  if (base->lb_Dictionary) {
    ++base->lb_Dictionary->ld_UseCount;
    return LOAD_OK;
  }
  const std::string path = DictionaryFilePath(app, kDictionaryFileName);
  XmlDocument* document = xml ? xml->XMLNewDocument() : nullptr;
  if (!document) return LOAD_CORRUPT;

  ProgressWindow* progress = host->OpenProgress(
      app, app->ha_ScreenName.c_str(), GetString(base, msg::kLoadingText), nullptr, 100, nullptr);
  LexDictionary* dictionary = host->AllocDictionary(app, kDictionaryFileName);
  base->lb_Dictionary = dictionary;
  if (!dictionary) {
    host->CloseProgress(progress);
    xml->XMLFreeDocument(document);
    return LOAD_NO_RECORD;
  }

  const int64_t started = SecondsNow();
  int32_t shown = 0;
  // The window is updated only when the figure grows: figures 3, 3, 4 make two updates.
  xml->XMLSetParseHook(document, [&](XmlElement* element, int32_t figure) {
    ReadDictionaryElement(base, dictionary, element);
    if (figure > shown) {
      shown = figure;
      host->SetProgress(progress, static_cast<uint32_t>(figure), nullptr);
    }
  });
  int32_t line = 0;
  const int32_t error = xml->XMLParseFile(document, path, &line);
  // The hook refers to locals of this function, so it is removed as soon as parsing ends.
  xml->XMLSetParseHook(document, nullptr);
  if (error != XMLERR_OK) {
    // The window goes before the requester takes its place.
    host->CloseProgress(progress);
    ShowCorrupted(base, app, line, error);
    Drop(base, dictionary);
    xml->XMLFreeDocument(document);
    return LOAD_CORRUPT;
  }
  dictionary->ld_LoadSeconds = static_cast<uint32_t>(SecondsNow() - started);

  XmlElement* root = xml->XMLNextChild(document, nullptr);
  const char* version = root ? xml->XMLGetAttribute(root, "version") : nullptr;
  // Version "5" is discarded, and so is an unreadable one, which counts as 0; "6", anything higher
  // or no version at all passes. The root is looked at only after parsing, so the entries already
  // read are dropped with the dictionary.
  if (version && DecimalOf(version).value_or(0) < kCurrentVersion) {
    Drop(base, dictionary);
    host->CloseProgress(progress);
    xml->XMLFreeDocument(document);
    return LOAD_OLD;
  }
  dictionary->ld_BuildFlags =
      ParseBuildFlags(root ? xml->XMLGetAttribute(root, "buildflags") : nullptr);
  // This first use matches the one added for a dictionary already in memory.
  ++dictionary->ld_UseCount;
  host->CloseProgress(progress);
  xml->XMLFreeDocument(document);
  return LOAD_OK;
}

}  // namespace vendral
