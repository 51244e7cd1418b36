/*
 * Holds which piggy is active and how far it has come; both start at zero.
 */
#pragma once

#include <cstdint>

#include "game/profile/records/profile_model.h"

namespace GoldPiggy::Presenters {

struct GoldPiggyStateProfileModel : Varrow::ProfileModel<GoldPiggyStateProfileModel> {
  void Transfer(Varrow::RecordLayout& layout);

  int32_t activeGoldPiggyId = 0;
  float activeGoldPiggyProgress = 0;
};

}  // namespace GoldPiggy::Presenters
