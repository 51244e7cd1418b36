/*
 * Shows a trial's info and rewards and reports whether the player chose to start it. Setup fills
 * the popup and stores the callback; the start button ends in Back, which hands over the result
 * and closes.
 */
#include "game/screens/trials/popup_trial_level_info.h"

#include "engine/canvas/button.h"
#include "game/data/balance/battle_lookups.h"
#include "game/data/info/reward.h"
#include "game/framework/localization/local_text.h"
#include "game/ui/rewards/ui_reward_presenter.h"

namespace Varrow {
namespace {

void ShowPrize(UiRewardPresenter& presenter, int count, bool claimed) {
  presenter.Setup(count);
  if (claimed) presenter.Claimed();
  presenter.SetActive(count > 0);
}

}  // namespace

void Popup_TrialLevelInfo::Describe(Fields& fields) {
  fields("chapterTitle", chapterTitle).Required();
  fields("trialInfo1", trialInfo1).Required();
  fields("trialInfo2", trialInfo2).Required();
  fields("trialInfo3", trialInfo3).Required();
  fields("gemPresenter", gemPresenter).Required();
  fields("evolutionPresenter", evolutionPresenter).Required();
  fields("startButton", startButton).Required();
}

Ref<Popup_TrialLevelInfo> Popup_TrialLevelInfo::Setup(int chapterIndex, int trialIndex, bool isPassed,
                                                      std::function<void(bool)> closed) {
  onClose = std::move(closed);
  // Indices count from zero, so chapter index 0 is shown as 1.
  chapterTitle->SetFormatedText(chapterIndex + 1);
  trialInfo1->SetActive(trialIndex == 0);
  trialInfo2->SetActive(trialIndex == 1);
  trialInfo3->SetActive(trialIndex == 2);
  const Shared<Info::Reward> reward =
      BalanceKit::BalanceUtils::Battle::GetTrialCompleteReward(chapterIndex, trialIndex);
  // Without a reward record both counts are zero, and ShowPrize hides both presenters.
  SetupRewards(isPassed, reward ? reward->gems : 0, reward ? reward->evolution : 0);
  startButton->onClick.Subscribe(this, [this] {
    // Set before Back, which passes it on; a Back without this tap reports false.
    result = true;
    Back();
  });
  return this;
}

void Popup_TrialLevelInfo::SetupRewards(bool isPassed, int gemCount, int evolutionCount) {
  ShowPrize(*gemPresenter, gemCount, isPassed);
  ShowPrize(*evolutionPresenter, evolutionCount, isPassed);
}

void Popup_TrialLevelInfo::Back() {
  // The callback is taken out before it is called, so a Back from inside it, or a later one, can't
  // report twice.
  if (const auto closed = std::exchange(onClose, nullptr)) closed(result);
  GameState::Back();
}

}  // namespace Varrow
