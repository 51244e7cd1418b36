#pragma once

#include <vector>

#include "engine/core/shared.h"
#include "game/profile/records/profile_model.h"
#include "game/profile/reward_state.h"
#include "game/profile/secure_int.h"

namespace Varrow {

// The id of a mission or a chest is its place in its balance table.

struct MissionProfileModel : ProfileModel<MissionProfileModel> {
  void Transfer(RecordLayout& layout);

  // Below 0 when this one is listed first: ready to claim, then not ready, then claimed.
  int CompareTo(const MissionProfileModel& other) const;

  int16_t id = 0;
  int32_t value = 0;
  RewardState rewardState = RewardState::NotReady;
};

struct ChestRewardProfileModel : ProfileModel<ChestRewardProfileModel> {
  void Transfer(RecordLayout& layout);

  uint8_t id = 0;
  RewardState rewardState = RewardState::NotReady;
};

// Views keep an entry while its list is sorted or replaced.
using MissionList = std::vector<Shared<MissionProfileModel>>;
using ChestList = std::vector<Shared<ChestRewardProfileModel>>;

struct MissionCenterProfileModel : ProfileModel<MissionCenterProfileModel> {
  void Transfer(RecordLayout& layout);

  bool dailyRewardReady = false;
  ChestList dailyRewardChests;
  SecureInt dailiesMedal;
  ChestList dailiesChest;
  MissionList dailiesMission;
  SecureInt weekliesMedal;
  ChestList weekliesChest;
  MissionList weekliesMission;
  MissionList achievements;
};

}  // namespace Varrow
