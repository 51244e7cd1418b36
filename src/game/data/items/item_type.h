#pragma once

#include "engine/assets/asset.h"
#include "game/data/items/item_enums.h"

class Sprite;

namespace Varrow {

// One equipment slot.
class ItemType final : public Asset {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  int Id() const { return id; }
  ItemTypeEnum Enum() const { return type; }
  const Shared<Sprite>& Image() const { return image; }  // also the picture of its design cards

 private:
  int id = 0;
  ItemTypeEnum type = ItemTypeEnum::None;
  Shared<Sprite> image;
};

}  // namespace Varrow
