/*
 * Keeps what was bought of the growth fund apart from what was claimed. A reward names its pack by
 * `packId` and its step by `playerLevel`, so one pack can have many rewards. Loading makes new
 * shared entries, and whoever holds an old one keeps it unchanged.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "game/profile/records/profile_model.h"
#include "game/profile/reward_state.h"

namespace Varrow {

struct GrowthFundPackProfileModel : ProfileModel<GrowthFundPackProfileModel> {
  void Transfer(RecordLayout& layout);

  int32_t packId = 0;
  bool purchased = false;
};

struct GrowthFundPackRewardProfileModel : ProfileModel<GrowthFundPackRewardProfileModel> {
  void Transfer(RecordLayout& layout);

  int32_t packId = 0;
  int32_t playerLevel = 0;
  RewardState rewardState = RewardState::NotReady;
};

struct GrowthFundProfileModel : ProfileModel<GrowthFundProfileModel> {
  void Transfer(RecordLayout& layout);
  std::string ToString() const;

  std::vector<Shared<GrowthFundPackProfileModel>> packs;
  std::vector<Shared<GrowthFundPackRewardProfileModel>> rewards;
};

}  // namespace Varrow
