/*
 * Registers the game's data types with the type registry in three groups: general settings,
 * chapters and characters, and items. Upgrade and evolution configurations are not among them; the
 * loaders register those themselves.
 */
#include "game/data/types.h"

#include "engine/assets/types.h"
#include "game/data/balance/balance_setting.h"
#include "game/data/basic_upgrade_system_config.h"
#include "game/data/chapter_config.h"
#include "game/data/character_config.h"
#include "game/data/config/config.h"
#include "game/data/items/item_common_material_config.h"
#include "game/data/items/item_config.h"
#include "game/data/items/item_merge_rule.h"
#include "game/data/toast_message_config.h"

void RegisterDataTypes() {
  using namespace Varrow;
  Types::Register<Config, ToastMessageConfig, BalanceKit::DefaultBalanceSettings, Systems::BasicUpgradeSystemConfig>();
  Types::Register<ChapterConfig, CharacterConfig>();
  Types::Register<EntityName, ItemSet, ItemType, ItemClass, ItemConfig, ItemCommonMaterialConfig, ItemMergeRule>();
}
