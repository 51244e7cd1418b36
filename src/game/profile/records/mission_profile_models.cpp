/*
 * Lists the records of missions, chests and the center that holds them, and ranks missions for
 * display. The center's lists go through the layout entry by entry, each using its own Transfer.
 */
#include "game/profile/records/mission_profile_models.h"

#include "game/profile/records/record_layout.h"

namespace Varrow {

void MissionProfileModel::Transfer(RecordLayout& layout) {
  layout("id", id);
  layout("value", value);
  layout("rewardState", rewardState);
}

// The states' saved numbers are not the display order, hence the ranks: NotReady against Claimed
// gives 1 - 2 = -1. Equal states give 0, whatever the ids.
int MissionProfileModel::CompareTo(const MissionProfileModel& other) const {
  const auto rank = [](RewardState state) {
    return state == RewardState::ReadyToClaim ? 0 : state == RewardState::NotReady ? 1 : 2;
  };
  return rank(rewardState) - rank(other.rewardState);
}

void ChestRewardProfileModel::Transfer(RecordLayout& layout) {
  layout("id", id);
  layout("rewardState", rewardState);
}

void MissionCenterProfileModel::Transfer(RecordLayout& layout) {
  layout("dailyRewardReady", dailyRewardReady);
  layout("dailyRewardChests", dailyRewardChests);
  layout("dailiesMedal", dailiesMedal);
  layout("dailiesChest", dailiesChest);
  layout("dailiesMission", dailiesMission);
  layout("weekliesMedal", weekliesMedal);
  layout("weekliesChest", weekliesChest);
  layout("weekliesMission", weekliesMission);
  layout("achievements", achievements);
}

}  // namespace Varrow
