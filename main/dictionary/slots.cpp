// This subsystem's methods in the "main" table.
#include "frame/guarded.h"
#include "frame/slot_groups.h"
#include "main/dictionary/BuildDictionary.h"
#include "main/dictionary/Dictionary.h"
#include "main/dictionary/EditDictionary.h"
#include "main/dictionary/FindDefinition.h"
#include "main/dictionary/LexNode.h"
#include "main/dictionary/LoadDictionary.h"
#include "main/dictionary/SaveDictionary.h"

namespace vendral {

void FillDictionarySlots(PluginInterface* iface) {
  iface->BuildDictionary = Guarded<&BuildDictionary>;
  iface->ConfirmBuildDictionary = Guarded<&ConfirmBuildDictionary>;
  iface->AllocLexNode = Guarded<&AllocLexNode>;
  iface->FreeLexNode = Guarded<&FreeLexNode>;
  iface->GetLexNodeAttrs = Guarded<&GetLexNodeAttrs>;
  iface->LoadDictionary = Guarded<&LoadDictionary>;
  iface->SaveDictionary = Guarded<&SaveDictionary>;
  iface->FindDefinition = Guarded<&FindDefinition>;
  iface->AddLexNode = Guarded<&AddLexNode>;
  iface->GetDictionary = Guarded<&GetDictionary>;
  iface->FreeDictionary = Guarded<&FreeDictionary>;
  iface->EditDictionary = Guarded<&EditDictionary>;
}

}  // namespace vendral
