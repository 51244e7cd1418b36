/*
 * Names the folders that the loaders search, one constant for each kind of asset. Some end in a
 * slash and some do not; the check for shared ids in lookup.cpp adds the slash where it is missing
 * before it compares folders.
 */
#pragma once

#include <string_view>

// Where each kind of asset lives. Files are found by their "@ids", and enemies by their first tag as well.
namespace Resource::ResourceDirectory {

inline constexpr std::string_view EnemyDirectory = "Enemies/";  // with sub-folders
inline constexpr std::string_view DiamondDirectory = "Diamonds/";
inline constexpr std::string_view SupplyDefinitionDirectory = "Supplies/Definitions/";
// A file with the ids 12 and 3 holds level 3 of supply 12, so both ids are needed to tell two
// files apart.
inline constexpr std::string_view SupplyUpgradeDirectory =
    "Supplies/Upgrades/";  // with sub-folders; ids: supply, level
inline constexpr std::string_view CharacterVisualPath = "CharactersVisual/";
inline constexpr std::string_view CharacterConfigPath = "Characters/";
inline constexpr std::string_view PlayerDirectory = "Players/";
// The folders of slots, classes, materials and merge rules lie beneath this one. The item loader
// searches here without sub-folders, which keeps those files out of the item list.
inline constexpr std::string_view ItemsDirectory = "Items/";
inline constexpr std::string_view ItemsCommonMaterialDirectory = "Items/Definitions/CommonMaterials";
inline constexpr std::string_view ItemsTypeDirectory = "Items/Definitions/Types";
inline constexpr std::string_view ItemsClassDirectory = "Items/Definitions/Classes";
// Read as a whole and matched by input class, not searched by id.
inline constexpr std::string_view ItemsMergeRuleDirectory = "Items/Definitions/MergeRules";
inline constexpr std::string_view PickupDirectory = "Environments/Pickups/";
inline constexpr std::string_view ScreenOutZonesDirectory = "ScreenOutZones/";
inline constexpr std::string_view FenceDirectory = "Fences/";
inline constexpr std::string_view GroundDirectory = "Environments/Grounds";
inline constexpr std::string_view EvolveDirectory = "PlayerUpgrades/Evolves";
inline constexpr std::string_view UpgradeDirectory = "PlayerUpgrades/Upgrades";
inline constexpr std::string_view ChaptersDirectory = "Chapters/";
inline constexpr std::string_view TextEffectsDirectory = "HealTextEffects/";

}  // namespace Resource::ResourceDirectory
