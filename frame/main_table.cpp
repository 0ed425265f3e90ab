#include "frame/main_table.h"

#include <cstring>

#include "frame/attrs.h"
#include "frame/guarded.h"
#include "frame/library.h"
#include "frame/slot_groups.h"

namespace vendral {

namespace {

uint32_t MainObtain(PluginInterface* self) {
  return ++self->RefCount;
}
uint32_t MainRelease(PluginInterface* self) {
  return --self->RefCount;
}
void MainExpunge(PluginInterface* /*self*/) {}

// Empty slots, and slots whose work is not there yet, answer 0.
uintptr_t NotBuilt(PluginInterface* /*self*/, ...) {
  return 0;
}

}  // namespace

void FillMainInterface(PluginInterface* iface, LibraryBase* base) {
  iface->Data = base;
  iface->RefCount = 0;
  iface->Obtain = MainObtain;
  iface->Release = MainRelease;
  iface->Expunge = MainExpunge;
  iface->Clone = nullptr;

  // Every slot answers 0 until its subsystem puts its method there.
  auto* slots = reinterpret_cast<unsigned char*>(iface) + kPluginFirstSlot;
  SlotMethod notBuilt = NotBuilt;
  for (int n = 0; n < kPluginSlotCount; ++n) {
    std::memcpy(slots + n * sizeof(void*), &notBuilt, sizeof notBuilt);
  }
  iface->GetPluginAttrs = Guarded<&GetPluginAttrs>;
  iface->SetPluginAttrs = Guarded<&SetPluginAttrs>;

  FillProjectDataSlots(iface);
  FillOutputSlots(iface);
  FillQuickLinkSlots(iface);
  FillBuildSlots(iface);
  FillMakefileSlots(iface);
  FillDictionarySlots(iface);
  FillSettingsSlots(iface);
  FillToolSlots(iface);
  FillImportSlots(iface);
  FillHelpSlots(iface);
}

}  // namespace vendral
