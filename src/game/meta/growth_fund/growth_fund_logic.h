#pragma once

// Pays at player-level milestones, from the packs that the player owns.
namespace Varrow::GrowthFundLogic {

void PackPurchaseSuccess(int packId);

}  // namespace Varrow::GrowthFundLogic
