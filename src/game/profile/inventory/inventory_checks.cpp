/*
 * Answers what can be done with an item: whether it is worn, can change level or grade, or can be
 * merged. Nothing here changes the item or the inventory. Both merge checks rest on one search for
 * fitting pieces; a merge by hand may also use common materials, while the automatic one takes
 * only items of the same name. Items are told apart by address, so callers must pass the
 * inventory's own object, not a copy.
 */
#include "game/profile/inventory/inventory_checks.h"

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
  // Only the first required class is compared, so a rule is taken to want the same class for all
  // its pieces; the length of the list says how many.
  return piece.Type()->Enum() == item.Config()->Type()->Enum() &&
         piece.Class()->Enum() == rule.RequiredClasses().at(0)->Enum();
}

// The oldest ones, and no more than the rule takes.
std::vector<Shared<Item>> FittingItems(const Item& item, const InventoryProfileModel& inventory,
                                       const ItemMergeRule& rule, bool sameName) {
  const ItemConfig& config = *item.Config();
  std::vector<Shared<Item>> found;
  for (const Shared<Item>& other : inventory.Items()) {
    // Leaves out the item being merged, which would otherwise count as its own material.
    if (other.get() == &item || !Fits(*other->Config(), item, rule)) continue;
    if (sameName && other->Config()->Name() != config.Name()) continue;
    found.push_back(other);
    // For a rule with two required classes the search ends at the second match, so the result is
    // never longer than the rule needs.
    if (found.size() == rule.RequiredClasses().size()) break;
  }
  return found;
}

}  // namespace

bool ItemIsEquipped(const Item& item, const InventoryProfileModel& inventory) {
  // An empty slot yields a null pointer, which never equals the address of an item.
  return std::ranges::any_of(kItemSlots, [&](ItemTypeEnum slot) { return inventory.Equipped(slot).get() == &item; });
}

bool IsAnyEquipementEquals(ItemTypeEnum slot) {
  // A type that is not one of the slots answers false before the inventory is asked about it.
  return std::ranges::count(kItemSlots, slot) > 0 && Profile::Inventory().Equipped(slot);
}

// Reports only the first obstacle, in the order level, coins, designs: a player short of both
// coins and designs is told about the coins. On success the key is cleared, so no old message
// lingers.
bool ItemCanLevelUp(const Item& item, std::string& messageKey) {
  const ToastMessageConfig& toasts = ToastMessageConfig::Instance();
  const int level = item.Level().value;
  const ItemTypeEnum type = item.Config()->Type()->Enum();
  // Two limits apply: the maximum for this type and class, and the end of the level costs, past
  // which the lookups below would have no next level to price.
  if (level >= Balance::GetMaxLevel(type, item.Config()->Class()->Enum()).value || !Balance::HasNextLevel(level)) {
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
bool ItemCanDowngrade(const Item& item) { return item.Config()->Class()->Level() != 0; }

bool ItemCanMerge(const Item& item, const InventoryProfileModel& inventory) {
  const Shared<ItemMergeRule> rule = Factory::Items().GetMergeRule(item.Config()->Class());
  if (!rule) return false;
  // Materials have to match in type and class but not in name, even when the rule wants the same
  // name. One fitting item and one material satisfy a rule for two pieces.
  const size_t materials = std::ranges::count_if(inventory.CommonMaterials(),
                                                 [&](const auto& material) { return Fits(*material, item, *rule); });
  return FittingItems(item, inventory, *rule, rule->SameItemName()).size() + materials >=
         rule->RequiredClasses().size();
}

bool ItemCanAutoMerge(const Item& item, const InventoryProfileModel& inventory) {
  return !AutoMergePieces(item, inventory).empty();
}

std::vector<Shared<Item>> AutoMergePieces(const Item& item, const InventoryProfileModel& inventory) {
  const Shared<ItemMergeRule> rule = Factory::Items().GetMergeRule(item.Config()->Class());
  if (!rule) return {};
  // Passes true whatever the rule says about names, so an automatic merge does not use up
  // differently named items.
  std::vector<Shared<Item>> pieces = FittingItems(item, inventory, *rule, true);
  // All or nothing: one piece found for a rule of two gives an empty list, which ItemCanAutoMerge
  // reads as no.
  if (pieces.size() < rule->RequiredClasses().size()) pieces.clear();
  return pieces;
}

// Looks among the items of the same name for the one at level 0 of the same base class. A config
// already at level 0 finds its own grade; a missing definition throws, so the result is never
// null.
Shared<ItemConfig> PlainGradeOf(const ItemConfig& config) {
  for (const Shared<ItemConfig>& variant : Factory::Items().GetItemsByName(config.Name())) {
    if (variant->Class()->BaseItemClass() == config.Class()->BaseItemClass() && variant->Class()->Level() == 0)
      return variant;
  }
  throw std::out_of_range(config.Name() + " has no definition in the base class of " + config.Class()->Name());
}

}  // namespace Varrow::InventoryLogic
