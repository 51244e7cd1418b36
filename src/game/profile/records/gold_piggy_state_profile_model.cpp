/*
 * Carries the active piggy's id and progress through the layout, in that order, with no check of
 * either.
 */
#include "game/profile/records/gold_piggy_state_profile_model.h"

#include "game/profile/records/record_layout.h"

namespace GoldPiggy::Presenters {

void GoldPiggyStateProfileModel::Transfer(Varrow::RecordLayout& layout) {
  layout("activeGoldPiggyId", activeGoldPiggyId);
  layout("activeGoldPiggyProgress", activeGoldPiggyProgress);
}

}  // namespace GoldPiggy::Presenters
