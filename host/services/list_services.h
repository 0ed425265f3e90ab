// Host operations on the lists it shows and the records it keeps for them.
#pragma once

#include <cstdint>

#include "host/records.h"

class ListServices {
 public:
  virtual ~ListServices() = default;
  // A construct record with copies of the texts; none when it cannot be made.
  virtual Construct* NewConstruct(HostApp* app, const char* name, const char* text, int32_t prompt,
                                  const char* body, const char* image) = 0;
  // Frees the construct records hung on the list's nodes and empties the list.
  virtual void FreeConstructList(NodeList* list) = 0;
  // The host's construct editor on a construct list; non-zero when changed.
  virtual int32_t EditConstructs(HostApp* app, NodeList* constructs) = 0;
};
