/*
 * Answers for two analytics services and for remote configuration. Most event methods have no
 * action, because Feature::Invoke already records the call and, for the two of Kind::Analytics,
 * appends it to the analytics file. Remote values are looked up in the host's options through one
 * helper, whichever object is asked.
 */
#include "desktop/plugin/analytics.h"

#include "engine/core/strings.h"

namespace Plugin {
namespace {

// The arguments are a key and its default.
std::string RemoteValue(const Options& options, Feature::Arguments arguments) {
  // With "speed" set to "2" in the options, the arguments "speed" and "1" give "2"; for a key that
  // is not set the caller's default comes back.
  const auto value = options.remoteConfig.find(arguments.Text(0));
  return value == options.remoteConfig.end() ? arguments.Text(1) : value->second;
}

}  // namespace

GameAnalytics::GameAnalytics(std::shared_ptr<Host> shared)
    : Feature(std::move(shared), "GameAnalytics", Kind::Analytics) {
  Command("initialize", "s", [this](Arguments) {
    // As with the ads, a failed start sends no message.
    if (!host->Fails("OnGameAnalyticsInitialized")) host->Answer("OnGameAnalyticsInitialized");
  });
  // Ready from the beginning, whether or not initialize has been called.
  Constant("isRemoteConfigsReady", true);
  Query("getRemoteConfigsValueAsString", "ss",
        [this](Arguments arguments) { return RemoteValue(host->options, arguments); });
  Constant("getABTestingId", "sandbox-test");
  Constant("getABTestingVariantId", "sandbox-variant");
  Command("addBusinessEvent", "sissssb");
  // The capitals stand at the sixth and eighth arguments, which are therefore masked in the record
  // and in the analytics file.
  Command("addBusinessEventWithReceipt", "sisssSsSsb");
  Command("addResourceEvent", "isfsssb");
  Command("addProgressionEvent", "issssb");
  Command("addProgressionEventWithScore", "isssdsb");
  Command("addDesignEvent", "ssb");
  Command("addDesignEventWithValue", "sfsb");
  Command("addErrorEvent", "issb");
  Command("addAdEvent", "iisssb");
  // addAdEvent is here a second time on purpose: Invoke matches name and signature together, so
  // the form with one text lives beside the longer one above.
  for (const char* method :
       {"addAdEvent", "addImpressionAdMobEvent", "addImpressionMaxEvent", "addImpressionIronSourceEvent",
        "setCustomDimension01", "setCustomDimension02", "setCustomDimension03"}) {
    Command(method, "s");
  }
}

Analytics::Analytics(std::shared_ptr<Host> shared) : Feature(std::move(shared), "Analytics", Kind::Analytics) {
  Command("logEvent", "sss");
  Command("setUserProperty", "sss");
  Command("trackRevenue", "ssds");
  Constant("getAppsFlyerUID", "sandbox-user");
  Constant("getTenjinInstallationId", "sandbox-installation");
}

// This is a plain feature, so its calls are recorded but do not reach the analytics file.
RemoteConfig::RemoteConfig(std::shared_ptr<Host> shared) : Feature(std::move(shared), "RemoteConfig") {
  Query("getRemoteConfigValue", "ss", [this](Arguments arguments) { return RemoteValue(host->options, arguments); });
  Command("setRemoteConfigMinimumFetchInterval", "l");
  Command("fetchRemoteConfig", "", [this](Arguments) {
    // Failure has a message of its own, sent without a text, whereas success lists the keys alone:
    // options for "a" and "b" give "a,b".
    if (host->Fails("OnRemoteConfigFetched")) return host->Answer("OnRemoteConfigFetchFailed");
    std::vector<std::string> keys;
    for (const auto& [key, value] : host->options.remoteConfig) keys.push_back(key);
    host->Answer("OnRemoteConfigFetched", Strings::Join(keys, ","));
  });
}

}  // namespace Plugin
