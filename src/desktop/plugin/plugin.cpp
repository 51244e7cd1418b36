/*
 * Puts the features together under one root object and registers that root with the bridge. The
 * root is made when the bridge calls the factory, and it makes its features at once, all sharing
 * one host and so the same options and record. Objects named in the missing option throw when they
 * are asked for.
 */
#include "desktop/plugin/plugin.h"

#include <algorithm>

#include "desktop/plugin/ads.h"
#include "desktop/plugin/analytics.h"
#include "desktop/plugin/player_services.h"
#include "desktop/plugin/store.h"
#include "desktop/plugin/store_sheet.h"
#include "engine/assets/types.h"
#include "game/services/bridge/proxy.h"

namespace Plugin {
namespace {

// Has a getter for each feature.
class Root final : public Feature {
 public:
  explicit Root(std::shared_ptr<Host> shared) : Feature(std::move(shared), "Nimbra") {
    // If the root itself is set to be missing, its constructor throws and no feature is made.
    RequirePresent(*this);
    Offer<Store, RateApp, Sharing, Ads, GameAnalytics, Analytics, RemoteConfig, PlayServices, ConsentManager,
          FirebaseMessaging>();
  }

 private:
  // Makes the features from left to right, one of each, and gives each to the overload below.
  template <class... Features>
  void Offer() {
    (Offer(MakeShared<Features>(host)), ...);
  }

  void Offer(const Shared<Bridge::Object>& feature) {
    // The name comes from the feature, so the one called "PlayServices" is had by
    // "getPlayServices". The getter holds the feature, and repeated calls give the same object.
    Query("get" + feature->ToString(), "", [this, feature](Arguments) {
      // Checked at the call and not when the root is made, so one missing feature leaves the
      // others usable.
      RequirePresent(*feature);
      return feature;
    });
  }

  void RequirePresent(const Bridge::Object& object) const {
    const std::string name = object.ToString();
    if (std::ranges::count(host->options.missing, name) > 0) throw Bridge::Error(name + " is set to be missing");
  }
};

}  // namespace

void RegisterTypes() { Types::Register<StoreSheet>(); }

std::shared_ptr<Host> Install(const std::filesystem::path& folder) {
  const auto host = std::make_shared<Host>(folder);
  // The factory holds the host by shared pointer, which keeps it alive even if the caller drops
  // the one returned.
  Bridge::RegisterClass(std::string(Nimbra::Proxy::Proxy::kRootClass), [host] { return MakeShared<Root>(host); });
  for (const Options::Injection& injection : host->options.inject) Host::Inject(injection);
  return host;
}

}  // namespace Plugin
