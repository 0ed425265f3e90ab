// The stand-in GUI class libraries: "classes/window.class", the gadget
// classes and intuition's public classes, all making objects of the plain
// data model. Windows need a back end; without one none can be made.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "corvane/gui/backend.h"
#include "host/gui/classes.h"
#include "host/gui/window.h"

namespace corvane {
class StandInSystem;
}

namespace corvane::gui {

class GadgetClassLibrary : public GadgetClass {
 public:
  explicit GadgetClassLibrary(GadgetKind kind) : kind_(kind) {}
  GadgetKind ClassKind() const override { return kind_; }
  Gadget* NewObject(const GadgetSpec& spec) override;
  void DisposeObject(Gadget* object) override;

 private:
  GadgetKind kind_;
};

class WindowClassLibrary : public WindowClass {
 public:
  void SetBackend(Backend* backend) { backend_ = backend; }
  Backend* backend() const { return backend_; }
  GuiWindow* NewWindow(const WindowSpec& spec) override;
  void DisposeWindow(GuiWindow* window) override;

 private:
  Backend* backend_ = nullptr;
};

class IntuitionLibrary : public IntuitionServices {
 public:
  GadgetClass* PublicClass(const char* name) override;
  void WBenchToFront() override { ++workbenchToFront_; }
  int workbenchToFront() const { return workbenchToFront_; }

 private:
  GadgetClassLibrary button_{GadgetKind::Button};
  int workbenchToFront_ = 0;
};

// Every GUI library, registered with the system under its AmigaOS name.
class GuiLibraries {
 public:
  void Register(StandInSystem& system, uint32_t version);
  void SetBackend(Backend* backend) { window_.SetBackend(backend); }
  Backend* backend() const { return window_.backend(); }
  IntuitionLibrary& intuition() { return intuition_; }

 private:
  WindowClassLibrary window_;
  IntuitionLibrary intuition_;
  std::vector<std::unique_ptr<GadgetClassLibrary>> gadgets_;
};

}  // namespace corvane::gui
