#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/asset.h"
#include "engine/core/color.h"
#include "game/data/items/item_enums.h"

class Sprite;

namespace Varrow {

// One grade of rarity. A higher id is a higher class.
class ItemClass final : public Asset {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  int Id() const { return id; }
  ItemClassEnum Enum() const { return type; }
  // The plain grade that it belongs to: Epic for Epic and for EpicP2.
  const Shared<ItemClass>& BaseItemClass() const { return baseItemClass; }
  // Its "plus" step above that grade.
  int Level() const { return level; }
  std::string LevelText() const { return level == 0 ? "" : std::to_string(level); }  // as a tile shows it

  const std::string& ViewName() const { return viewName; }
  ::Color Color() const { return color; }
  const Shared<Sprite>& BackgroundImage() const { return backgroundImage; }
  const Shared<Sprite>& TitleBackgroundImage() const { return titleBackgroundImage; }
  const Shared<Sprite>& TypeBackgroundImage() const { return typeBackgroundImage; }
  const Shared<Sprite>& CircleBullet() const { return circleBullet; }  // marks an ability that the item has
  const Shared<Sprite>& SquareBullet() const { return squareBullet; }  // and one that a higher class brings

 private:
  int id = 0;
  Shared<ItemClass> baseItemClass;
  ItemClassEnum type{};
  std::string viewName = "Common";
  ::Color color = ::Color::White();
  Shared<Sprite> backgroundImage;
  Shared<Sprite> titleBackgroundImage;
  Shared<Sprite> typeBackgroundImage;
  Shared<Sprite> circleBullet;
  Shared<Sprite> squareBullet;
  uint8_t level = 0;
};

}  // namespace Varrow
