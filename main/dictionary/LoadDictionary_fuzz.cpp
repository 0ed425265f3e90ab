// Fuzz target: any bytes as the dictionary file. It is loaded; what loads is
// looked up, saved, loaded again and released.
#include <cstdint>
#include <cstdlib>

#include "main/dictionary/FindDefinition.h"
#include "testsupport/fuzz_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static testsupport::FuzzHost fuzz;
  PluginInterface* main = fuzz.main();
  HostApp* app = fuzz.app();
  fuzz.Write("config/Dictionaries/Vendral.lex", data, size);
  if (main->LoadDictionary(main, app, nullptr) != 0) return 0;
  LexDictionary* dictionary = main->GetDictionary(main);
  if (!dictionary) std::abort();
  vendral::LibraryBase* base = vendral::BaseOf(main);
  for (const char* word : {"Open", "IDOS", "X", "a&b"}) {
    LexNode* found = main->FindDefinition(main, app, nullptr, word);
    if (found && found->lx_Temporary) main->FreeLexNode(main, app, found);
    vendral::FindInterfaceGlobal(base, word);
  }
  if (main->SaveDictionary(main, app, nullptr, dictionary, 1) != 1) std::abort();
  main->FreeDictionary(main, app, nullptr, nullptr);
  // What was saved reads back.
  if (main->LoadDictionary(main, app, nullptr) != 0) std::abort();
  main->FreeDictionary(main, app, nullptr, nullptr);
  return 0;
}
