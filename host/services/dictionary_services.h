// Host operations on dictionaries and the error-help list.
#pragma once

#include "host/errorhelp.h"

class DictionaryServices {
 public:
  virtual ~DictionaryServices() = default;
  // Appends the entries of an error-help file to list; false when it could
  // not be read at all (what could be read stays).
  virtual bool LoadLexFile(ErrorHelpList* list, const char* name) = 0;
  virtual void FreeLexFile(ErrorHelpList* list) = 0;
};
