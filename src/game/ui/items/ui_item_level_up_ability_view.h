#pragma once

#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/component.h"

class Image;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

class Item;
class ItemClass;
class ItemConfig;

// One line of an item's card: the abilities that the item has in one class, locked until it gets there.
class UiItemLevelUpAbilityView final : public Component {
 public:
  void Describe(Fields& fields) override;

  const Shared<ItemClass>& Class() const { return itemClass; }
  // Hides it, for good, when the item has no ability in its class.
  void Refresh(const std::vector<Shared<ItemConfig>>& itemVariations, const Shared<Item>& item);

 private:
  Ref<Image> lockedBullet;
  Ref<Image> unlockedBullet;
  Ref<Quorvel::Localization::LocalText> lockedAbilities;
  Ref<Quorvel::Localization::LocalText> unlockedAbilities;
  Shared<ItemClass> itemClass;
};

}  // namespace Varrow
