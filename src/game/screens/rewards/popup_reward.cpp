/*
 * Shows a list of rewards and, if ClaimOnClose was called, grants them as the popup closes. Setup
 * must come first, because ClaimOnClose takes its list from the filled panel. Back handles only
 * the player's closing and its callback, while the grant hangs on PreClose.
 */
#include "game/screens/rewards/popup_reward.h"

#include "engine/canvas/button.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/rewards/ui_reward_panel.h"

namespace Varrow {

void Popup_Reward::Describe(Fields& fields) {
  fields("closeButton", closeButton).Required();
  fields("rewardPanel", rewardPanel).Required();
}

Ref<Popup_Reward> Popup_Reward::Setup(std::function<void()> closed, RewardList rewards) {
  onClose = std::move(closed);
  closeButton->onClick.Subscribe(this, [this] { Back(); });
  rewardPanel->Setup(std::move(rewards));
  return this;
}

Ref<Popup_Reward> Popup_Reward::ClaimOnClose(Zyl::Analytics::Place place, const std::string& item) {
  // Drops a grant left from an earlier call, so only the newest remains.
  claimOnClose.Cancel();
  // Captures its own copy of the list, so the grant does not depend on the panel still being
  // there.
  claimOnClose =
      PendingGrant([rewards = rewardPanel->Rewards(), place, item] { RewardInfo::ClaimAll(rewards, place, item); });
  return this;
}

void Popup_Reward::Back() {
  // Ignores a further click once the popup is no longer open.
  if (!Quorvel::GameManager::IsOpen(this)) return;
  if (const auto closed = std::exchange(onClose, nullptr)) closed();
  GameState::Back();
}

float Popup_Reward::PreClose() {
  // Settled here and not in Back, so a close that bypasses Back pays too.
  claimOnClose.Settle();
  return GameState::PreClose();
}

}  // namespace Varrow
