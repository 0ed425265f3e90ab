// The gadget class libraries ("gadgets/layout.gadget", "gadgets/string.gadget",
// ...): each one's "main" interface makes objects of its class.
#pragma once

#include "host/exec.h"
#include "host/gui/gadget.h"

class GadgetClass : public Interface {
 public:
  virtual GadgetKind ClassKind() const = 0;
  // None when it cannot be made. Objects that never join a window are
  // given back with DisposeObject.
  virtual Gadget* NewObject(const GadgetSpec& spec) = 0;
  virtual void DisposeObject(Gadget* object) = 0;
};

// "intuition.library": the screens, and the public classes every system
// has without opening them (such as "button.gadget").
class IntuitionServices : public Interface {
 public:
  virtual GadgetClass* PublicClass(const char* name) = 0;
  virtual void WBenchToFront() = 0;
};
