#pragma once

#include <functional>
#include <vector>

#include "engine/core/shared.h"
#include "game/data/items/item_enums.h"
#include "game/framework/states/game_state.h"

class Button;

namespace Quorvel::Audio {
class AudioPlayerProfile;
}
namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

class Item;
class UiEquipmentItemViewSimple;

// Shows what a crate gave. The item is in the inventory already; closing grants nothing more.
class Popup_ShopChestOpenBase : public Quorvel::GameState {
 public:
  struct ItemSound {
    void Describe(Fields& fields);

    ItemClassEnum itemClass = ItemClassEnum::Common;
    Shared<Quorvel::Audio::AudioPlayerProfile> sound;
  };

  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  virtual Ref<Popup_ShopChestOpenBase> Setup(Shared<Varrow::Item> opened, std::function<void()> closed);
  virtual void SetupButtons();
  virtual void RefreshViewItem();

  float PreClose() override;

 private:
  Ref<Button> closeButton;
  Ref<Quorvel::Localization::LocalText> itemName;
  Ref<UiEquipmentItemViewSimple> uiItem;
  float soundDelay = 0.3f;  // seconds, for the lid to open
  std::vector<ItemSound> itemSounds;

  Shared<Varrow::Item> item;
  std::function<void()> onClose;
};

// The silver crate's.
class Popup_ShopChestOpen_Army final : public Popup_ShopChestOpenBase {};

// The golden crate's.
class Popup_ShopChestOpen_Edf final : public Popup_ShopChestOpenBase {};

}  // namespace Varrow
