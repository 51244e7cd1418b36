/*
 * Plays the part of the ad service by answering at once with the messages that a shown ad would
 * cause. initialize stores the settings, from which show takes the provider and zone of each kind
 * of ad. A show then sends the action, the impression and the closing in that order, and the host
 * decides whether it fails.
 */
#include "desktop/plugin/ads.h"

#include <map>

namespace Plugin {
namespace {

constexpr int64_t kRevenueMicros = 2500;
constexpr const char* kVersion = "1.0";

// How the settings' keys begin for each kind of ad.
const std::string& UnitOf(const std::string& kind) {
  // Both banner places share one unit, and so the same settings. The map is static, so the
  // returned reference stays valid.
  static const std::map<std::string, std::string> units{
      {"rewarded", "rewarded"},         {"rewarded_interstitial", "rewardedInterstitial"},
      {"interstitial", "interstitial"}, {"app_open", "appOpen"},
      {"banner_top", "banner"},         {"banner_bottom", "banner"}};
  const auto unit = units.find(kind);
  if (unit == units.end()) throw Bridge::Error("There is no kind of ad called " + kind);
  return unit->second;
}

}  // namespace

Ads::Ads(std::shared_ptr<Host> shared) : Feature(std::move(shared), "Ad") {
  Command("initialize", "s", [this](Arguments arguments) {
    settings = Json::Parse(arguments.Text(0));
    // A failure is silence: no message is sent at all.
    if (!host->Fails("OnAdInitialized")) host->Answer("OnAdInitialized");
  });
  Constant("isOnline", true);
  Query("isReady", "s", [](Arguments) { return true; });
  Constant("getAndroidAdId", "00000000-0000-0000-0000-000000000000");
  Command("show", "ss", [this](Arguments arguments) { Show(arguments.Text(0), arguments.Text(1)); });
  // Commands without an action, like this one and those below, change nothing and answer nothing.
  Command("hide", "s");
  Command("setAdMobSsvCustomData", "ss");
  Command("setLevelPlayRewardedServerParameters", "sb");
  for (const char* method : {"showAdMobDebugger", "showMaxDebugger", "showLevelPlayDebugger"}) Command(method, "");
}

// An unknown kind throws before any message is sent. On failure the action is "failed_show", there
// is no impression, and the closing says "false" for both display and reward.
void Ads::Show(const std::string& kind, const std::string& placement) const {
  const std::string& unit = UnitOf(kind);
  // The option overrides the settings for all kinds. Otherwise "app_open" reads "appOpenProvider".
  const std::string provider = host->options.adProvider.empty() ? Setting(unit + "Provider") : host->options.adProvider;
  const bool displayed = !host->Fails("OnAdClosed");
  const Json action = Json::Object{
      {"type", kind}, {"action", displayed ? "show" : "failed_show"}, {"provider", provider}, {"placement", placement}};
  host->Answer("OnAdAction", action.Dump());
  if (displayed) SendImpression(provider, Setting(unit + "ZoneId"), kind, placement);
  // A banner stays on the screen, so it has no closing message, though the failure of OnAdClosed
  // also decides whether it is displayed.
  if (unit == "banner") return;
  // The prefix covers both "rewarded" and "rewarded_interstitial".
  const bool rewarded = displayed && kind.starts_with("rewarded");
  host->Answer("OnAdClosed",
               Json(Json::Object{{"displayed", Word(displayed)}, {"reward_earned", Word(rewarded)}}).Dump());
}

void Ads::SendImpression(const std::string& provider, const std::string& zoneId, const std::string& kind,
                         const std::string& placement) const {
  Json impression = Json::Object{{"adUnitId", zoneId}, {"adType", kind}, {"networkName", "sandbox"}};
  // Any provider but these two takes this form, an empty one included.
  if (provider != "applovin" && provider != "levelplay") {
    impression.Set("currencyCode", "USD");
    impression.Set("precision", 1);  // estimated
    // Revenue is in millionths here, 2500, but in whole units below, 2500 / 1e6 = 0.0025. The
    // precision likewise is a number here and a word there.
    impression.Set("revenue", kRevenueMicros);
    impression.Set("adMobSdkVersion", kVersion);
    impression.Set("responseId", "sandbox");
    return host->Answer("OnAdMobImpressionRevenue", impression.Dump());
  }
  impression.Set("country", "US");
  impression.Set("placement", placement);
  impression.Set("creativeId", "sandbox");
  impression.Set("revenue", kRevenueMicros / 1e6);
  impression.Set("precision", "estimated");
  if (provider == "applovin") {
    impression.Set("appLovinSdkVersion", kVersion);
    return host->Answer("OnAppLovinMaxImpressionRevenue", impression.Dump());
  }
  // The dump is made before it is added, so allData holds the fields set so far, without itself or
  // the SDK version.
  impression.Set("allData", impression.Dump());
  impression.Set("ironSourceSdkVersion", kVersion);
  host->Answer("OnLevelPlayImpressionRevenue", impression.Dump());
}

// A setting that is not a text reads as empty.
std::string Ads::Setting(const std::string& key) const { return settings[key].IsText() ? settings[key].AsText() : ""; }

}  // namespace Plugin
