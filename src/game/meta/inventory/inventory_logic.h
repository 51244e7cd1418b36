#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/shared.h"
#include "game/framework/storage/result_boxes.h"
#include "game/meta/rewards/reward_info.h"

namespace Varrow {
class InventoryProfileModel;
class Item;
class ItemCommonMaterialConfig;
class ItemMergeRule;
}  // namespace Varrow

// What the player does with the equipment: level up and down, downgrade and merge. The checks are in
// inventory_checks.h; these change the profile.
namespace Varrow::InventoryLogic {

// A piece that a merge consumes besides its input: an owned item, or one unit of a common material.
using MergePiece = std::variant<Shared<Item>, Shared<ItemCommonMaterialConfig>>;

// One step; false, changing nothing, when coins or design cards are short. It does not look at the max level: offer
// it only while the item can level up.
bool LevelUpItem(const Shared<Item>& item);
// Steps for as long as the item can level up. False, changing nothing, when it cannot take even one.
bool LevelUpItemToMax(const Shared<Item>& item);

// What a level-down gives back: what the steps from level 1 cost.
IntResult LevelDownItemCoinsOutput(const Item& item);
IntResult LevelDownItemDesignCountOutput(const Item& item);
// The item itself (shown only), then the coins and the design cards when there are any.
RewardList GetLevelDownOutputs(const Item& item);
// Sets the item to level 1 at once, and shows the returns, which the reward popup grants once however it closes.
void LevelDownItem(const Shared<Item>& item);

// 2k - 1 pieces of the base class for the plus step k.
IntResult DowngradeItemCommonMaterialCountOutput(const Item& item);
// The item in its base class (shown only), the level-down's returns and the common materials.
RewardList GetDowngradeOutputs(const Item& item);
void DowngradeItem(const Shared<Item>& item);

// Consumes the input and the pieces and adds the next class of the input's name at the input's level. The levels of
// the pieces are lost. The new item is worn when the input or a worn piece was.
Shared<Item> Merge(const Shared<Item>& input, const std::vector<MergePiece>& requirements, const ItemMergeRule& rule,
                   InventoryProfileModel& inventory);
// Merges the item with the pieces that ItemCanAutoMerge counted. None when there are too few.
Shared<Item> AutoMerge(const Shared<Item>& item, InventoryProfileModel& inventory);
// Until nothing is left to merge: (the new items, the inputs), both in merge order. A new item may be an input later.
std::pair<std::vector<Shared<Item>>, std::vector<Shared<Item>>> AutoMergeMergeAll(InventoryProfileModel& inventory);

class MergeNeeds;

// AutoMergeMergeAll a few merges at a time, for a large backpack. Each merge is whole, so that between two steps the
// backpack holds the merges made so far and nothing of the rest; the steps together merge what AutoMergeMergeAll would,
// in its order, also when something else changes the backpack between them.
class MergeAllRun {
 public:
  explicit MergeAllRun(InventoryProfileModel& inventory);
  MergeAllRun(const MergeAllRun&) = delete;
  MergeAllRun& operator=(const MergeAllRun&) = delete;
  ~MergeAllRun();

  // At most this many merges; true once nothing is left to merge, or once a merge failed (logged; the merges made
  // before it stand).
  bool Step(size_t merges);
  bool Done() const { return done; }
  const std::vector<Shared<Item>>& Made() const { return made; }
  const std::vector<Shared<Item>>& Inputs() const { return inputs; }

 private:
  bool MergeSome(size_t merges);

  InventoryProfileModel& inventory;
  std::unique_ptr<MergeNeeds> needs;
  std::vector<Shared<Item>> made;
  std::vector<Shared<Item>> inputs;
  bool done = false;
  bool counted = true;  // the counts are those of the backpack as the last step left it
};

void ApplyTestInventory(InventoryProfileModel& inventory);

}  // namespace Varrow::InventoryLogic
