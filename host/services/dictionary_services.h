// Host operations on dictionaries and the error-help list.
#pragma once

#include <cstdint>

#include "host/dictionary.h"
#include "host/errorhelp.h"
#include "host/records.h"

class DictionaryServices {
 public:
  virtual ~DictionaryServices() = default;
  // Appends the entries of an error-help file to list; false when it could
  // not be read at all (what could be read stays).
  virtual bool LoadLexFile(ErrorHelpList* list, const char* name) = 0;
  virtual void FreeLexFile(ErrorHelpList* list) = 0;

  // A new, empty dictionary record named name, use count 0; none when
  // memory is short. The plug-in frees it (FreeDictionary).
  virtual LexDictionary* AllocDictionary(HostApp* app, const char* name) = 0;
  // Takes over a dictionary that a rebuild replaced, with all its uses.
  virtual void DiscardDictionary(HostApp* app, LexDictionary* dictionary) = 0;
  // The bucket of a name, 0 to 65535: its first two characters with case
  // ignored, so that every name a typed prefix of two can begin lies in the
  // prefix's own bucket.
  virtual uint32_t HashName(const char* name) = 0;
  // True when the dictionary file of this name exists in the host's
  // dictionary directory.
  virtual bool DictionaryExists(HostApp* app, const char* name) = 0;
  // Non-zero when that plug-in's dictionary is in memory.
  virtual int32_t IsDictionaryLoaded(HostApp* app, PluginInterface* plugin) = 0;
  // Has the project's plug-in load the dictionary file of this name and make
  // it current (the project holds one use): 0 loaded, 1 the file on disk is
  // an old version, 2 it is damaged, 3 there is no file, 4 no record to
  // load it into.
  virtual int32_t LoadProjectDictionary(HostApp* app, HostProject* project, const char* name) = 0;
  // The host's editor of a lex file such as the error-help list: labels are
  // the kinds an entry can apply to. Non-zero when the list was changed.
  virtual int32_t EditLexFile(HostApp* app, HostProject* project, ErrorHelpList* list,
                              const char* fileName, const NodeList* labels, int32_t mode) = 0;
};
