/*
 * Ties the members of the ad reports to their JSON keys. Each Describe passes a Fields object one
 * pair of key and member after another, so a report's layout is stated in one place. The keys are
 * plain text that the compiler can't check against the other side, and their styles differ, as in
 * "reward_earned" and "adUnitId".
 */
#include "game/services/bridge/ad_records.h"

#include "engine/assets/fields.h"

namespace Nimbra::Ad {

void AdClosedResult::Describe(Fields& fields) {
  fields("displayed", displayed);
  fields("reward_earned", reward_earned);
}

void AdActionResult::Describe(Fields& fields) {
  fields("type", type);
  fields("action", action);
  fields("provider", provider);
  fields("placement", placement);
}

void AdMobImpressionRevenue::Describe(Fields& fields) {
  fields("adUnitId", adUnitId);
  fields("adType", adType);
  fields("currencyCode", currencyCode);
  fields("precision", precision);
  fields("networkName", networkName);
  fields("revenue", revenue);
  fields("adMobSdkVersion", adMobSdkVersion);
  fields("responseId", responseId);
}

void MediatedImpression::Describe(Fields& fields) {
  fields("adUnitId", adUnitId);
  fields("adType", adType);
  fields("networkName", networkName);
  fields("country", country);
  fields("placement", placement);
  fields("creativeId", creativeId);
  fields("revenue", revenue);
  fields("precision", precision);
}

void AppLovinMaxImpressionRevenue::Describe(Fields& fields) {
  // The shared fields come from the base. The call must stay qualified, since this Describe hides
  // the inherited one and would otherwise call itself without end.
  MediatedImpression::Describe(fields);
  fields("appLovinSdkVersion", appLovinSdkVersion);
}

void LevelPlayImpressionRevenue::Describe(Fields& fields) {
  MediatedImpression::Describe(fields);
  fields("allData", allData);
  fields("ironSourceSdkVersion", ironSourceSdkVersion);
}

}  // namespace Nimbra::Ad
