/*
 * Lists the growth fund's record as two lists, packs and then rewards, each written as a count and
 * its entries. The entries' own lists of fields above it give the layout within them.
 */
#include "game/profile/records/growth_fund_profile_model.h"

#include "game/profile/records/record_layout.h"

namespace Varrow {

void GrowthFundPackProfileModel::Transfer(RecordLayout& layout) {
  layout("packId", packId);
  layout("purchased", purchased);
}

void GrowthFundPackRewardProfileModel::Transfer(RecordLayout& layout) {
  layout("packId", packId);
  layout("playerLevel", playerLevel);
  layout("rewardState", rewardState);
}

void GrowthFundProfileModel::Transfer(RecordLayout& layout) {
  layout("packs", packs);
  layout("rewards", rewards);
}

std::string GrowthFundProfileModel::ToString() const { return ToJson(*this).Dump(4); }

}  // namespace Varrow
