/*
 * Declares plain records for the ad plug-in's reports: how an ad closed, what happened to it and
 * what an impression earned. A Describe method in each record lists its fields, and the two
 * mediation records build on a common base.
 */
#pragma once

#include <cstdint>
#include <string>

class Fields;

namespace Nimbra {

enum class AdMobImpressionPrecision { Undefined = 0, Estimated = 1, PublisherProvided = 2, Exact = 3 };

// What the plug-in reports about ads.
namespace Ad {

struct AdClosedResult {
  void Describe(Fields& fields);

  // Text, not bool, so it has to be interpreted before it can serve as a condition.
  std::string displayed;
  std::string reward_earned;
};

struct AdActionResult {
  void Describe(Fields& fields);

  std::string type;
  std::string action;
  std::string provider;
  std::string placement;
};

struct AdMobImpressionRevenue {
  void Describe(Fields& fields);

  std::string adUnitId;
  std::string adType;
  std::string currencyCode;
  AdMobImpressionPrecision precision = AdMobImpressionPrecision::Undefined;
  std::string networkName;
  // A whole number here, whereas MediatedImpression holds its revenue as a double.
  int64_t revenue = 0;
  std::string adMobSdkVersion;
  std::string responseId;
};

// What the two mediation networks have in common.
struct MediatedImpression {
  // Not virtual: called through a MediatedImpression reference, it covers the shared fields and
  // leaves out those of the derived record.
  void Describe(Fields& fields);

  std::string adUnitId;
  std::string adType;
  std::string networkName;
  std::string country;
  std::string placement;
  std::string creativeId;
  double revenue = 0;
  std::string precision;
};

struct AppLovinMaxImpressionRevenue : MediatedImpression {
  void Describe(Fields& fields);

  std::string appLovinSdkVersion;
};

struct LevelPlayImpressionRevenue : MediatedImpression {
  void Describe(Fields& fields);

  std::string allData;
  std::string ironSourceSdkVersion;
};

}  // namespace Ad
}  // namespace Nimbra
