/*
 * Fills a fixed set of rows with a chest's contents and then reveals them one after another.
 * `Setup` cleans the rows and so comes before the setters, which share one index: rows are taken
 * in the order of the calls. `Reveal` starts with the popup, and closing it stops the reveal and
 * calls back once.
 */
#include "game/battle/popups/popup_game_items_details.h"

#include "engine/canvas/button.h"
#include "engine/scene/scene.h"
#include "game/battle/player/player_logic.h"
#include "game/battle/popups/ui_game_item_detail.h"
#include "game/data/factory.h"
#include "game/data/info/game_info.h"
#include "game/framework/audio/audio_player.h"

namespace Varrow {

void Popup_GameItemsDetails::Describe(Fields& fields) {
  fields("displayDelay", displayDelay).AtLeast(0);
  fields("nextButton", nextButton).Required();
  fields("uiDetailItems", uiDetailItems).Required();
  fields("showSound", showSound);
}

Ref<Popup_GameItemsDetails> Popup_GameItemsDetails::Setup(std::function<void()> closed) {
  for (const Ref<UiGameItemDetail>& row : uiDetailItems) row->Clean();
  nextButton->onClick.Subscribe(this, [this] { Back(); });
  onClose = std::move(closed);
  return this;
}

Ref<UiGameItemDetail> Popup_GameItemsDetails::NextRow() {
  // The index only moves forward, and `Setup` does not reset it, so a popup is filled once.
  return uiItemIndex < uiDetailItems.size() ? uiDetailItems[uiItemIndex++] : nullptr;
}

Ref<Popup_GameItemsDetails> Popup_GameItemsDetails::SetCoinItem(int count, int coinsPerPack) {
  for (int i = 0; i < count; ++i) {
    if (const auto row = NextRow()) row->SetupCoinItem(coinsPerPack, Factory::Icons().singleCoinIcon);
  }
  return this;
}

Ref<Popup_GameItemsDetails> Popup_GameItemsDetails::SetHealItem(int count) {
  for (int i = 0; i < count; ++i) {
    if (const auto row = NextRow()) row->SetupHealItem(Factory::Icons().meatIcon);
  }
  return this;
}

Ref<Popup_GameItemsDetails> Popup_GameItemsDetails::SetSupplies(const std::vector<Shared<SupplyDefinition>>& supplies) {
  for (const Shared<SupplyDefinition>& supply : supplies) {
    // The learned level does not change while the rows are listed, so earlier mentions of the same
    // supply are added: one at level 2 that is listed twice previews 3 and then 4.
    const int previewLevel = GameInfo::Player().logic->GetSupplyLevel(supply) + ++supplyCount[supply->id];
    if (const auto row = NextRow()) row->Setup(*supply, previewLevel);
  }
  return this;
}

Ref<Popup_GameItemsDetails> Popup_GameItemsDetails::SetCoinChests(const std::vector<GoldPrize>& prizes) {
  for (const GoldPrize prize : prizes) {
    if (const auto row = NextRow()) row->SetupCoinItem(CoinsOf(prize), IconOf(prize));
  }
  return this;
}

Routine Popup_GameItemsDetails::Reveal() {
  // Real seconds, so a paused game does not hold it up. With a delay of 0.2, the first row shows
  // after about 0.45 seconds and the second after about 0.65.
  co_await RealSeconds(0.25f);
  for (const Ref<UiGameItemDetail>& row : uiDetailItems) {
    co_await RealSeconds(displayDelay);
    Quorvel::Audio::AudioPlayer::Play(showSound);
    row->Show();
  }
}

float Popup_GameItemsDetails::PreClose() {
  StopRoutines();
  // Cleared before the call, so that closing again cannot run it twice.
  if (const auto closed = std::exchange(onClose, nullptr)) closed();
  return GameState::PreClose();
}

}  // namespace Varrow
