/*
 * Pays out the stored rewards a single time, guarded by a flag and by emptying the list.
 */
#include "game/meta/battle_rewards.h"

#include <utility>

#include "game/data/info/game_info.h"
#include "game/meta/rewards/reward_info.h"

namespace Varrow::BattleRewards {

bool Pending() { return !GameInfo::rewardClaimed && !GameInfo::rewardInfos.empty(); }

void Claim() {
  if (!Pending()) return;
  GameInfo::rewardClaimed = true;
  // The exchange empties the list before ClaimAll runs.
  RewardInfo::ClaimAll(std::exchange(GameInfo::rewardInfos, {}), RewardInfo::Place::reward, "chapter");
}

}  // namespace Varrow::BattleRewards
