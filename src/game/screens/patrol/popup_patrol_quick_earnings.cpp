/*
 * Offers a quick earning against energy or a rewarded ad, each with its own remaining count in
 * PatrolLogic. Both routes first record the claim there and then meet in Pay, which opens the
 * reward popup that grants the rewards. When the player closes that popup, this one closes with
 * it. Button states are recomputed on each change of the profile's resources, while the preview is
 * set only by Refresh.
 */
#include "game/screens/patrol/popup_patrol_quick_earnings.h"

#include "engine/canvas/button.h"
#include "game/data/balance/reward_lookups.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/patrol/patrol_logic.h"
#include "game/meta/rewards/ui_reward_panel.h"
#include "game/profile/profile.h"
#include "game/screens/rewards/popup_reward.h"
#include "game/services/logic/ad_logic.h"
#include "game/ui/counters/resource_counters.h"

namespace Varrow {
namespace {

using Zyl::Analytics::Place;

// Read from the balance data at each use, for the label, the check and the charge alike.
int EnergyCost() { return BalanceKit::BalanceUtils::Patrol::QuickEarningEnergyCost().value; }

}  // namespace

void Popup_PatrolQuickEarnings::Describe(Fields& fields) {
  fields("rewardPanel", rewardPanel).Required();
  fields("remainingByEnergy", remainingByEnergy).Required();
  fields("closeButton", closeButton).Required();
  fields("adButton", adButton).Required();
  fields("disabledAdButton", disabledAdButton).Required();
  fields("claimButton", claimButton).Required();
  fields("claimText", claimText).Required();
  fields("disabledClaimButton", disabledClaimButton).Required();
  fields("disabledClaimText", disabledClaimText).Required();
}

Ref<Popup_PatrolQuickEarnings> Popup_PatrolQuickEarnings::Setup() {
  SetupButtons();
  // Energy comes back by itself while the popup is open.
  Profile::Resources::OnChanged.Subscribe(this, [this] { RefreshButtons(); });
  Refresh();
  return this;
}

// Redraws the preview as well as the buttons, which is why the resource handler calls the narrower
// RefreshButtons.
void Popup_PatrolQuickEarnings::Refresh() {
  RefreshButtons();
  rewardPanel->Setup(PatrolLogic::GetQuickEarningPatrolRewardPreviews());
}

void Popup_PatrolQuickEarnings::SetupButtons() {
  closeButton->onClick.Subscribe(this, [this] { Back(); });
  claimButton->onClick.Subscribe(this, [this] { ClaimByEnergy(); });
  adButton->onClick.Subscribe(this, [this] { RequestAd(); });
  // The price is written once, here; later refreshes leave both labels alone.
  claimText->SetFormatedText(EnergyCost());
  disabledClaimText->SetFormatedText(EnergyCost());
}

void Popup_PatrolQuickEarnings::RefreshButtons() {
  const bool adLeft = PatrolLogic::QuickEarning_RemainCountByAd().value > 0;
  adButton->SetActive(adLeft);
  disabledAdButton->SetActive(!adLeft);

  const int left = PatrolLogic::QuickEarning_RemainCountByEnergy().value;
  // Needs a purchase left and enough energy: at a price of 15, a player with 14 energy sees the
  // disabled button even with two purchases left.
  const bool canBuy = left > 0 && Profile::Energy().value >= EnergyCost();
  claimButton->SetActive(canBuy);
  disabledClaimButton->SetActive(!canBuy);
  // At zero the label is hidden rather than showing 0.
  remainingByEnergy->SetActive(left > 0);
  remainingByEnergy->SetFormatedText(left);
}

void Popup_PatrolQuickEarnings::ClaimByEnergy() {
  // The spending decides: if it fails, nothing is recorded or paid. Charging first also means no
  // reward popup opens without payment.
  if (!Profile::Resources::SpendEnergy(EnergyCost(), Place::purchase, "quickearn").value) return;
  UiEnergyPresenter::RefreshPresenter();
  PatrolLogic::QuickEarningPatrolClaimedByEnergy();
  Pay(this);
}

void Popup_PatrolQuickEarnings::RequestAd() {
  // Blocks a second request while the ad is running; the answer below unlocks the button whether
  // or not a reward was earned.
  adButton->SetInteractable(false);
  // The callback holds a Ref and not a bare this, so it can tell whether the popup still exists.
  Zyl::AdLogic::ShowPatrolEarningRewarded([popup = Ref(this)](bool rewarded) {
    if (popup) popup->adButton->SetInteractable(true);
    // Stands outside the popup check on purpose of order: a player who earned the reward is paid
    // even if the popup has closed meanwhile.
    if (rewarded) ClaimByAd(popup);
  });
}

void Popup_PatrolQuickEarnings::ClaimByAd(Ref<Popup_PatrolQuickEarnings> popup) {
  // Needs no popup, so it works with an empty Ref; only the closing step in Pay looks at it.
  PatrolLogic::QuickEarningPatrolClaimedByAd();
  Pay(popup);
}

void Popup_PatrolQuickEarnings::Pay(Ref<Popup_PatrolQuickEarnings> popup) {
  // Runs when the player closes the reward popup, by which time this popup may already be gone.
  const auto close = [popup] {
    if (popup) popup->Back();
  };
  Quorvel::GameManager::OpenPopup<Popup_Reward>()
      ->Setup(close, PatrolLogic::GetQuickEarningPatrolRewards())
      ->ClaimOnClose(Place::patrol, "patrol");
}

}  // namespace Varrow
