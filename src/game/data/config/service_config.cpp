/*
 * Fills in the default ad places and ties the service records to named fields. The places differ
 * from the other records here: the constructor creates them in code, and `Describe` then exposes
 * the same pointers as fields. None of these fields has a range or presence rule.
 */
#include "game/data/config/service_config.h"

#include "engine/assets/fields.h"
#include "game/data/config/ad_place.h"
#include "game/data/config/ad_provider.h"

namespace Model {
namespace {

using Zyl::AdLogic::Place;
using Zyl::AdLogic::Type;

// Each call allocates a new place, so no two fields share one to begin with.
Shared<Place> MakePlace(Type type, const char* name) { return MakeShared<Place>(Place{type, name}); }

}  // namespace

// Gives each pointer a place as soon as the record exists, before `Describe` is run on it. The
// level's end is the only interstitial; the others are rewarded.
AdPlaces::AdPlaces()
    : patrolEarning(MakePlace(Type::Rewarded, "patrol_earning")),
      shopArmyCrate(MakePlace(Type::Rewarded, "shop_army_crate")),
      shopEdfCrate(MakePlace(Type::Rewarded, "shop_edf_crate")),
      shopCoinPack(MakePlace(Type::Rewarded, "shop_coin_pack")),
      shopDailyGemPack(MakePlace(Type::Rewarded, "shop_daily_gem_pack")),
      revive(MakePlace(Type::Rewarded, "revive")),
      energyPurchase(MakePlace(Type::Rewarded, "energy_purchase")),
      endLevel(MakePlace(Type::Interstitial, "end_level")) {}

void AdPlaces::Describe(Fields& fields) {
  fields("patrolEarning", patrolEarning);
  fields("shopArmyCrate", shopArmyCrate);
  fields("shopEdfCrate", shopEdfCrate);
  fields("shopCoinPack", shopCoinPack);
  fields("shopDailyGemPack", shopDailyGemPack);
  fields("revive", revive);
  fields("energyPurchase", energyPurchase);
  fields("endLevel", endLevel);
}

void GameAnalyticsKey::Describe(Fields& fields) {
  fields("gameKey", gameKey);
  fields("secretKey", secretKey);
}

// Each ad format has its own provider and zone, so one store can mix providers between formats.
void AdProviderUnitIds::Describe(Fields& fields) {
  fields("bannerProvider", bannerProvider);
  fields("bannerZoneId", bannerZoneId);
  fields("interstitialProvider", interstitialProvider);
  fields("interstitialZoneId", interstitialZoneId);
  fields("rewardedProvider", rewardedProvider);
  fields("rewardedZoneId", rewardedZoneId);
}

// The four stores are described alike, whichever of them `AdProviderUnitIds` returns.
void ApiKeys::Describe(Fields& fields) {
  fields("gameAnalytics", gameAnalytics);
  fields("bazaar", bazaar);
  fields("myket", myket);
  fields("googleplay", googleplay);
  fields("appstore", appstore);
}

void Socials::Describe(Fields& fields) {
  fields("privacyPolicyUrl", privacyPolicyUrl);
  fields("instagramUrlGlobal", instagramUrlGlobal);
  fields("instagramUrlIran", instagramUrlIran);
}

void Vibration::Describe(Fields& fields) {
  fields("win", win);
  fields("lose", lose);
}

}  // namespace Model
