#pragma once

#include "engine/core/shared.h"
#include "engine/scene/component.h"

class Image;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

class Item;

// The tile of one owned item, on the colour of its class. It shows what its last Refresh gave it.
class UiEquipmentItemViewSimple : public Component {
 public:
  void Describe(Fields& fields) override;

  virtual void Refresh(const Shared<Varrow::Item>& shown);
  const Shared<Varrow::Item>& Item() const { return item; }

  bool IsVisible() const { return isVisible; }  // what SetVisibility was last told
  void SetVisibility(bool visible);

 private:
  Ref<Image> itemImage;
  Ref<Image> background;
  Ref<Image> typeImage;
  Ref<Image> typeBackground;
  Ref<Quorvel::Localization::LocalText> classLevel;

  Shared<Varrow::Item> item;
  bool isVisible = false;
};

}  // namespace Varrow
