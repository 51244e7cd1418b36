#pragma once

#include <string>
#include <utility>

#include "game/data/config/ad_provider.h"

namespace Nimbra::Ad {

// Empty for a value that is no provider.
std::string GetProviderName(Provider provider);

// Which network serves each kind of ad, and from which zone.
class Builder {
 public:
  Builder& SetBanner(Provider provider, std::string zoneId, bool adaptive);
  Builder& SetInterstitial(Provider provider, std::string zoneId) {
    return Set(interstitial, provider, std::move(zoneId));
  }
  Builder& SetRewarded(Provider provider, std::string zoneId) { return Set(rewarded, provider, std::move(zoneId)); }
  Builder& SetRewardedInterstitial(Provider provider, std::string zoneId) {
    return Set(rewardedInterstitial, provider, std::move(zoneId));
  }
  Builder& SetAppOpen(Provider provider, std::string zoneId) { return Set(appOpen, provider, std::move(zoneId)); }
  Builder& SetAdmobTestDeviceIds(std::string ids) { return admobTestDeviceIds = std::move(ids), *this; }

  std::string ToString() const;  // the JSON that initialises the plug-in

 private:
  struct Unit {
    Provider provider = Provider::Admob;
    std::string zoneId;
  };

  Builder& Set(Unit& unit, Provider provider, std::string zoneId);

  Unit banner;
  Unit interstitial;
  Unit rewarded;
  Unit rewardedInterstitial;
  Unit appOpen;
  bool adaptiveBanner = true;
  std::string admobTestDeviceIds;
};

}  // namespace Nimbra::Ad
