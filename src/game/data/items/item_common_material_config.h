#pragma once

#include "engine/assets/asset.h"
#include "game/data/items/item_class.h"
#include "game/data/items/item_type.h"

namespace Varrow {

// Stands in for any item of one slot and class in a merge.
class ItemCommonMaterialConfig final : public Asset {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  int Id() const { return id; }
  const Shared<ItemType>& Type() const { return itemType; }
  const Shared<ItemClass>& Class() const { return itemClass; }
  const Shared<Sprite>& BoxImage() const { return boxImage; }

 private:
  int id = 0;
  Shared<ItemType> itemType;
  Shared<ItemClass> itemClass;
  Shared<Sprite> boxImage;
};

}  // namespace Varrow
