/*
 * Shows one opened item with its name and view, and plays a sound chosen by the item's class.
 * Setup stores the item and the closing callback first, because RefreshViewItem reads the stored
 * item for the name, the view and the sound. The close button goes through GameManager, and
 * PreClose then hands control back to whoever opened the popup.
 */
#include "game/screens/shop/popup_shop_chest_open.h"

#include <algorithm>

#include "engine/assets/problems.h"
#include "engine/canvas/button.h"
#include "game/data/items/item_class.h"
#include "game/data/items/item_config.h"
#include "game/framework/audio/audio_player.h"
#include "game/framework/localization/local_kit.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/states/game_manager.h"
#include "game/profile/inventory/item.h"
#include "game/ui/items/ui_equipment_item_view_simple.h"

namespace Varrow {

void Popup_ShopChestOpenBase::ItemSound::Describe(Fields& fields) {
  fields("itemClass", itemClass);
  fields("sound", sound).Required();
}

void Popup_ShopChestOpenBase::Describe(Fields& fields) {
  fields("closeButton", closeButton).Required();
  fields("itemName", itemName).Required();
  fields("uiItem", uiItem).Required();
  fields("soundDelay", soundDelay).AtLeast(0);
  fields("itemSounds", itemSounds);
}

// Each class that a crate can give needs its sound.
void Popup_ShopChestOpenBase::Check(Problems& problems) const {
  // A class outside these four is not asked for here, and RefreshViewItem stays silent for it.
  for (const ItemClassEnum itemClass :
       {ItemClassEnum::Common, ItemClassEnum::Good, ItemClassEnum::Better, ItemClassEnum::Excellent}) {
    if (std::ranges::count(itemSounds, itemClass, &ItemSound::itemClass) == 0) {
      problems.Report("itemSounds has no sound for {}", EnumName(itemClass));
    }
  }
}

Ref<Popup_ShopChestOpenBase> Popup_ShopChestOpenBase::Setup(Shared<Varrow::Item> opened, std::function<void()> closed) {
  item = std::move(opened);
  onClose = std::move(closed);
  SetupButtons();
  RefreshViewItem();
  return this;
}

void Popup_ShopChestOpenBase::SetupButtons() {
  closeButton->onClick.Subscribe(this, [] { Quorvel::GameManager::ClosePopup(false); });
}

void Popup_ShopChestOpenBase::RefreshViewItem() {
  itemName->SetText(Quorvel::Localization::LocalKit::Get(item->Config()->Name()));
  uiItem->Refresh(item);
  const ItemClassEnum itemClass = item->Config()->Class()->Enum();
  const auto sound = std::ranges::find(itemSounds, itemClass, &ItemSound::itemClass);
  // Name and view are already set at this point, so a class with no entry costs only the sound.
  if (sound == itemSounds.end()) return;
  // The callback holds its own handle to the sound, so it does not reach back into itemSounds when
  // the delay ends.
  DelayCall(soundDelay, [profile = sound->sound] { Quorvel::Audio::AudioPlayer::Play(profile); });
}

float Popup_ShopChestOpenBase::PreClose() {
  // The member is emptied before the callback runs, so a second PreClose, even one caused by the
  // callback, does not run it again.
  if (const auto closed = std::exchange(onClose, nullptr)) Guarded(closed);
  return GameState::PreClose();
}

}  // namespace Varrow
