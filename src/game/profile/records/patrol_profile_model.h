/*
 * Holds idle earnings as fractions, with a test for whether there are any and a reset.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/profile/records/profile_model.h"

namespace Varrow {

// Idle earnings that wait to be claimed, fractions included.
struct PatrolProfileModel : ProfileModel<PatrolProfileModel> {
  void Transfer(RecordLayout& layout);

  // A fraction is enough: 0.25 of a coin alone gives true.
  bool AnyReward() const { return coin > 0 || designCount > 0 || exp > 0 || itemCount > 0; }
  // The claim counts stay, as they are no part of the earnings.
  void ResetRewards() { coin = exp = designCount = itemCount = 0; }
  std::string ToString() const;

  float coin = 0;
  float exp = 0;
  float designCount = 0;
  float itemCount = 0;
  int32_t quickEarningClaimedCountByAd = 0;
  int32_t quickEarningClaimedCountByEnergy = 0;
};

}  // namespace Varrow
