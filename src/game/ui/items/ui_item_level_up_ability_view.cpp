/*
 * Finds, among the variants of an item, the one in this line's own class and shows its ability
 * texts. Whether they look locked depends on how the item's class compares with the line's.
 */
#include "game/ui/items/ui_item_level_up_ability_view.h"

#include <algorithm>

#include "engine/canvas/image.h"
#include "game/data/supplies/ability.h"
#include "game/framework/localization/local_text.h"
#include "game/profile/inventory/item.h"

namespace Varrow {

void UiItemLevelUpAbilityView::Describe(Fields& fields) {
  fields("lockedBullet", lockedBullet).Required();
  fields("unlockedBullet", unlockedBullet).Required();
  fields("lockedAbilities", lockedAbilities).Required();
  fields("unlockedAbilities", unlockedAbilities).Required();
  fields("itemClass", itemClass).Required();
}

void UiItemLevelUpAbilityView::Refresh(const std::vector<Shared<ItemConfig>>& itemVariations,
                                       const Shared<Item>& item) {
  // Classes are compared by address, which relies on each class being one shared object.
  const auto variant = std::ranges::find_if(
      itemVariations, [&](const Shared<ItemConfig>& config) { return config->Class().get() == itemClass.get(); });
  if (variant == itemVariations.end() || (*variant)->Abilities().empty()) return SetActive(false);

  const std::string text = (*variant)->AbilityDescriptions();

  // Class ids serve as ranks: an item of class 2 unlocks the lines of classes 1 and 2, and leaves
  // that of class 3 locked.
  const bool locked = item->Config()->Class()->Id() < itemClass->Id();
  // Both halves are switched, but only the one that shows gets its sprite and text.
  lockedBullet->SetActive(locked);
  lockedAbilities->SetActive(locked);
  unlockedBullet->SetActive(!locked);
  unlockedAbilities->SetActive(!locked);
  (locked ? lockedBullet : unlockedBullet)->SetSprite(locked ? itemClass->SquareBullet() : itemClass->CircleBullet());
  (locked ? lockedAbilities : unlockedAbilities)->SetText(text);
}

}  // namespace Varrow
