#pragma once

// What the shop gives without payment.
namespace Varrow::ShopLogic {

namespace CoinPacks {
bool CanClaimFreePack();
}

namespace DailyPacks {
bool CanGemBeClaimedByFree();
}

bool CanBeClaimedAnyPack();  // one of those, or a crate for a key

}  // namespace Varrow::ShopLogic
