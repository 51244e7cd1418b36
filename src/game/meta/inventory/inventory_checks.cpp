/*
 * Answers what can be done with an item, without changing the inventory or the profile. The merge
 * checks look up the rule for the item's class and compare the number of fitting pieces with the
 * number of classes that the rule requires. The level-up check reads the player's coins and
 * designs from the profile, and also reports the reason for a refusal.
 */
#include "game/meta/inventory/inventory_checks.h"

#include <algorithm>

#include "game/data/balance/item_lookups.h"
#include "game/data/factory.h"
#include "game/data/toast_message_config.h"
#include "game/profile/profile.h"

namespace Varrow::InventoryLogic {
namespace {

namespace Balance = BalanceKit::BalanceUtils::Items;

// For item definitions and common materials alike.
template <class Piece>
bool Fits(const Piece& piece, const Item& item, const ItemMergeRule& rule) {
  // A piece fits when it has the item's type and the first required class; the other required
  // classes matter only by their number. The rule must name at least one class, as at(0) throws on
  // an empty list.
  return piece.Type()->Enum() == item.Config()->Type()->Enum() &&
         piece.Class()->Enum() == rule.RequiredClasses().at(0)->Enum();
}

size_t CountFittingItems(const Item& item, const InventoryProfileModel& inventory, const ItemMergeRule& rule,
                         bool sameName) {
  return std::ranges::count_if(inventory.Items(), [&](const Shared<Item>& other) {
    // Items are told apart by address, so the item is never its own piece, while a second item
    // with the same definition counts.
    return other.get() != &item && Fits(*other->Config(), item, rule) &&
           (!sameName || other->Config()->Name() == item.Config()->Name());
  });
}

}  // namespace

bool ItemIsEquipped(const Item& item, const InventoryProfileModel& inventory) {
  // Compares objects rather than definitions: an unworn duplicate of a worn item is not equipped.
  return std::ranges::any_of(kItemSlots, [&](ItemTypeEnum slot) { return inventory.Equipped(slot).get() == &item; });
}

bool ItemCanLevelUp(const Item& item, std::string& messageKey) {
  const ToastMessageConfig& toasts = ToastMessageConfig::Instance();
  const int level = item.Level().value;
  const ItemTypeEnum type = item.Config()->Type()->Enum();
  // The order decides which message the player sees when several conditions fail: max level, then
  // coins, then designs. It also keeps the costs from being looked up for an item at its max
  // level.
  if (level >= Balance::GetMaxLevel(type, item.Config()->Class()->Enum()).value) {
    messageKey = toasts.itemMaxLevel;
  } else if (Profile::Coins().value < Balance::LevelUpCoinCost(level).value) {
    messageKey = toasts.notEnoughCoin;
  } else if (Profile::Inventory().GetDesigns(type).value < Balance::LevelUpDesignCost(level).value) {
    messageKey = toasts.designNeeded;
  } else {
    messageKey.clear();
    return true;
  }
  return false;
}

bool ItemCanLevelDown(const Item& item) { return item.Level().value > 1; }
// Class level 0 is the plain grade, which has no plus steps to take back.
bool ItemCanDowngrade(const Item& item) { return item.Config()->Class()->Level() != 0; }

bool ItemCanMerge(const Item& item, const InventoryProfileModel& inventory) {
  const Shared<ItemMergeRule> rule = Factory::Items().GetMergeRule(item.Config()->Class());
  if (!rule) return false;
  const size_t materials = std::ranges::count_if(inventory.CommonMaterials(),
                                                 [&](const auto& material) { return Fits(*material, item, *rule); });
  // Common materials have no name to compare, so they count even when the rule asks for the same
  // name. With two required classes, one fitting item and one material are enough: 1 + 1 >= 2.
  return CountFittingItems(item, inventory, *rule, rule->SameItemName()) + materials >= rule->RequiredClasses().size();
}

bool ItemCanAutoMerge(const Item& item, const InventoryProfileModel& inventory) {
  const Shared<ItemMergeRule> rule = Factory::Items().GetMergeRule(item.Config()->Class());
  // Stricter than ItemCanMerge: pieces must share the item's name whatever the rule says, and
  // common materials do not count, so an automatic merge never spends them.
  return rule && CountFittingItems(item, inventory, *rule, true) >= rule->RequiredClasses().size();
}

// Finds the definition with the same name and base class at class level 0. It throws instead of
// returning null, so callers can use the result directly.
Shared<ItemConfig> PlainGradeOf(const ItemConfig& config) {
  for (const Shared<ItemConfig>& variant : Factory::Items().GetItemsByName(config.Name())) {
    if (variant->Class()->BaseItemClass() == config.Class()->BaseItemClass() && variant->Class()->Level() == 0)
      return variant;
  }
  throw std::out_of_range(config.Name() + " has no definition in the base class of " + config.Class()->Name());
}

}  // namespace Varrow::InventoryLogic
