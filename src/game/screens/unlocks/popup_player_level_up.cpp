/*
 * Shows a new player level with its rewards, and holds the claim back until the popup closes.
 * Setup stores the claim as a pending grant, Back runs the close callback before the base class
 * closes the popup, and PreClose settles the grant.
 */
#include "game/screens/unlocks/popup_player_level_up.h"

#include "engine/canvas/button.h"
#include "game/framework/localization/local_text.h"
#include "game/meta/rewards/ui_reward_panel.h"
#include "game/profile/profile.h"

namespace Varrow {

void Popup_PlayerLevelUp::Describe(Fields& fields) {
  fields("closeButton", closeButton).Required();
  fields("rewardPanel", rewardPanel).Required();
  fields("playerLevelText", playerLevelText).Required();
}

Ref<Popup_PlayerLevelUp> Popup_PlayerLevelUp::Setup(RewardList rewards, Zyl::Analytics::Place place,
                                                    const std::string& item, std::function<void()> closed) {
  onClose = std::move(closed);
  // The lambda copies the rewards, because the list is moved into the panel below; after that move
  // there might be nothing left to claim.
  grant = PendingGrant([rewards, place, item] { RewardInfo::ClaimAll(rewards, place, item); });
  closeButton->onClick.Subscribe(this, [this] { Back(); });
  rewardPanel->Setup(std::move(rewards));
  playerLevelText->SetFormatedText(Profile::PlayerLevel().value);
  return this;
}

void Popup_PlayerLevelUp::Back() {
  // Emptied before it runs, so a further Back does not call it twice.
  if (const auto closed = std::exchange(onClose, nullptr)) closed();
  GameState::Back();
}

float Popup_PlayerLevelUp::PreClose() {
  grant.Settle();
  return GameState::PreClose();
}

}  // namespace Varrow
