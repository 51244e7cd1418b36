/*
 * Answers from the profile's counters and key balances whether the shop has anything to claim
 * without payment; claims by ad or for gems do not count.
 */
#include "game/meta/shop/shop_checks.h"

#include "game/profile/profile.h"

namespace Varrow::ShopLogic {

bool CoinPacks::CanClaimFreePack() { return Profile::Shop().remainCoinPackFree > 0; }

bool DailyPacks::CanGemBeClaimedByFree() { return Profile::Shop().remainGemPackFree > 0; }

bool CanBeClaimedAnyPack() {
  return CoinPacks::CanClaimFreePack() || DailyPacks::CanGemBeClaimedByFree() || Profile::SilverKey().value > 0 ||
         Profile::GoldKey().value > 0;
}

}  // namespace Varrow::ShopLogic
