// The plug-in interface "main": the interface header, then 82 methods in a
// fixed order. The order is the contract with the host; a method's slot
// number is its place in this table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "host/dictionary.h"
#include "host/records.h"
#include "host/tags.h"

struct PluginLibrary;
struct Function;
struct DosFile;
struct XmlElement;
struct Menu;
struct MenuItem;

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

  /* 0 */ uint32_t (*GetPluginAttrs)(PluginInterface* self, HostApp* app, PluginData* data,
                                     const TagItem* tags);
  /* 1 */ uint32_t (*WriteMakefile)(PluginInterface* self, HostApp* app, HostProject* project);
  /* 2 */ char* (*ToUnixPath)(PluginInterface* self, const char* path, char* out, uint32_t outSize);
  /* 3 */ const char* (*ToAmigaPath)(PluginInterface* self, const char* path, char* out,
                                     uint32_t outSize);
  /* 4 */ uint16_t (*OpenProjectSettings)(PluginInterface* self, HostApp* app, HostProject* project,
                                          PluginData* settings, int32_t page);
  /* 5 */ int32_t (*GetBuildOptions)(PluginInterface* self, HostApp* app, HostProject* project);
  /* 6 */ uint32_t (*GetMessageType)(PluginInterface* self, HostApp* app, const char* line);
  /* 7 */ uint32_t (*ParseMessageLocation)(PluginInterface* self, HostApp* app,
                                           HostProject* project, char* line, uint32_t type,
                                           char* fileOut, uint32_t fileOutSize, int32_t* lineOut,
                                           int32_t* columnOut);
  /* 8 */ int32_t (*ClassifyOutputLine)(PluginInterface* self, HostApp* app, const char* line);
  /* 9 */ void (*AddEditorCodeItems)(PluginInterface* self, HostApp* app, HostProject* project,
                                     PluginData* settings, Menu* contextMenu,
                                     MenuItem* codeMenuTitle, Menu* codeMenu);
  /* 10 */ uint32_t (*DoEditorMenuItem)(PluginInterface* self, HostApp* app, HostProject* project,
                                        PluginData* settings, uint32_t number, uintptr_t userData);
  /* 11 */ void (*MarkCurrentFunction)(PluginInterface* self, HostApp* app, int32_t line);
  /* 12 */ void (*ScanSource)(PluginInterface* self, HostApp* app, HostProject* project,
                              HostFile* file, uint16_t noRefresh);
  /* 13 */ const char* (*QuickLinkHint)(HintHook* hook, QuickLinkPanel* list, QuickLinkNode* node);
  /* 14 */ void (*StartBuild)(PluginInterface* self, HostApp* app, HostProject* project,
                              const char* options);
  /* 15 */ PluginData* (*AllocPluginData)(PluginInterface* self, HostApp* app);
  /* 16 */ void (*FreePluginData)(PluginInterface* self, HostApp* app, PluginData* data);
  /* 17 */ void (*WritePluginAttrs)(PluginInterface* self, HostApp* app, PluginData* data,
                                    DosFile* file);
  /* 18 */ void (*ReadPluginAttrs)(PluginInterface* self, HostApp* app, PluginData* data,
                                   XmlElement* element);
  /* 19 */ uint32_t (*BuildDictionary)(PluginInterface* self, HostApp* app, HostProject* project,
                                       LexDictionary* start);
  /* 20 */ void (*SetCategoryFolded)(PluginInterface* self, HostApp* app, HostProject* project,
                                     PluginData* settings, QuickLinkNode* node, int32_t opened);
  /* 21 */ PluginFileData* (*GetPluginFileData)(PluginInterface* self, HostApp* app,
                                                HostProject* project, HostFile* file);
  /* 22 */ void (*FreePluginFileData)(PluginInterface* self, HostApp* app, HostProject* project,
                                      HostFile* file);
  /* 23 */ void (*ConfirmBuildDictionary)(PluginInterface* self, HostApp* app, HostProject* project,
                                          const char* question, uint16_t useCurrent);
  /* 24 */ uint32_t (*UpdateHelpList)(PluginInterface* self, HostApp* app, HostProject* project,
                                      const char* text, int32_t cursor, uint16_t caseSensitive,
                                      int32_t* count, int32_t* scroll);
  /* 25 */ SlotMethod Empty25;
  /* 26 */ NodeList* (*GetIndentRules)(PluginInterface* self, HostApp* app, PluginData* data);
  /* 27 */ NodeList* (*GetOutdentRules)(PluginInterface* self, HostApp* app, PluginData* data);
  /* 28 */ uint32_t (*UseTabIndent)(PluginInterface* self, HostApp* app, PluginData* data);
  /* 29 */ uint32_t (*SupportsHelpAsYouType)(PluginInterface* self, HostApp* app,
                                             HostProject* project);
  /* 30 */ LexNode* (*AllocLexNode)(PluginInterface* self, HostApp* app);
  /* 31 */ void (*FreeLexNode)(PluginInterface* self, HostApp* app, LexNode* entry);
  /* 32 */ uint32_t (*GetLexNodeAttrs)(PluginInterface* self, HostApp* app, LexNode* entry,
                                       const TagItem* tags);
  /* 33 */ int32_t (*LoadDictionary)(PluginInterface* self, HostApp* app, HostProject* project);
  /* 34 */ uint32_t (*SaveDictionary)(PluginInterface* self, HostApp* app, HostProject* project,
                                      LexDictionary* dictionary, uint16_t showProgress);
  /* 35 */ uint32_t (*EditDictionary)(PluginInterface* self, HostApp* app, HostProject* project,
                                      LexNode** entry);
  /* 36 */ void (*FreeFunctionExtra)(PluginInterface* self, HostApp* app, Function* function);
  /* 37 */ SlotMethod Empty37;
  /* 38 */ uint32_t (*ChooseHelpItem)(PluginInterface* self, HostApp* app, HostProject* project,
                                      ListNode* node, uint16_t qualifier);
  /* 39 */ void (*ClearHelpList)(PluginInterface* self, HostApp* app, NodeList* list);
  /* 40 */ uint32_t (*OpenFileAction)(PluginInterface* self, HostApp* app, HostProject* project,
                                      HostFile* file);
  /* 41 */ uint32_t (*ImportProject)(PluginInterface* self, HostApp* app, HostProject* project,
                                     const char* path, uintptr_t entryKind);
  /* 42 */ LexNode* (*FindDefinition)(PluginInterface* self, HostApp* app, HostProject* project,
                                      const char* word);
  /* 43 */ void (*ReloadPluginDefaults)(PluginInterface* self, HostApp* app, HostProject* project,
                                        PluginData* data);
  /* 44 */ uint32_t (*AddFileNodeItems)(PluginInterface* self, HostApp* app, HostProject* project,
                                        ListNode* node, Menu* menu, MenuItem* last);
  /* 45 */ void (*DoFileNodeItem)(PluginInterface* self, HostApp* app, HostProject* project,
                                  HostFile* file, uint32_t number);
  /* 46 */ void (*WriteFileAttributes)(PluginInterface* self, HostApp* app, HostProject* project,
                                       DosFile* file, HostFile* entry);
  /* 47 */ void (*ReadFileAttributes)(PluginInterface* self, HostApp* app, HostProject* project,
                                      XmlElement* element, HostFile* entry);
  /* 48 */ uint32_t (*AddEditorFileItems)(PluginInterface* self, HostApp* app, HostProject* project,
                                          PluginData* settings, Menu* menu);
  /* 49 */ void (*WriteProjectSettings)(PluginInterface* self, HostApp* app, HostProject* project,
                                        DosFile* file);
  /* 50 */ XmlElement* (*ReadProjectSetting)(PluginInterface* self, HostApp* app,
                                             HostProject* project, XmlElement* element);
  /* 51 */ uint32_t (*FileNodeHint)(PluginInterface* self, HostApp* app, HostFile* entry,
                                    std::string* buffer, uint32_t size);
  /* 52 */ void (*UpdateFileNode)(PluginInterface* self, HostApp* app, HostProject* project,
                                  HostFile* file);
  /* 53 */ uint32_t (*AddLexNode)(PluginInterface* self, LexDictionary* dictionary, LexNode* entry);
  /* 54 */ uint32_t (*SpellCheckAllowed)(PluginInterface* self, HostApp* app, HostFile* file);
  /* 55 */ void (*SetUpBuildMenu)(PluginInterface* self, HostApp* app, Menu* strip);
  /* 56 */ SlotMethod Empty56;
  /* 57 */ void (*RemoveBuildMenu)(PluginInterface* self, HostApp* app, Menu* strip);
  /* 58 */ const char* (*GetFirstTargetName)(PluginInterface* self, HostProject* project);
  /* 59 */ BuildTarget* (*CreateDefaultTarget)(PluginInterface* self, HostProject* project,
                                               const char* name);
  /* 60 */ uint32_t (*WriteTargets)(PluginInterface* self, HostProject* project, DosFile* file,
                                    uint32_t depth);
  /* 61 */ uint32_t (*ReadTargets)(PluginInterface* self, HostProject* project,
                                   XmlElement* element);
  /* 62 */ uint32_t (*SetTargetAttrs)(PluginInterface* self, BuildTarget* target,
                                      const TagItem* tags);
  /* 63 */ uint32_t (*GetTargetAttrs)(PluginInterface* self, BuildTarget* target,
                                      const TagItem* tags);
  /* 64 */ void (*FreeTarget)(PluginInterface* self, BuildTarget* target);
  /* 65 */ BuildTarget* (*AllocTarget)(PluginInterface* self, const char* name);
  /* 66 */ uint32_t (*EditTargets)(PluginInterface* self, HostApp* app, HostProject* project,
                                   BuildTarget* target, int32_t isNew);
  /* 67 */ uint32_t (*AddPendingFiles)(PluginInterface* self, HostApp* app, HostProject* project);
  /* 68 */ uint32_t (*AssignNewFiles)(PluginInterface* self, HostApp* app, HostProject* project);
  /* 69 */ SlotMethod Empty69;
  /* 70 */ const char* (*GetResultHint)(PluginInterface* self, HostApp* app, const ListNode* row);
  /* 71 */ uint32_t (*RemoveFileFromTargets)(PluginInterface* self, HostProject* project,
                                             HostFile* entry);
  /* 72 */ const char* (*FindErrorHelp)(PluginInterface* self, const char* line,
                                        HostProject* project, const struct ErrorHelpList* list);
  /* 73 */ uint32_t (*CountTargets)(PluginInterface* self, HostProject* project);
  /* 74 */ void (*BuildQuickLinkList)(PluginInterface* self, HostApp* app, HostProject* project,
                                      HostFile* file);
  /* 75 */ const char* (*FindDeclarationStart)(PluginInterface* self, HostApp* app,
                                               const char* text, const char* pos);
  /* 76 */ int32_t (*IsWordSeparator)(PluginInterface* self, uint8_t ch);
  /* 77 */ uint32_t (*OpenIncludeOfLine)(PluginInterface* self, HostApp* app, HostProject* project,
                                         void* unused, const char* line);
  /* 78 */ uint32_t (*SetPluginAttrs)(PluginInterface* self, HostApp* app, PluginData* data,
                                      const TagItem* tags);
  /* 79 */ void (*UpdateBuildMenu)(PluginInterface* self, HostApp* app, HostProject* project,
                                   Menu* strip);
  /* 80 */ LexDictionary* (*GetDictionary)(PluginInterface* self);
  /* 81 */ void (*FreeDictionary)(PluginInterface* self, HostApp* app, HostProject* project,
                                  LexDictionary* dictionary);
};

// Slot n lives at this offset; the host reaches slots by name, tests by number.
constexpr size_t kPluginFirstSlot = offsetof(PluginInterface, GetPluginAttrs);
static_assert(offsetof(PluginInterface, FreeDictionary) ==
              kPluginFirstSlot + (kPluginSlotCount - 1) * sizeof(void*));
static_assert(sizeof(PluginInterface) == kPluginFirstSlot + kPluginSlotCount * sizeof(void*));
