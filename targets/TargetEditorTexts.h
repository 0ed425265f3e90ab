// The texts of the target editor and the "Add Objects" window.
#pragma once

#include "frame/catalog.h"

namespace vendral::msg {

inline constexpr CatString kNewTargetTitle{15000, "Create New Target"};
inline constexpr CatString kEditTargetTitle{15001, "Edit target"};
inline constexpr CatString kTargetName{15002, "_Target Name"};
inline constexpr CatString kLinkerName{15003, "_Linker Name"};
inline constexpr CatString kLinkerSwitches{15004, "Linker _Switches"};
inline constexpr CatString kBuildAutomatically{15005, "_Build Automatically"};
inline constexpr CatString kStripTarget{15006, "_Strip target binary"};
inline constexpr CatString kLinkerObjects{15007, "Linker Objects"};
inline constexpr CatString kLinkerLibs{15008, "Linker Libs"};
inline constexpr CatString kTargetNameHint{16000, "This is the name of the target to build."};
inline constexpr CatString kLinkerSwitchesHint{16001,
                                               "This is the linker switches used to build this "
                                               "target."};
inline constexpr CatString kBuildAutomaticallyHint{
    16002,
    "Build this target automatically when calling the makefile. Disabling this setting means this "
    "target can only be built manually."};
inline constexpr CatString kStripTargetHint{
    16003, "Strip the target rather than create a \".debug\" version of the target."};
inline constexpr CatString kLinkerListHint{
    16004,
    "These objects will be linked to create the target. You may add or remove objects as "
    "required."};
inline constexpr CatString kLinkerNameHint{
    16005,
    "Enter the name (and path) of the linker to use for this target. (defaults to the compiler)"};
inline constexpr CatString kAddObjectsTitle{17000, "Add Objects"};
inline constexpr CatString kAddSelected{17001, "A_dd Selected objects"};
inline constexpr CatString kAddButton{17002, "_Add..."};
inline constexpr CatString kAddObjectsHint{
    18000,
    "Objects in this list may be added to the target in order to create it when building. You "
    "may select multiple files by drag-selecting."};
inline constexpr CatString kRemoveButton{2320, "_Remove"};
inline constexpr CatString kSelectExecutableTitle{9010, "Select executable:"};
inline constexpr CatString kTargetNameUsed{
    15010, "A target named \"%s\" exists already.\nPlease choose another name."};
inline constexpr CatString kTargetNameEmpty{15011, "Please give the target a name."};
// Names of controls without a label of their own.
inline constexpr CatString kNameChooseLinker{15020, "Choose linker"};
inline constexpr CatString kNameObjects{15021, "Objects"};
inline constexpr CatString kNameAddObjects{15022, "Add objects"};
inline constexpr CatString kNameRemoveObject{15023, "Remove object"};
inline constexpr CatString kNameObjectsUp{15024, "Objects up"};
inline constexpr CatString kNameObjectsDown{15025, "Objects down"};
inline constexpr CatString kNameLibraries{15026, "Libraries"};
inline constexpr CatString kNameAddLibraries{15027, "Add libraries"};
inline constexpr CatString kNameRemoveLibrary{15028, "Remove library"};
inline constexpr CatString kNameLibrariesUp{15029, "Libraries up"};
inline constexpr CatString kNameLibrariesDown{15030, "Libraries down"};
inline constexpr CatString kNameAvailable{15031, "Available"};

}  // namespace vendral::msg
