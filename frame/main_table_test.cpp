#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "frame/plugin_interface.h"
#include "testsupport/plugin_fixture.h"

namespace {

#define SLOT(name, n) \
  { #name, offsetof(PluginInterface, name), n }

struct Slot {
  const char* name;
  size_t offset;
  int number;
};

// The host reaches methods by these places; moving one breaks every host.
const Slot kSlots[] = {
    SLOT(GetPluginAttrs, 0),
    SLOT(WriteMakefile, 1),
    SLOT(ToUnixPath, 2),
    SLOT(ToAmigaPath, 3),
    SLOT(OpenProjectSettings, 4),
    SLOT(GetBuildOptions, 5),
    SLOT(GetMessageType, 6),
    SLOT(ParseMessageLocation, 7),
    SLOT(ClassifyOutputLine, 8),
    SLOT(AddEditorCodeItems, 9),
    SLOT(DoEditorMenuItem, 10),
    SLOT(MarkCurrentFunction, 11),
    SLOT(ScanSource, 12),
    SLOT(QuickLinkHint, 13),
    SLOT(StartBuild, 14),
    SLOT(AllocPluginData, 15),
    SLOT(FreePluginData, 16),
    SLOT(WritePluginAttrs, 17),
    SLOT(ReadPluginAttrs, 18),
    SLOT(BuildDictionary, 19),
    SLOT(SetCategoryFolded, 20),
    SLOT(GetPluginFileData, 21),
    SLOT(FreePluginFileData, 22),
    SLOT(ConfirmBuildDictionary, 23),
    SLOT(UpdateHelpList, 24),
    SLOT(Empty25, 25),
    SLOT(GetIndentRules, 26),
    SLOT(GetOutdentRules, 27),
    SLOT(UseTabIndent, 28),
    SLOT(SupportsHelpAsYouType, 29),
    SLOT(AllocLexNode, 30),
    SLOT(FreeLexNode, 31),
    SLOT(GetLexNodeAttrs, 32),
    SLOT(LoadDictionary, 33),
    SLOT(SaveDictionary, 34),
    SLOT(EditDictionary, 35),
    SLOT(FreeFunctionExtra, 36),
    SLOT(Empty37, 37),
    SLOT(ChooseHelpItem, 38),
    SLOT(ClearHelpList, 39),
    SLOT(OpenFileAction, 40),
    SLOT(ImportProject, 41),
    SLOT(FindDefinition, 42),
    SLOT(ReloadPluginDefaults, 43),
    SLOT(AddFileNodeItems, 44),
    SLOT(DoFileNodeItem, 45),
    SLOT(WriteFileAttributes, 46),
    SLOT(ReadFileAttributes, 47),
    SLOT(AddEditorFileItems, 48),
    SLOT(WriteProjectSettings, 49),
    SLOT(ReadProjectSetting, 50),
    SLOT(FileNodeHint, 51),
    SLOT(UpdateFileNode, 52),
    SLOT(AddLexNode, 53),
    SLOT(SpellCheckAllowed, 54),
    SLOT(SetUpBuildMenu, 55),
    SLOT(Empty56, 56),
    SLOT(RemoveBuildMenu, 57),
    SLOT(GetFirstTargetName, 58),
    SLOT(CreateDefaultTarget, 59),
    SLOT(WriteTargets, 60),
    SLOT(ReadTargets, 61),
    SLOT(SetTargetAttrs, 62),
    SLOT(GetTargetAttrs, 63),
    SLOT(FreeTarget, 64),
    SLOT(AllocTarget, 65),
    SLOT(EditTargets, 66),
    SLOT(AddPendingFiles, 67),
    SLOT(AssignNewFiles, 68),
    SLOT(Empty69, 69),
    SLOT(GetResultHint, 70),
    SLOT(RemoveFileFromTargets, 71),
    SLOT(FindErrorHelp, 72),
    SLOT(CountTargets, 73),
    SLOT(BuildQuickLinkList, 74),
    SLOT(FindDeclarationStart, 75),
    SLOT(IsWordSeparator, 76),
    SLOT(OpenIncludeOfLine, 77),
    SLOT(SetPluginAttrs, 78),
    SLOT(UpdateBuildMenu, 79),
    SLOT(GetDictionary, 80),
    SLOT(FreeDictionary, 81),
};

TEST(MainTableLayout, EverySlotSitsAtItsNumber) {
  ASSERT_EQ(std::size(kSlots), static_cast<size_t>(kPluginSlotCount));
  for (const Slot& slot : kSlots) {
    EXPECT_EQ(slot.offset, kPluginFirstSlot + slot.number * sizeof(void*)) << slot.name;
  }
}

class MainTable : public testsupport::PluginFixture {};

TEST_F(MainTable, EverySlotIsFilledAndTheHeaderIsRight) {
  StartPlugin();
  PluginInterface* iface = main();
  const auto* slots = reinterpret_cast<const unsigned char*>(iface) + kPluginFirstSlot;
  for (int n = 0; n < kPluginSlotCount; ++n) {
    void* method = nullptr;
    std::memcpy(&method, slots + n * sizeof(void*), sizeof method);
    EXPECT_NE(method, nullptr) << "slot " << n;
  }
  EXPECT_EQ(iface->Clone, nullptr);
  // The host obtained it once when it opened the library.
  EXPECT_EQ(iface->Obtain(iface), 2u);
  EXPECT_EQ(iface->Release(iface), 1u);
}

TEST_F(MainTable, EmptySlotsAnswerZero) {
  StartPlugin();
  PluginInterface* iface = main();
  for (SlotMethod method : {iface->Empty25, iface->Empty37, iface->Empty56, iface->Empty69}) {
    EXPECT_EQ(method(iface, app(), nullptr), 0u);
  }
}

}  // namespace
