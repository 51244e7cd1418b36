#pragma once

#include "game/framework/states/game_state.h"

class Button;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

// Offers energy for an ad or for gems, a few times a day.
class Popup_PurchaseEnergy final : public Quorvel::GameState {
 public:
  void Describe(Fields& fields) override;

  void Setup();
  void RefreshPanel();  // also refills the chances, 24 hours after it last did

 private:
  // Static, since an ad may answer when the popup is gone.
  static void ClaimEnergyByAd(Ref<Popup_PurchaseEnergy> popup);

  void PurchaseByAd();
  void PurchaseByGem();
  void ClaimEnergyByGem();

  Ref<Button> adButton;
  Ref<Button> gemButton;
  Ref<Quorvel::Localization::LocalText> adEnergyCountText;
  Ref<Quorvel::Localization::LocalText> adChanceText;
  Ref<Quorvel::Localization::LocalText> gemEnergyCountText;
  Ref<Quorvel::Localization::LocalText> gemPriceText;
  Ref<Quorvel::Localization::LocalText> gemChanceText;

  int gemPrice = -1;  // negative when no chance is left
};

}  // namespace Varrow
