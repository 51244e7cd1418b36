#pragma once

#include "game/framework/states/game_state.h"

class Button;
class UiRewardPanel;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

// Sells one quick earning, for energy or for an ad, and closes with the reward popup that pays it.
class Popup_PatrolQuickEarnings final : public Quorvel::GameState {
 public:
  void Describe(Fields& fields) override;

  Ref<Popup_PatrolQuickEarnings> Setup();
  void Refresh();

 private:
  // Static, since an ad may answer when the popup is gone.
  static void ClaimByAd(Ref<Popup_PatrolQuickEarnings> popup);
  static void Pay(Ref<Popup_PatrolQuickEarnings> popup);

  void SetupButtons();
  void RefreshButtons();
  void ClaimByEnergy();
  void RequestAd();

  Ref<UiRewardPanel> rewardPanel;
  Ref<Quorvel::Localization::LocalText> remainingByEnergy;
  Ref<Button> closeButton;
  Ref<Button> adButton;
  Ref<Button> disabledAdButton;
  Ref<Button> claimButton;
  Ref<Quorvel::Localization::LocalText> claimText;
  Ref<Button> disabledClaimButton;
  Ref<Quorvel::Localization::LocalText> disabledClaimText;
};

}  // namespace Varrow
