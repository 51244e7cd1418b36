/*
 * Lists the idle earnings and the counts of quick claims for the save, and gives a text of the
 * earnings. The text leaves out both claim counts, so it does not show the whole record.
 */
#include "game/profile/records/patrol_profile_model.h"

#include "engine/core/format.h"
#include "game/profile/records/record_layout.h"

namespace Varrow {

void PatrolProfileModel::Transfer(RecordLayout& layout) {
  layout("coin", coin);
  layout("exp", exp);
  layout("designCount", designCount);
  layout("itemCount", itemCount);
  layout("quickEarningClaimedCountByAd", quickEarningClaimedCountByAd);
  layout("quickEarningClaimedCountByEnergy", quickEarningClaimedCountByEnergy);
}

std::string PatrolProfileModel::ToString() const {
  return Format("[Patrol] \nCoin:{0}\nExp:{1}\nDesignCount:{2}\nItemCount:{3}", coin, exp, designCount, itemCount);
}

}  // namespace Varrow
