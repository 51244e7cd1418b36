#pragma once

#include <optional>
#include <vector>

#include "engine/core/shared.h"
#include "game/data/balance/item_models.h"
#include "game/framework/storage/result_boxes.h"

namespace Varrow {
class ItemConfig;
}

// The numbers are -1 for what is no class or no slot.
namespace BalanceKit::BalanceUtils::Items {

using Values = ItemLevelsBalanceModel::ItemValuesBalanceModel;

IntResult GetLevelValue(int level, Varrow::ItemClassEnum itemClass, Varrow::ItemTypeEnum type);
std::optional<Values> GetLevelValues(int level, Varrow::ItemTypeEnum type);
IntResult GetMaxLevel(Varrow::ItemTypeEnum type, Varrow::ItemClassEnum itemClass);
// How many of the levels the class reaches.
IntResult GetLevelValuesCount(Varrow::ItemClassEnum itemClass, const std::vector<Values>& levels);

// Whether the table prices the level after this one; the two costs throw otherwise.
bool HasNextLevel(int level);
IntResult LevelUpCoinCost(int level);
IntResult LevelUpDesignCost(int level);

// Deals the cards over the six slots, and answers one stack for each slot that got any, in slot order.
std::vector<DesignCardModel> GetRandomDesignCards(int count);
DesignCardModel GetRandomOneDesignCard();

// The type `None` stands for any slot. A definition may come more than once.
std::vector<Shared<Varrow::ItemConfig>> GetRandomItemConfigs(Varrow::ItemClassEnum itemClass, Varrow::ItemTypeEnum type,
                                                             int count);
Shared<Varrow::ItemConfig> GetRandomItemConfig(Varrow::ItemClassEnum itemClass, Varrow::ItemTypeEnum type);

}  // namespace BalanceKit::BalanceUtils::Items
