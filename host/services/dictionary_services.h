// Host operations on dictionaries and the error-help list.
#pragma once

#include <cstdint>

#include "host/dictionary.h"
#include "host/errorhelp.h"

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
  // Whether the dictionary file name exists in the configuration's
  // "Dictionaries" directory.
  virtual bool DictionaryExists(HostApp* app, const char* name) = 0;
  // The bucket of a name, 0 to 65535: its first two characters with case
  // ignored, so that every name a typed prefix of two can begin lies in the
  // prefix's own bucket.
  virtual uint32_t HashName(const char* name) = 0;
};
