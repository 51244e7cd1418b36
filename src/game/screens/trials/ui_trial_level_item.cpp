/*
 * Shows one trial's state through four panels, and lets the same state decide what a tap does. A
 * locked trial gives a toast, a ready reward is claimed, and otherwise the info popup opens, from
 * which the battle may start. A claim writes the profile, opens the reward popup, and then runs
 * the card's callback, which sets the items up again from the profile.
 */
#include "game/screens/trials/ui_trial_level_item.h"

#include "engine/canvas/button.h"
#include "game/data/app_events.h"
#include "game/data/balance/battle_lookups.h"
#include "game/data/factory.h"
#include "game/data/loaders/chapter_loader.h"
#include "game/data/toast_message_config.h"
#include "game/framework/states/game_manager.h"
#include "game/screens/main/battle_start.h"
#include "game/screens/rewards/popup_reward.h"
#include "game/screens/trials/popup_trial_level_info.h"
#include "game/ui/ui_toast_message.h"

namespace Varrow {

using Quorvel::GameManager;

void UiTrialLevelItem::Describe(Fields& fields) {
  fields("button", button).Required();
  fields("chapterIcon", chapterIcon).Required();
  fields("unlockPanel", unlockPanel).Required();
  fields("lockPanel", lockPanel).Required();
  fields("rewardReadyPanel", rewardReadyPanel).Required();
  fields("rewardClaimedPanel", rewardClaimedPanel).Required();
}

void UiTrialLevelItem::Setup(int chapter, int trial, TrialLevelState state, std::function<void()> claimed) {
  chapterIndex = chapter;
  trialIndex = trial;
  levelState = state;
  OnClaimReward = std::move(claimed);
  chapterIcon->SetSprite(Factory::Chapter().GetChapterConfig(chapter)->trialChapterIcon);
  // Each panel is tested against the same value, so at most one of the four is active, and a
  // repeated Setup clears the one shown before.
  lockPanel->SetActive(state == TrialLevelState::Lock);
  unlockPanel->SetActive(state == TrialLevelState::Unlock);
  rewardReadyPanel->SetActive(state == TrialLevelState::RewardReady);
  rewardClaimedPanel->SetActive(state == TrialLevelState::RewardClaimed);
}

void UiTrialLevelItem::OnCreate() {
  button->onClick.Subscribe(this, [this] { OnTap(); });
}

void UiTrialLevelItem::OnTap() {
  if (levelState == TrialLevelState::Lock) {
    UiToastMessage::ShowByKey(ToastMessageConfig::Instance().trialLevelLockMessge);
  } else if (levelState == TrialLevelState::RewardReady) {
    ClaimReward();
  } else {
    OpenPopup_LevelInfo();
  }
}

void UiTrialLevelItem::OpenPopup_LevelInfo() {
  // Chapter and trial are copied, not read through `this`, so the popup's answer does not depend
  // on what has become of this item meanwhile.
  const auto onLevelInfo = [chapter = chapterIndex, trial = trialIndex](bool play) {
    if (play) BattleStart::Trial(chapter, trial);
  };
  GameManager::OpenPopup<Popup_TrialLevelInfo>()->Setup(chapterIndex, trialIndex,
                                                        levelState == TrialLevelState::RewardClaimed, onLevelInfo);
}

void UiTrialLevelItem::ClaimReward() {
  const Shared<Info::Reward> reward =
      BalanceKit::BalanceUtils::Battle::GetTrialCompleteReward(chapterIndex, trialIndex);
  // Saved before the callback below, as the refresh reads the profile: it then finds
  // RewardClaimed, and the next tap opens the info popup instead of paying again.
  Profile::Trial::SetTrialState(chapterIndex, trialIndex, TrialLevelState::RewardClaimed);
  // A null reward still opens the popup, with an empty list. Trial index 0 is reported as
  // trial_reward_1.
  GameManager::OpenPopup<Popup_Reward>()
      ->Setup(nullptr, reward ? RewardInfo::Parse(*reward) : RewardList())
      ->ClaimOnClose(Zyl::Analytics::Place::reward, fmt::format("trial_reward_{}", trialIndex + 1));
  if (const auto claimed = OnClaimReward) claimed();  // a copy: it sets this button up anew
  App::Events::OnChestOpened.Raise();
}

}  // namespace Varrow
