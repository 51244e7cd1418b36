/*
 * Declares the records for ad places, service keys, social links and vibration lengths. `ApiKeys`
 * holds one set of ad ids for each store and picks one through its accessor, so callers need not
 * name a store.
 */
#pragma once

#include <string>

#include "engine/core/shared.h"

class Fields;

namespace Nimbra::Ad {
// A scoped enum declared this way has `int` beneath it and a known size, which lets the records
// below hold it by value.
enum class Provider;
}
namespace Zyl::AdLogic {
struct Place;
}

namespace Model {

struct AdPlaces {
  AdPlaces();
  void Describe(Fields& fields);

  Shared<Zyl::AdLogic::Place> patrolEarning;
  Shared<Zyl::AdLogic::Place> shopArmyCrate;
  Shared<Zyl::AdLogic::Place> shopEdfCrate;
  Shared<Zyl::AdLogic::Place> shopCoinPack;
  Shared<Zyl::AdLogic::Place> shopDailyGemPack;
  Shared<Zyl::AdLogic::Place> revive;
  Shared<Zyl::AdLogic::Place> energyPurchase;
  Shared<Zyl::AdLogic::Place> endLevel;
};

struct GameAnalyticsKey {
  void Describe(Fields& fields);

  std::string gameKey;
  std::string secretKey;
};

struct AdProviderUnitIds {
  void Describe(Fields& fields);

  // The braces start it at the enum's zero value instead of leaving it unset.
  Nimbra::Ad::Provider bannerProvider{};
  std::string bannerZoneId;
  Nimbra::Ad::Provider interstitialProvider{};
  std::string interstitialZoneId;
  Nimbra::Ad::Provider rewardedProvider{};
  std::string rewardedZoneId;
};

struct ApiKeys {
  void Describe(Fields& fields);

  // Those of the store that the game is built for.
  const Model::AdProviderUnitIds& AdProviderUnitIds() const { return googleplay; }

  GameAnalyticsKey gameAnalytics;
  // `Model::` is needed here: inside this struct the bare name means the accessor above, not the
  // type.
  Model::AdProviderUnitIds bazaar;
  Model::AdProviderUnitIds myket;
  Model::AdProviderUnitIds googleplay;
  Model::AdProviderUnitIds appstore;
};

struct ServerUrls {};

struct Socials {
  void Describe(Fields& fields);

  std::string privacyPolicyUrl;
  std::string instagramUrlGlobal;
  std::string instagramUrlIran;
};

// Milliseconds.
struct Vibration {
  void Describe(Fields& fields);

  int win = 70;
  int lose = 70;
};

}  // namespace Model
