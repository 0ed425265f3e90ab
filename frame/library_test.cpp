#include <gtest/gtest.h>

#include "frame/catalog.h"
#include "frame/identity.h"
#include "frame/library.h"
#include "testsupport/plugin_fixture.h"

namespace {

using testsupport::InitForTest;

class Library : public testsupport::PluginFixture {
 protected:
  PluginLibrary* Init() { return InitForTest(&host().system(), nullptr); }
  static void* Expunge(PluginLibrary* library) {
    return library->lib_Manager.Expunge(&library->lib_Manager);
  }
};

TEST_F(Library, HeaderCarriesTheIdentity) {
  PluginLibrary* library = Init();
  ASSERT_NE(library, nullptr);
  EXPECT_STREQ(library->lib_Name, "Vendral.CCPlugin");
  EXPECT_EQ(library->lib_Version, 6);
  EXPECT_EQ(library->lib_Revision, 25);
  EXPECT_STREQ(library->lib_IdString, "Vendral.CCPlugin 6.25 (16.10.2017)\r\n");
  EXPECT_EQ(library->lib_Type, NT_LIBRARY);
  EXPECT_EQ(library->lib_Pri, 0);
  EXPECT_EQ(library->lib_OpenCnt.load(), 0);
  EXPECT_EQ(Expunge(library), nullptr);  // no segment list in a linked-in library
}

TEST_F(Library, OpenRefusesVersionsAboveSix) {
  PluginLibrary* library = Init();
  ASSERT_NE(library, nullptr);
  LibraryManagerInterface* manager = &library->lib_Manager;
  EXPECT_EQ(manager->Open(manager, 7), nullptr);
  EXPECT_EQ(library->lib_OpenCnt.load(), 0);
  for (uint32_t version : {0u, 1u, 6u}) {
    EXPECT_EQ(manager->Open(manager, version), library) << version;
  }
  EXPECT_EQ(library->lib_OpenCnt.load(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(manager->Close(manager), nullptr);
  Expunge(library);
}

TEST_F(Library, ExpungeWaitsUntilNobodyHasItOpen) {
  StartPlugin();
  PluginLibrary* library = host().plugin()->library();
  EXPECT_EQ(Expunge(library), nullptr);
  EXPECT_TRUE(library->lib_Flags & LIBF_DELEXP);
  // Still working after the refused expunge.
  PluginInterface* iface = main();
  uintptr_t cell = 0;
  TagItem tags[] = {{16, reinterpret_cast<uintptr_t>(&cell)}, {TAG_DONE, 0}};
  EXPECT_EQ(iface->GetPluginAttrs(iface, app(), nullptr, tags), 1u);
  EXPECT_TRUE(host().plugin()->CloseAndExpunge());
  EXPECT_TRUE(host().system().StillOpen().empty());
}

TEST_F(Library, ManagerCountsAreAtomicCounters) {
  PluginLibrary* library = Init();
  ASSERT_NE(library, nullptr);
  LibraryManagerInterface* manager = &library->lib_Manager;
  EXPECT_EQ(manager->Obtain(manager), 1u);
  EXPECT_EQ(manager->Obtain(manager), 2u);
  EXPECT_EQ(manager->Release(manager), 1u);
  EXPECT_EQ(manager->Release(manager), 0u);
  Expunge(library);
}

TEST_F(Library, LastCloseForgetsTheMenuStrip) {
  PluginLibrary* library = Init();
  ASSERT_NE(library, nullptr);
  auto* base = static_cast<vendral::LibraryBase*>(library);
  LibraryManagerInterface* manager = &library->lib_Manager;
  manager->Open(manager, 6);
  manager->Open(manager, 6);
  auto* strip = reinterpret_cast<Menu*>(0x1000);
  base->lb_MenuStrip = strip;
  manager->Close(manager);
  EXPECT_EQ(base->lb_MenuStrip, strip);
  manager->Close(manager);
  EXPECT_EQ(base->lb_MenuStrip, nullptr);
  Expunge(library);
}

// Every one of the 29 libraries is needed: take any one away, or only its
// interface, or offer it too old, and the plug-in does not come up, leaving
// nothing open behind it.
TEST_F(Library, InitialisationFailsWithoutAnyOneLibrary) {
  enum class Loss { kLibrary, kInterface, kOldVersion };
  for (const char* name : vendral::kLibraryNames) {
    for (Loss loss : {Loss::kLibrary, Loss::kInterface, Loss::kOldVersion}) {
      MakeHost();
      corvane::StandInSystem& system = host().system();
      if (loss == Loss::kLibrary) system.SetAvailable(name, false);
      if (loss == Loss::kInterface) system.SetInterfaceAvailable(name, false);
      if (loss == Loss::kOldVersion) system.SetVersion(name, 52);
      EXPECT_EQ(Init(), nullptr) << name << " loss " << static_cast<int>(loss);
      EXPECT_TRUE(system.StillOpen().empty()) << name;
    }
  }
}

TEST_F(Library, OpensTheLibrariesInOrderAndClosesThemAll) {
  PluginLibrary* library = Init();
  ASSERT_NE(library, nullptr);
  auto* base = static_cast<vendral::LibraryBase*>(library);
  for (size_t i = 0; i < vendral::kLibraryNames.size(); ++i) {
    EXPECT_EQ(host().system().OpenCount(vendral::kLibraryNames[i]), 1);
    EXPECT_NE(base->lb_Libraries[i].iface, nullptr);
  }
  EXPECT_EQ(base->lb_IHost, &host().host());
  Expunge(library);
  EXPECT_TRUE(host().system().StillOpen().empty());
}

TEST_F(Library, TextsAreEnglishWithoutACatalogAndTranslatedWithOne) {
  StartPlugin();
  EXPECT_STREQ(vendral::GetString(base(), vendral::msg::kCompileMenu),
               "Compile the current project");
  host().UnloadPlugin();

  config().Write("progdir/catalogs/deutsch/Vendral.catalog",
                 "; test catalog\n7027=Projekt \\\"kompilieren\\\"\n7019=Zeile 1\\nZeile 2\n");
  std::vector<std::string> errors;
  corvane::HostConfig german = corvane::LoadConfig(config().path(), VENDRAL_PROGDIR, {}, errors);
  german.assigns["PROGDIR"] = config().path() + "/progdir";
  german.language = "deutsch";
  corvane::Host translated(std::move(german));
  std::string error;
  ASSERT_TRUE(translated.StartPlugin(InitForTest, error)) << error;
  auto* translatedBase = static_cast<vendral::LibraryBase*>(translated.main()->Data);
  EXPECT_STREQ(vendral::GetString(translatedBase, vendral::msg::kCompileMenu),
               "Projekt \"kompilieren\"");
  EXPECT_STREQ(vendral::GetString(translatedBase, vendral::msg::kMissingMakefile),
               "Zeile 1\nZeile 2");
  // Numbers the catalog lacks keep their English text.
  EXPECT_STREQ(vendral::GetString(translatedBase, vendral::msg::kRunMenu),
               "Run the compiled program");
}

TEST_F(Library, ErrorHelpIsLoadedAtStartAndHandedBackAtExpunge) {
  config().Write("Vendral_Errors.lex",
                 "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<!DOCTYPE errorhelp>\n"
                 "<errorhelp>\n"
                 "  <error compiler=\"gcc\"><match>undefined reference</match>"
                 "<help>Link the library.</help></error>\n"
                 "  <error compiler=\"vbcc\"><match kind=\"wildcard\">#?warning 65#?</match>"
                 "<help>Unused.</help></error>\n"
                 "</errorhelp>\n");
  StartPlugin();
  ASSERT_NE(base()->lb_ErrorHelp, nullptr);
  ASSERT_EQ(base()->lb_ErrorHelp->size(), 2u);
  EXPECT_EQ(base()->lb_ErrorHelp->front().eh_Text, "Link the library.");
  EXPECT_EQ(base()->lb_ErrorHelp->back().eh_CompilerType, 1);
  EXPECT_EQ(base()->lb_ErrorHelp->back().eh_Patterns.front().ep_Kind, EPK_WILDCARD);
  EXPECT_TRUE(host().plugin()->CloseAndExpunge());
}

TEST_F(Library, AMissingErrorHelpFileIsNoReasonToFail) {
  StartPlugin();
  ASSERT_NE(base()->lb_ErrorHelp, nullptr);
  EXPECT_TRUE(base()->lb_ErrorHelp->empty());
}

}  // namespace
