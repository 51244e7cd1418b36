/*
 * Gathers the network and zone chosen for each kind of ad and writes them out as one JSON text.
 * The setters only store values; ToString passes them through Jsoner, which collects fields until
 * GetJsonAndClear takes them out.
 */
#include "game/services/bridge/ad_builder.h"

#include "engine/core/enum_names.h"
#include "engine/core/strings.h"
#include "game/services/bridge/jsoner.h"

namespace Nimbra::Ad {

std::string GetProviderName(Provider provider) { return IsNamed(provider) ? Strings::ToLower(EnumName(provider)) : ""; }

Builder& Builder::SetBanner(Provider provider, std::string zoneId, bool adaptive) {
  adaptiveBanner = adaptive;
  return Set(banner, provider, std::move(zoneId));
}

Builder& Builder::Set(Unit& unit, Provider provider, std::string zoneId) {
  unit = {provider, std::move(zoneId)};
  return *this;
}

std::string Builder::ToString() const {
  // The inner object is finished first, because Jsoner holds one set of pending fields: begun
  // later, it would sweep the outer ones into itself.
  Jsoner::Add("admobTestDeviceIds", admobTestDeviceIds);
  const std::string extras = Jsoner::GetJsonAndClear();

  // The kind is the key's prefix: "banner" gives "bannerProvider" and "bannerZoneId".
  const auto add = [](const std::string& kind, const Unit& unit) {
    Jsoner::Add(kind + "Provider", GetProviderName(unit.provider));
    Jsoner::Add(kind + "ZoneId", unit.zoneId);
  };
  Jsoner::Add("adaptiveBanner", adaptiveBanner);
  add("banner", banner);
  add("interstitial", interstitial);
  add("rewarded", rewarded);
  add("rewardedInterstitial", rewardedInterstitial);
  add("appOpen", appOpen);
  Jsoner::AddJson("extras", extras);
  return Jsoner::GetJsonAndClear();
}

}  // namespace Nimbra::Ad
