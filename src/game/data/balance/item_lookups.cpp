/*
 * Answers what items are worth and cost at each level, and draws random design cards and item
 * definitions. Level lookups find a row by its level number, then choose the slot's block and the
 * class's column in it. An unknown slot or class gives -1 in the numeric lookups, whereas a
 * missing level throws. The single-draw functions take the first result of their counted versions.
 */
#include "game/data/balance/item_lookups.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "game/data/balance/balance_setting.h"
#include "game/data/balance/default_settings.h"
#include "game/data/factory.h"
#include "game/framework/ext/common_ex_lists.h"

namespace BalanceKit::BalanceUtils::Items {
namespace {

using namespace Varrow;

// Matches the number stored in the row, not its position, so rows may stand in any order and
// levels may have gaps. The 64-bit parameter lets callers ask for a level plus 1 without overflow.
const ItemLevelsBalanceModel* FindLevel(int64_t level) {
  const std::vector<ItemLevelsBalanceModel>& rows = DefaultSettings().itemLevels;
  const auto row = std::ranges::find(rows, level, &ItemLevelsBalanceModel::level);
  return row == rows.end() ? nullptr : &*row;
}

const ItemLevelsBalanceModel& Level(int64_t level) {
  if (const ItemLevelsBalanceModel* row = FindLevel(level)) return *row;
  throw std::out_of_range(fmt::format("{}there is no item level {}", LogPrefix, level));
}

bool IsSlot(ItemTypeEnum type) { return std::ranges::count(kItemSlots, type) > 0; }

}  // namespace

IntResult GetLevelValue(int level, ItemClassEnum itemClass, ItemTypeEnum type) {
  const std::optional<Values> values = GetLevelValues(level, type);
  // Two steps can come up empty, the slot and then the class, and both end as -1.
  return IntResult::Set(values ? values->Of(itemClass).value_or(-1) : -1);
}

std::optional<Values> GetLevelValues(int level, ItemTypeEnum type) { return Level(level).Of(type); }

IntResult GetMaxLevel(ItemTypeEnum type, ItemClassEnum itemClass) {
  if (!IsSlot(type)) return IntResult::Set(-1);
  std::vector<Values> levels;
  // `value()` throws on an empty optional, so the slot test above has to run first.
  for (const ItemLevelsBalanceModel& row : DefaultSettings().itemLevels) levels.push_back(row.Of(type).value());
  return GetLevelValuesCount(itemClass, levels);
}

IntResult GetLevelValuesCount(ItemClassEnum itemClass, const std::vector<Values>& levels) {
  if (!IsNamed(itemClass)) return IntResult::Set(-1);
  // Zero marks a level that the class doesn't reach: values of 10, 20 and 0 count as 2. An empty
  // optional also compares unequal to 0 and would be counted, hence the test for an unnamed class
  // beforehand.
  const auto reached = std::ranges::count_if(levels, [&](const Values& values) { return values.Of(itemClass) != 0; });
  return IntResult::Set(static_cast<int>(reached));
}

bool HasNextLevel(int level) { return FindLevel(int64_t{level} + 1) != nullptr; }
// The price of an upgrade stands in the row it leads to, so going up from level 3 reads the row of
// level 4. Without that row `Level` throws, which is why callers should ask `HasNextLevel` first.
IntResult LevelUpCoinCost(int level) { return IntResult::Set(Level(int64_t{level} + 1).coinPrice); }
IntResult LevelUpDesignCost(int level) { return IntResult::Set(Level(int64_t{level} + 1).designPrice); }

std::vector<DesignCardModel> GetRandomDesignCards(int count) {
  std::vector<DesignCardModel> stacks;
  // Every slot gets a stack, even an empty one, so that each card can be dealt by index; the empty
  // stacks go only after the last card. Dealing 3 cards may leave counts of 2 and 1 in two slots.
  for (const ItemTypeEnum slot : kItemSlots) stacks.push_back({0, slot});
  for (int card = 0; card < count; ++card) ++stacks.at(Random::Range(0, static_cast<int>(stacks.size()))).count;
  std::erase_if(stacks, [](const DesignCardModel& stack) { return stack.count == 0; });
  return stacks;
}

// A single card always leaves exactly one stack, so `front` has something to return.
DesignCardModel GetRandomOneDesignCard() { return GetRandomDesignCards(1).front(); }

std::vector<Shared<ItemConfig>> GetRandomItemConfigs(ItemClassEnum itemClass, ItemTypeEnum type, int count) {
  std::vector<Shared<ItemConfig>> candidates = Factory::Items().GetItemsByClass(itemClass);
  if (type != ItemTypeEnum::None) {
    std::erase_if(candidates, [type](const Shared<ItemConfig>& item) { return item->Type()->Enum() != type; });
  }
  std::vector<Shared<ItemConfig>> picks;
  // The candidates are shuffled anew for each pick and none is taken out, so the count may exceed
  // their number. If the filters leave no candidate, `at(0)` throws as soon as one pick is asked
  // for.
  for (int i = 0; i < count; ++i) picks.push_back(Quorvel::CommonEx::Shuffle(candidates).at(0));
  return picks;
}

Shared<ItemConfig> GetRandomItemConfig(ItemClassEnum itemClass, ItemTypeEnum type) {
  return GetRandomItemConfigs(itemClass, type, 1).front();
}

}  // namespace BalanceKit::BalanceUtils::Items
