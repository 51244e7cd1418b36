/*
 * Sends events, user properties and revenue to one plug-in object and remote-config requests to
 * another, both held by a proxy that Initialize makes. Providers are passed as a comma-separated
 * list of names. Event parameters are first gathered in the shared Jsoner and taken out as JSON by
 * SendEvent. Remote-config values are read as text, and the number versions parse that text.
 */
#include "game/services/bridge/general_analytics.h"

#include <optional>

#include "engine/core/format.h"
#include "game/services/bridge/jsoner.h"
#include "game/services/bridge/nimbra_receiver.h"
#include "game/services/bridge/proxy.h"
#include "game/services/bridge/secrets.h"

namespace Nimbra::Proxy {

struct ProxyAnalytics final : Proxy {
  // A missing object is only logged, so the proxy exists even when one or both are absent.
  ProxyAnalytics() {
    Log::Info("[Nimbra] [Analytics] Getting android objects...");
    objectAnalytics = GetAndroidObject("getAnalytics");
    if (!objectAnalytics) Log::Warning("[Nimbra] [Analytics] objectAnalytics is null!");
    objectRemoteConfig = GetAndroidObject("getRemoteConfig");
    if (!objectRemoteConfig) Log::Warning("[Nimbra] [Analytics] objectRemoteConfig is null!");
    Log::Info("[Nimbra] [Analytics] Collected android objects objectAnalytics:{} objectRemoteConfig:{}",
              objectAnalytics.ToString(), objectRemoteConfig.ToString());
  }

  FeatureObject objectAnalytics;
  FeatureObject objectRemoteConfig;
};

}  // namespace Nimbra::Proxy

namespace Nimbra::GeneralAnalytics {
namespace {

// Never deleted, so it can still be reached while other static objects are destroyed. An empty
// optional means not initialized.
std::optional<Proxy::ProxyAnalytics>& TheProxy() {
  static auto& proxyAnalytics = *new std::optional<Proxy::ProxyAnalytics>;
  return proxyAnalytics;
}

bool IsNotInitialized() {
  if (!TheProxy()) Log::Info("[GeneralAnalytics] Feature needs to be initialized first!");
  return !TheProxy();
}

// Turns the flags into the names the plug-in expects. Default and Firebase both stand for
// firebase, which is added once: Default with Yandex gives "firebase,yandex". Without a matching
// flag the text is empty.
std::string ProviderList(Provider providers) {
  using enum Provider;
  std::vector<std::string> names;
  if (HasAny(providers, Flags(Default, Firebase))) names.emplace_back("firebase");
  if (HasAny(providers, Yandex)) names.emplace_back("yandex");
  if (HasAny(providers, Appsflyer)) names.emplace_back("appsflyer");
  if (HasAny(providers, Tenjin)) names.emplace_back("tenjin");
  return Strings::Join(names, ",");
}

// With the members added to the Jsoner so far.
void SendEvent(Provider providers, std::string_view eventName) {
  // Taken out first, so the members are gone from the Jsoner even if the plug-in call below
  // throws.
  const std::string json = Jsoner::GetJsonAndClear();
  const std::string list = ProviderList(providers);
  Log::Info("[GeneralAnalytics] LogEvent {} {} {}", list, eventName, json);
  Guarded([&] { TheProxy()->objectAnalytics.Call("logEvent", list, eventName, json); });
}

// Gives an empty text before Initialize and when the call throws.
std::string AskForId(std::string_view method) {
  std::string id;
  if (!IsNotInitialized()) Guarded([&] { id = TheProxy()->objectAnalytics.Call<std::string>(method); });
  return id;
}

}  // namespace

void Initialize() {
  if (TheProxy()) return Log::Info("[GeneralAnalytics] Feature already initialized!");
  // If the constructor throws, the optional stays empty and Initialize can be called again.
  Guarded([] { TheProxy().emplace(); });
}

void LogEvent(Provider providers, std::string_view eventName, Params params) {
  // Must come before the Jsoner is filled; otherwise the members of a dropped event would turn up
  // in the next one.
  if (IsNotInitialized()) return;
  Jsoner::AddParams(params);
  SendEvent(providers, eventName);
}

void LogEvent(Provider providers, std::string_view eventName, const TextPairs& params) {
  if (IsNotInitialized()) return;
  Jsoner::Add(params);
  SendEvent(providers, eventName);
}

void SetUserProperty(Provider providers, std::string_view key, std::string_view value) {
  if (IsNotInitialized()) return;
  Log::Info("[GeneralAnalytics] SetUserProperty {} : {}", key, value);
  Guarded([&] { TheProxy()->objectAnalytics.Call("setUserProperty", ProviderList(providers), key, value); });
}

void TrackRevenue(Provider providers, std::string_view eventName, double amount, std::string_view currency) {
  if (IsNotInitialized()) return;
  const std::string list = ProviderList(providers);
  Log::Info("[GeneralAnalytics] TrackRevenue {} {} {} {}", list, eventName, ToText(amount), currency);
  Guarded([&] { TheProxy()->objectAnalytics.Call("trackRevenue", list, eventName, amount, currency); });
}

std::string GetAppsFlyerUID() { return AskForId("getAppsFlyerUID"); }

std::string GetTenjinInstallationId() { return AskForId("getTenjinInstallationId"); }

void RemoteConfig::SetMinimumFetchInterval(int64_t seconds) {
  if (IsNotInitialized()) return;
  Log::Info("[GeneralAnalytics] SetMinimumFetchInterval RemoteConfig to {} seconds.", seconds);
  Guarded([&] { TheProxy()->objectRemoteConfig.Call("setRemoteConfigMinimumFetchInterval", seconds); });
}

// Before Initialize the failure callback runs at once. Otherwise both slots are filled before the
// fetch starts, so an early answer finds its handler; a later Fetch replaces both.
void RemoteConfig::Fetch(std::function<void(const std::string&)> onSucceed, std::function<void()> onFailed) {
  if (IsNotInitialized()) return Answer(onFailed);
  NimbraReceiver::Slots().onRemoteConfigFetched = [onSucceed](const std::string& keys) {
    Log::Info("[GeneralAnalytics] Remote config fetched. Keys:[{}]", Secrets::MaskJson(keys));
    Answer(onSucceed, keys);
  };
  NimbraReceiver::Slots().onRemoteConfigFailed = [onFailed] {
    Log::Info("[GeneralAnalytics] Failed to fetch remote config!");
    Answer(onFailed);
  };
  Log::Info("[GeneralAnalytics] Fetching RemoteConfig...");
  Guarded([] { TheProxy()->objectRemoteConfig.Call("fetchRemoteConfig"); });
}

// The result starts as the default, and a call that throws leaves it so. Unlike the game-analytics
// getter, this one returns the default before Initialize too.
std::string RemoteConfig::Get(std::string_view key, std::string_view defaultValue) {
  std::string value(defaultValue);
  if (IsNotInitialized()) return value;
  Log::Info("[GeneralAnalytics] GetRemoteConfigValue for key:<{}> with defaultValue:<{}>", key, defaultValue);
  Guarded([&] { value = TheProxy()->objectRemoteConfig.Call<std::string>("getRemoteConfigValue", key, defaultValue); });
  return value;
}

// Sends the default as text and parses what comes back. With a default of 5 the plug-in is asked
// with "5"; an answer of "12" gives 12, and one that ParseInt finds no number in gives 5.
int RemoteConfig::Get(std::string_view key, int defaultValue) {
  return Strings::ParseInt(Get(key, ToText(defaultValue))).value_or(defaultValue);
}

// Works like the int version, so a literal such as 1.5f is needed to choose this overload clearly.
float RemoteConfig::Get(std::string_view key, float defaultValue) {
  return Strings::ParseFloat(Get(key, ToText(defaultValue))).value_or(defaultValue);
}

}  // namespace Nimbra::GeneralAnalytics
