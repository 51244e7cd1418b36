/*
 * Registers the reward popups and the bag row, and installs the function through which rule code
 * opens a reward popup. That code then needs no include of this screen.
 */
#include "game/screens/rewards/types.h"

#include "engine/assets/types.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/rule_popups.h"
#include "game/screens/rewards/popup_bag.h"
#include "game/screens/rewards/popup_reward.h"

namespace {

bool OpenReward(std::function<void()> closed, Varrow::RewardList rewards, Varrow::RewardInfo::Place place,
                const std::string& item) {
  const Ref<Varrow::Popup_Reward> popup = Quorvel::GameManager::OpenPopup<Varrow::Popup_Reward>();
  // Tells the caller that nothing was opened; in that case no grant is set up and the callback
  // does not run.
  if (!popup) return false;
  popup->Setup(std::move(closed), std::move(rewards))->ClaimOnClose(place, item);
  return true;
}

}  // namespace

void RegisterRewardScreenTypes() {
  Types::Register<Varrow::Popup_Reward, Popup_Bag, UiBagItem>();
  // Until this has run, RulePopups does not have this opener.
  Varrow::RulePopups::InstallReward(OpenReward);
}
