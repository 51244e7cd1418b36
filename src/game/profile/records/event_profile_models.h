/*
 * Holds the progress of two events, built from the reward states, chests and missions that the
 * mission center uses too.
 */
#pragma once

#include <array>

#include "game/profile/records/mission_profile_models.h"
#include "game/profile/records/profile_model.h"

namespace Varrow {

struct RookieLoginProfileModel : ProfileModel<RookieLoginProfileModel> {
  void Transfer(RecordLayout& layout);

  // Saved without a count, so another size would change the layout.
  std::array<RewardState, 7> rewardStates{};  // by day
};

struct ServerLaunchProfileModel : ProfileModel<ServerLaunchProfileModel> {
  void Transfer(RecordLayout& layout);

  SecureInt medal;
  ChestList chests;
  MissionList missions;
};

}  // namespace Varrow
