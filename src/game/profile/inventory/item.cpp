/*
 * Ties an item's level and definition to a value looked up in the balance tables, and passes
 * questions about the item on to `InventoryLogic`. The value is a stored copy, so whatever changes
 * the level or the definition has to call `CalculateValue` afterwards.
 */
#include "game/profile/inventory/item.h"

#include "engine/core/format.h"
#include "game/data/balance/item_lookups.h"
#include "game/data/factory.h"
#include "game/profile/inventory/inventory_checks.h"
#include "game/profile/profile.h"

namespace Varrow {

// A level below 1 is raised to 1, so a stored -1 gives a level 1 item. The definition must be set
// before the value is calculated, which reads its class and type.
Item::Item(int id, int level) : level(std::max(level, 1)) {
  if (id < 0) Log::Error("Item 'id' must be bigger than zero!");
  config = Factory::Items().Get(id);
  CalculateValue();
}

std::string Item::ToString() const {
  return Format("{0}: level: {1}, value: {2}, value type: {3}", config->Name(), level, value, config->ValueType());
}

void Item::CalculateValue() {
  const IntResult result =
      BalanceKit::BalanceUtils::Items::GetLevelValue(level, config->Class()->Enum(), config->Type()->Enum());
  value = static_cast<float>(result.value);
}

void Item::LevelUp() {
  ++level;
  CalculateValue();
}

void Item::LevelDown() {
  level = 1;
  CalculateValue();
}

void Item::DownGrade() {
  // The definition changes first, so that the recalculation in `LevelDown` uses the new class.
  config = InventoryLogic::PlainGradeOf(*config);
  LevelDown();
}

bool Item::IsEquipped() const { return InventoryLogic::ItemIsEquipped(*this, Profile::Inventory()); }
bool Item::CanLevelDown() const { return InventoryLogic::ItemCanLevelDown(*this); }
bool Item::CanDowngrade() const { return InventoryLogic::ItemCanDowngrade(*this); }
bool Item::CanMerge() const { return InventoryLogic::ItemCanMerge(*this, Profile::Inventory()); }
bool Item::CanAutoMerge() const { return InventoryLogic::ItemCanAutoMerge(*this, Profile::Inventory()); }

bool Item::CanLevelUp() const {
  std::string messageKey;
  // The rule fills in a reason for the refusal, which is dropped here because only the answer is
  // wanted.
  return InventoryLogic::ItemCanLevelUp(*this, messageKey);
}

ItemDesign::ItemDesign(Shared<ItemType> itemType, int count) : itemType(std::move(itemType)), count(count) {
  // `this->` is needed: the plain name is the parameter, which has already been moved from.
  if (!this->itemType) Log::Error("ItemDesign 'itemType' 1= null!");
}

}  // namespace Varrow
