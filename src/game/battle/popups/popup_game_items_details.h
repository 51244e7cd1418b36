#pragma once

#include <functional>
#include <map>
#include <vector>

#include "game/battle/popups/gold_prize.h"
#include "game/framework/states/game_state.h"

class Button;

namespace Quorvel::Audio {
class AudioPlayerProfile;
}

namespace Varrow {

class SupplyDefinition;
class UiGameItemDetail;

// Reveals what a chest holds, row by row. It grants nothing itself, and leaves out what it has no row for.
class Popup_GameItemsDetails final : public Quorvel::GameState {
 public:
  void Describe(Fields& fields) override;

  Ref<Popup_GameItemsDetails> Setup(std::function<void()> closed);
  Ref<Popup_GameItemsDetails> SetCoinItem(int count, int coinsPerPack);
  Ref<Popup_GameItemsDetails> SetHealItem(int count);
  Ref<Popup_GameItemsDetails> SetSupplies(const std::vector<Shared<SupplyDefinition>>& supplies);
  Ref<Popup_GameItemsDetails> SetCoinChests(const std::vector<GoldPrize>& prizes);

  float PreClose() override;

 private:
  void OnStart() override { Run(Reveal()); }
  Routine Reveal();
  Ref<UiGameItemDetail> NextRow();  // none when all are taken

  float displayDelay = 0.2f;  // between two rows
  Ref<Button> nextButton;
  std::vector<Ref<UiGameItemDetail>> uiDetailItems;
  Shared<Quorvel::Audio::AudioPlayerProfile> showSound;

  size_t uiItemIndex = 0;
  std::map<int, int> supplyCount;  // how often each supply id has been listed
  std::function<void()> onClose;
};

}  // namespace Varrow
