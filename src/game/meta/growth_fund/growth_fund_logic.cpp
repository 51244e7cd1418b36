#include "game/meta/growth_fund/growth_fund_logic.h"

#include "game/profile/profile.h"

namespace Varrow::GrowthFundLogic {

void PackPurchaseSuccess(int packId) {
  for (const Shared<GrowthFundPackProfileModel>& pack : Profile::GrowthFund().packs) {
    if (pack->packId == packId) pack->purchased = true;
  }
}

}  // namespace Varrow::GrowthFundLogic
