// The plug-in interface "main": the interface header, then 82 methods in a
// fixed order. The order is the contract with the host; a method's slot
// number is its place in this table.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/records.h"
#include "host/tags.h"

struct PluginLibrary;

// Methods whose behaviour has not been built yet take anything and answer 0.
using SlotMethod = uintptr_t (*)(PluginInterface* self, ...);

constexpr int kPluginSlotCount = 82;
constexpr uint32_t kPluginInterfaceVersion = 1;

struct PluginInterface {
  PluginLibrary* Data;  // the library this interface belongs to
  uint32_t RefCount;
  uint32_t (*Obtain)(PluginInterface* self);
  uint32_t (*Release)(PluginInterface* self);
  void (*Expunge)(PluginInterface* self);
  void* Clone;  // no Clone

  uint32_t (*GetPluginAttrs)(PluginInterface* self, HostApp* app, PluginData* data,
                             const TagItem* tags);  // 0
  SlotMethod WriteMakefile;                         // 1
  SlotMethod ToUnixPath;                            // 2
  SlotMethod ToAmigaPath;                           // 3
  SlotMethod OpenProjectSettings;                   // 4
  SlotMethod GetBuildOptions;                       // 5
  SlotMethod GetMessageType;                        // 6
  SlotMethod ParseMessageLocation;                  // 7
  SlotMethod ClassifyOutputLine;                    // 8
  SlotMethod AddEditorCodeItems;                    // 9
  SlotMethod DoEditorMenuItem;                      // 10
  SlotMethod MarkCurrentFunction;                   // 11
  SlotMethod ScanSource;                            // 12
  SlotMethod QuickLinkHint;                         // 13
  SlotMethod StartBuild;                            // 14
  SlotMethod AllocPluginData;                       // 15
  SlotMethod FreePluginData;                        // 16
  SlotMethod WritePluginAttrs;                      // 17
  SlotMethod ReadPluginAttrs;                       // 18
  SlotMethod BuildDictionary;                       // 19
  SlotMethod SetCategoryFolded;                     // 20
  SlotMethod GetPluginFileData;                     // 21
  SlotMethod FreePluginFileData;                    // 22
  SlotMethod ConfirmBuildDictionary;                // 23
  SlotMethod UpdateHelpList;                        // 24
  SlotMethod Empty25;                               // 25
  SlotMethod GetIndentRules;                        // 26
  SlotMethod GetOutdentRules;                       // 27
  SlotMethod UseTabIndent;                          // 28
  SlotMethod SupportsHelpAsYouType;                 // 29
  SlotMethod AllocLexNode;                          // 30
  SlotMethod FreeLexNode;                           // 31
  SlotMethod GetLexNodeAttrs;                       // 32
  SlotMethod LoadDictionary;                        // 33
  SlotMethod SaveDictionary;                        // 34
  SlotMethod EditDictionary;                        // 35
  SlotMethod FreeFunctionExtra;                     // 36
  SlotMethod Empty37;                               // 37
  SlotMethod ChooseHelpItem;                        // 38
  SlotMethod ClearHelpList;                         // 39
  SlotMethod OpenFileAction;                        // 40
  SlotMethod ImportProject;                         // 41
  SlotMethod FindDefinition;                        // 42
  SlotMethod ReloadPluginDefaults;                  // 43
  SlotMethod AddFileNodeItems;                      // 44
  SlotMethod DoFileNodeItem;                        // 45
  SlotMethod WriteFileAttributes;                   // 46
  SlotMethod ReadFileAttributes;                    // 47
  SlotMethod AddEditorFileItems;                    // 48
  SlotMethod WriteProjectSettings;                  // 49
  SlotMethod ReadProjectSetting;                    // 50
  SlotMethod FileNodeHint;                          // 51
  SlotMethod UpdateFileNode;                        // 52
  SlotMethod AddLexNode;                            // 53
  SlotMethod SpellCheckAllowed;                     // 54
  SlotMethod SetUpBuildMenu;                        // 55
  SlotMethod Empty56;                               // 56
  SlotMethod RemoveBuildMenu;                       // 57
  SlotMethod GetFirstTargetName;                    // 58
  SlotMethod CreateDefaultTarget;                   // 59
  SlotMethod WriteTargets;                          // 60
  SlotMethod ReadTargets;                           // 61
  SlotMethod SetTargetAttrs;                        // 62
  SlotMethod GetTargetAttrs;                        // 63
  SlotMethod FreeTarget;                            // 64
  SlotMethod AllocTarget;                           // 65
  SlotMethod EditTargets;                           // 66
  SlotMethod AddPendingFiles;                       // 67
  SlotMethod AssignNewFiles;                        // 68
  SlotMethod Empty69;                               // 69
  SlotMethod GetResultHint;                         // 70
  SlotMethod RemoveFileFromTargets;                 // 71
  SlotMethod FindErrorHelp;                         // 72
  SlotMethod CountTargets;                          // 73
  SlotMethod BuildQuickLinkList;                    // 74
  SlotMethod FindDeclarationStart;                  // 75
  SlotMethod IsWordSeparator;                       // 76
  SlotMethod OpenIncludeOfLine;                     // 77
  uint32_t (*SetPluginAttrs)(PluginInterface* self, HostApp* app, PluginData* data,
                             const TagItem* tags);  // 78
  SlotMethod UpdateBuildMenu;                       // 79
  SlotMethod GetDictionary;                         // 80
  SlotMethod FreeDictionary;                        // 81
};

// Slot n lives at this offset; the host reaches slots by name, tests by number.
constexpr size_t kPluginFirstSlot = offsetof(PluginInterface, GetPluginAttrs);
static_assert(offsetof(PluginInterface, FreeDictionary) ==
              kPluginFirstSlot + (kPluginSlotCount - 1) * sizeof(void*));
static_assert(sizeof(PluginInterface) == kPluginFirstSlot + kPluginSlotCount * sizeof(void*));
