/*
 * Gives the plug-in its GUI classes as libraries whose objects are ModelGadget and ModelWindow.
 * Register adds them to the system under their names, buttons come from PublicClass instead, and a
 * back end must be set before NewWindow can succeed.
 */
#include "corvane/gui/gui_classes.h"

#include <cstring>
#include <new>

#include "corvane/host/system.h"

namespace corvane::gui {

namespace {

struct ClassName {
  const char* name;
  GadgetKind kind;
};

const ClassName kGadgetClasses[] = {
    {"gadgets/layout.gadget", GadgetKind::Layout},
    {"gadgets/string.gadget", GadgetKind::String},
    {"gadgets/integer.gadget", GadgetKind::Integer},
    {"gadgets/checkbox.gadget", GadgetKind::CheckBox},
    {"gadgets/chooser.gadget", GadgetKind::Chooser},
    {"gadgets/clicktab.gadget", GadgetKind::ClickTab},
    {"gadgets/listbrowser.gadget", GadgetKind::ListBrowser},
    {"gadgets/space.gadget", GadgetKind::Space},
    {"images/label.image", GadgetKind::Label},
    {"gadgets/richeditor.gadget", GadgetKind::RichEdit},
    {"gadgets/radiobutton.gadget", GadgetKind::RadioButton},
};

}  // namespace

Gadget* GadgetClassLibrary::NewObject(const GadgetSpec& spec) {
  return new (std::nothrow) ModelGadget(kind_, spec);
}

// For objects that nothing owns yet: a gadget that joined a layout, tab bar or window is held
// there by a unique_ptr and goes with it.
void GadgetClassLibrary::DisposeObject(Gadget* object) {
  delete static_cast<ModelGadget*>(object);
}

GuiWindow* WindowClassLibrary::NewWindow(const WindowSpec& spec) {
  // The spec's root is not taken over in this case and stays with the caller.
  if (!backend_) return nullptr;
  return new (std::nothrow) ModelWindow(backend_, spec);
}

void WindowClassLibrary::DisposeWindow(GuiWindow* window) {
  delete static_cast<ModelWindow*>(window);
}

GadgetClass* IntuitionLibrary::PublicClass(const char* name) {
  if (name && std::strcmp(name, "button.gadget") == 0) return &button_;
  return nullptr;
}

// The system is handed plain pointers into this object. The vector holds each gadget library
// through a unique_ptr, so its address stays the same while the vector grows.
void GuiLibraries::Register(StandInSystem& system, uint32_t version) {
  system.AddLibrary("intuition.library", version, &intuition_);
  system.AddLibrary("classes/window.class", version, &window_);
  for (const ClassName& entry : kGadgetClasses) {
    gadgets_.push_back(std::make_unique<GadgetClassLibrary>(entry.kind));
    system.AddLibrary(entry.name, version, gadgets_.back().get());
  }
}

}  // namespace corvane::gui
