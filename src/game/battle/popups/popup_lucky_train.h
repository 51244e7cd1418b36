#pragma once

#include "engine/canvas/shows_ahead.h"
#include "engine/core/shared.h"
#include "game/battle/popups/ring_popup.h"

class Sprite;

namespace Varrow {

class SupplyDefinition;
class UiTextNumberCounter;

// A skill chest: levels of the player's own supplies, or coins or food once none can rise, and some coins on top.
class Popup_LuckyTrain final : public RingPopup, public IShowsAhead {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  Ref<Popup_LuckyTrain> Setup(std::function<void()> closed);
  // Any cell may show any of the player's supplies, plain or evolved, or the coins or the food.
  void TellShows(ShowsAhead& shows) const override;

 private:
  using Supplies = std::vector<Shared<SupplyDefinition>>;

  void FillWithSupplies(Supplies supplies, const std::vector<int>& evolvableIds, int supplyCount);
  void FillWithIcon(const Shared<Sprite>& icon, int count);

  void OnSpinStarted() override;
  bool CanSkip() const override;
  void ListItems(Popup_GameItemsDetails& details) override;
  void ClaimItems() override;

  Ref<Node> coinPanel;
  Ref<UiTextNumberCounter> coinText;

  Supplies supplyDefs;  // those won
  // Only in place of supplies.
  int meatCount = 0;
  int coinCount = 0;
  int extraCoinCount = 0;
};

}  // namespace Varrow
