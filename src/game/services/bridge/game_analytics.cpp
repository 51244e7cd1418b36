/*
 * Sends the game's events, ad impressions and remote-config questions to the plug-in's Android
 * object. Initialize makes the proxy for that object; until then the other calls log a line and
 * return. Past the IsNotInitialized check there are two ways out: Send and Ask call the plug-in
 * with separate arguments, while SendJson gives one JSON text to a proxy method, which masks it.
 * The plug-in's own ad messages take the second way, through SubscribeOnce. The proxy and the
 * flags share one State, and custom fields and impression members are gathered in the shared
 * Jsoner.
 */
#include "game/services/bridge/game_analytics.h"

#include <atomic>
#include <optional>

#include "engine/core/format.h"
#include "engine/platform/device.h"
#include "game/services/bridge/jsoner.h"
#include "game/services/bridge/log_forwarding.h"
#include "game/services/bridge/nimbra_receiver.h"
#include "game/services/bridge/proxy.h"
#include "game/services/bridge/secrets.h"

namespace Nimbra::Proxy {

// Holds the plug-in's object. Its own methods take one JSON text each; Send and Ask reach past
// them to objectGameAnalytics when the arguments go over one by one.
struct ProxyGameAnalytics final : Proxy {
  // Constructing the proxy is what starts the plug-in, so the confirmation slot must be filled
  // before. Without an Android object the constructor still ends normally, and the proxy then
  // counts as made.
  explicit ProxyGameAnalytics(const std::string& json) {
    // The settings contain gameKey and secretKey, so the log gets a masked copy, while the plug-in
    // gets the full text below.
    Log::Info("[Nimbra] [GameAnalaytics] Initializing json:{}", Secrets::MaskJson(json));
    objectGameAnalytics = GetAndroidObject("getGameAnalytics");
    if (!objectGameAnalytics) {
      Log::Warning("[Nimbra] [GameAnalaytics] objectAnalytics is null!");
      return;
    }
    objectGameAnalytics.Call("initialize", json);
    Log::Info("[Nimbra] [GameAnalaytics] Called initialization");
  }

  // The name serves twice: "AdEvent" is logged as AddAdEvent and called as addAdEvent. It must
  // therefore match the plug-in's method name after "add", capitals included.
  void AddAdEvent(const std::string& json) const { Add("AdEvent", json); }
  void AddImpressionAdMobEvent(const std::string& json) const { Add("ImpressionAdMobEvent", json); }
  void AddImpressionMaxEvent(const std::string& json) const { Add("ImpressionMaxEvent", json); }
  void AddImpressionIronSourceEvent(const std::string& json) const { Add("ImpressionIronSourceEvent", json); }

  FeatureObject objectGameAnalytics;

 private:
  // The plug-in's own message, which no secret of it leaves as an event.
  void Add(const std::string& event, const std::string& json) const {
    // One masked copy serves both the log and the call, so the log shows exactly what was sent.
    const std::string masked = Secrets::MaskJson(json);
    Log::Info("[Nimbra] [GameAnalaytics] Add{}: {}", event, masked);
    objectGameAnalytics.Call("add" + event, masked);
  }
};

}  // namespace Nimbra::Proxy

namespace Nimbra::GameAnalytics {
namespace {

using Proxy::ProxyGameAnalytics;
using JsonCall = void (ProxyGameAnalytics::*)(const std::string&) const;

// What the functions below share. Apart from the proxy and the atomic flag it has no protection
// against use from two threads.
struct State {
  std::optional<ProxyGameAnalytics> proxyGameAnalytics;  // set before any other thread can come here
  // Set when the plug-in confirms. It is atomic because IsNotInitialized may read it on another
  // thread that sends an error event.
  std::atomic<bool> initialized = false;
  // One flag for each kind of message. Nothing here clears them again, so a kind is subscribed at
  // most once per run.
  bool subscribedAdEventTracking = false;
  bool subscribedAdMobImpressions = false;
  bool subscribedMaxImpressions = false;
  bool subscribedIronSourceImpressions = false;
};

// The State is allocated once and never deleted, so a late log line or plug-in message still finds
// it while static objects are destroyed at exit. The static local also makes sure that threads
// arriving together create just one.
State& TheState() {
  static State& state = *new State;
  return state;
}

// Formats first and passes the result on as an argument, so braces inside the values, such as
// those of JSON, are not part of the outer pattern.
template <class... Args>
void Say(std::string_view pattern, const Args&... args) {
  Log::Info("[GameAnalytics] {}", Format(pattern, args...));
}

// The log line and the result answer different questions. Between Initialize and the plug-in's
// confirmation the line is logged, yet the result is false and the call goes through; only a
// missing proxy makes the caller drop its event.
bool IsNotInitialized() {
  const State& state = TheState();
  if (!state.initialized || !state.proxyGameAnalytics) Say("Feature needs to be initialized first!");
  return !state.proxyGameAnalytics;
}

// Without fields it stays away from the Jsoner, which belongs to the main thread.
std::string FieldsJson(const TextPairs& fields) {
  if (fields.empty()) return "{}";
  Jsoner::Add(fields);
  return Jsoner::GetJsonAndClear();
}

// Calls a plug-in method with separate arguments. The optional is dereferenced without a check, so
// callers must have passed IsNotInitialized first.
template <class... Args>
void Send(std::string_view method, const Args&... args) {
  Guarded([&] { TheState().proxyGameAnalytics->objectGameAnalytics.Call(method, args...); });
}

// The fallback doubles as the result variable. If the call throws, the assignment never happens
// and the caller gets its fallback back: Ask(false, ...) then gives false. As in Send, the proxy
// must exist.
template <class Result, class... Args>
Result Ask(Result onFailure, std::string_view method, const Args&... args) {
  Guarded([&] { onFailure = TheState().proxyGameAnalytics->objectGameAnalytics.Call<Result>(method, args...); });
  return onFailure;
}

// Runs one of the proxy's Add methods, chosen by member pointer, so built impressions and the
// plug-in's own messages share the masking done there.
void SendJson(JsonCall call, const std::string& json) {
  Guarded([&] { std::invoke(call, *TheState().proxyGameAnalytics, json); });
}

// Members come as a flat list of name, value, name, value, so a new one needs both halves. Nothing
// else may add to the Jsoner between these two lines, or its members would end up in this
// impression.
void SendImpression(JsonCall call, Params members) {
  Jsoner::AddParams(members);
  SendJson(call, Jsoner::GetJsonAndClear());
}

// The number is text because it completes the method name: "01" gives setCustomDimension01, where
// the number 1 would lose the zero.
void SetCustomDimension(const std::string& number, std::string_view value) {
  if (IsNotInitialized()) return;
  Say("SetCustomDimension{0} value:{1}", number, value);
  Send("setCustomDimension" + number, value);
}

// The flag is a reference into the State, so each kind of message remembers its own subscription.
// The handler keeps only the member pointer and looks up the proxy anew for each message.
void SubscribeOnce(bool& subscribed, CallbackSlots::TextEvent& messages, JsonCall call, std::string_view what) {
  if (subscribed || IsNotInitialized()) return;
  // Set only after the check above has passed, so a call that came before Initialize does not use
  // up the subscription and can be repeated later.
  subscribed = true;
  messages.Subscribe([call](const std::string& json) { SendJson(call, json); });
  Say("Subscribed for {0}", what);
}

// The name is used for both the method and the log: "ABTestingId" calls getABTestingId. The result
// is empty before Initialize and also when the call throws.
std::string AskForId(const std::string& name) {
  if (IsNotInitialized()) return {};
  std::string id = Ask(std::string(), "get" + name);
  Say("Get{0}:{1}", name, id);
  return id;
}

}  // namespace

// The builder is taken by value, so filling in the version below leaves the caller's copy alone.
// Whether this is a repeated call is decided by the proxy, not by the confirmation.
void Initialize(Builder builder, std::function<void()> callback) {
  if (TheState().proxyGameAnalytics) {
    Say("Feature already initialized!");
    return Answer(callback);
  }
  Say("Initializing...");
  // The slot is filled before the proxy is made, because the proxy's constructor already calls the
  // plug-in and the answer must find its handler.
  NimbraReceiver::Slots().onGameAnalyticsInitialized = [callback] {
    Say("Initialized!");
    // The flag goes up before the callback runs, so events the callback sends no longer log the
    // reminder to initialize.
    TheState().initialized = true;
    Answer(callback);
  };
  Guarded([&] {
    // Must come before ToJson, which turns the settings into the text the plug-in receives.
    if (builder.buildVersion.empty()) builder.buildVersion = AppInfo::Get().version;
    TheState().proxyGameAnalytics.emplace(ToJson(builder).Dump());
    // Comes last because forwarded lines become error events, which need the proxy. If making the
    // proxy throws, this step is skipped and the optional stays empty, so a later Initialize
    // starts over.
    StartLogForwarding(builder);
  });
}

void AddBusinessEvent(std::string_view currency, int amount, std::string_view itemType, std::string_view itemId,
                      std::string_view cartType, const TextPairs& fields, bool merge) {
  // The check comes before FieldsJson, so a dropped event leaves nothing behind in the shared
  // Jsoner. The other events with custom fields keep the same order.
  if (IsNotInitialized()) return;
  const std::string json = FieldsJson(fields);
  Say("AddBusinessEvent currency:{0} amount:{1} itemType:{2} itemId:{3} cartType:{4} fields:{5}", currency, amount,
      itemType, itemId, cartType, json);
  Send("addBusinessEvent", currency, amount, itemType, itemId, cartType, json, merge);
}

// The receipt and signature are masked for the log alone; Send passes them on in full.
void AddBusinessEventWithReceipt(std::string_view currency, int amount, std::string_view itemType,
                                 std::string_view itemId, std::string_view cartType, std::string_view receipt,
                                 std::string_view store, std::string_view signature, const TextPairs& fields,
                                 bool merge) {
  if (IsNotInitialized()) return;
  const std::string json = FieldsJson(fields);
  Say("AddBusinessEvent currency:{0} amount:{1} itemType:{2} itemId:{3} cartType:{4} receipt:{5} store:{6} "
      "signature:{7} fields:{8}",
      currency, amount, itemType, itemId, cartType, Secrets::Mask(receipt), store, Secrets::Mask(signature), json);
  Send("addBusinessEventWithReceipt", currency, amount, itemType, itemId, cartType, receipt, store, signature, json,
       merge);
}

void AddResourceEvent(ResourceFlowType flowType, std::string_view currency, float amount, std::string_view itemType,
                      std::string_view itemId, const TextPairs& fields, bool merge) {
  if (IsNotInitialized()) return;
  const std::string json = FieldsJson(fields);
  Say("AddResourceEvent flowType:{0} currency:{1} amount:{2} itemType:{3} itemId:{4} fields:{5}", flowType, currency,
      amount, itemType, itemId, json);
  // The plug-in takes the enum as its number, so Sink goes out as 2, while the log line above is
  // given the enum itself.
  Send("addResourceEvent", static_cast<int>(flowType), currency, amount, itemType, itemId, json, merge);
}

void AddProgressionEvent(ProgressionStatus status, std::string_view progression01, std::string_view progression02,
                         std::string_view progression03, const TextPairs& fields, bool merge) {
  if (IsNotInitialized()) return;
  const std::string json = FieldsJson(fields);
  Say("AddProgressionEvent progressionStatus:{0} progression01:{1} progression02:{2} progression03:{3} fields:{4}",
      status, progression01, progression02, progression03, json);
  Send("addProgressionEvent", static_cast<int>(status), progression01, progression02, progression03, json, merge);
}

void AddProgressionEventWithScore(ProgressionStatus status, std::string_view progression01,
                                  std::string_view progression02, std::string_view progression03, double score,
                                  const TextPairs& fields, bool merge) {
  if (IsNotInitialized()) return;
  const std::string json = FieldsJson(fields);
  Say("AddProgressionEvent progressionStatus:{0} progression01:{1} progression02:{2} progression03:{3} score:{4} "
      "fields:{5}",
      status, progression01, progression02, progression03, score, json);
  // Arguments go over by position, so the score has to stay between the third progression name and
  // the fields.
  Send("addProgressionEventWithScore", static_cast<int>(status), progression01, progression02, progression03, score,
       json, merge);
}

void AddDesignEvent(std::string_view eventId, const TextPairs& fields, bool merge) {
  if (IsNotInitialized()) return;
  const std::string json = FieldsJson(fields);
  Say("AddDesignEvent eventId:{0} fields:{1}", eventId, json);
  Send("addDesignEvent", eventId, json, merge);
}

void AddDesignEventWithValue(std::string_view eventId, float value, const TextPairs& fields, bool merge) {
  if (IsNotInitialized()) return;
  const std::string json = FieldsJson(fields);
  Say("AddDesignEventWithValue eventId:{0} value:{1} fields:{2}", eventId, value, json);
  Send("addDesignEventWithValue", eventId, value, json, merge);
}

// With empty fields this touches only the State and the log, not the Jsoner, which is what lets
// other threads send error events.
void AddErrorEvent(ErrorSeverity severity, std::string_view message, const TextPairs& fields, bool merge) {
  if (IsNotInitialized()) return;
  const std::string json = FieldsJson(fields);
  Say("AddErrorEvent severity:{0} message:{1} fields:{2}", severity, message, json);
  Send("addErrorEvent", static_cast<int>(severity), message, json, merge);
}

void AddAdEvent(AdAction adAction, AdType adType, std::string_view adSdkName, std::string_view adPlacement,
                const TextPairs& fields, bool merge) {
  if (IsNotInitialized()) return;
  const std::string json = FieldsJson(fields);
  Say("AddAdEvent adAction:{0} adType:{1} adSdkName:{2} adPlacement:{3} fields:{4}", adAction, adType, adSdkName,
      adPlacement, json);
  // The proxy's AddAdEvent calls the same plug-in method name with one JSON text; here it gets six
  // separate arguments.
  Send("addAdEvent", static_cast<int>(adAction), static_cast<int>(adType), adSdkName, adPlacement, json, merge);
}

void SetCustomDimension01(std::string_view value) { SetCustomDimension("01", value); }
void SetCustomDimension02(std::string_view value) { SetCustomDimension("02", value); }
void SetCustomDimension03(std::string_view value) { SetCustomDimension("03", value); }

// Revenue is a whole number here, while the Max and ironSource impressions take a double. The
// precision is turned into its number for the JSON.
void AddImpressionAdMobEvent(std::string_view adUnitId, std::string_view adType, std::string_view currencyCode,
                             AdMobImpressionPrecision precision, std::string_view networkName, int64_t revenue,
                             std::string_view adMobSdkVersion) {
  if (IsNotInitialized()) return;
  Say("AddImpressionAdMobEvent adUnitId:{0} adType:{1} currencyCode:{2} precision:{3} networkName:{4} revenue:{5} "
      "adMobSdkVersion:{6}",
      adUnitId, adType, currencyCode, precision, networkName, revenue, adMobSdkVersion);
  SendImpression(
      &ProxyGameAnalytics::AddImpressionAdMobEvent,
      {"adUnitId", adUnitId, "adType", adType, "currencyCode", currencyCode, "precision", static_cast<int>(precision),
       "networkName", networkName, "revenue", revenue, "adMobSdkVersion", adMobSdkVersion});
}

void AddImpressionMaxEvent(std::string_view adUnitId, std::string_view adType, std::string_view networkName,
                           std::string_view country, std::string_view placement, std::string_view creativeId,
                           double revenue, std::string_view appLovinSdkVersion) {
  if (IsNotInitialized()) return;
  Say("AddImpressionMaxEvent adUnitId:{0} adType:{1} networkName:{2} country:{3} placement:{4} creativeId:{5} "
      "revenue:{6} appLovinSdkVersion:{7}",
      adUnitId, adType, networkName, country, placement, creativeId, revenue, appLovinSdkVersion);
  SendImpression(&ProxyGameAnalytics::AddImpressionMaxEvent,
                 {"adUnitId", adUnitId, "adType", adType, "networkName", networkName, "country", country, "placement",
                  placement, "creativeId", creativeId, "revenue", revenue, "appLovinSdkVersion", appLovinSdkVersion});
}

void AddImpressionIronSourceEvent(std::string_view adUnitId, std::string_view adType, std::string_view networkName,
                                  std::string_view country, std::string_view placement, std::string_view creativeId,
                                  double revenue, std::string_view precision, std::string_view ironSourceSdkVersion) {
  if (IsNotInitialized()) return;
  Say("AddImpressionIronSourceEvent adUnitId:{0} adType:{1} networkName:{2} country:{3} placement:{4} creativeId:{5} "
      "revenue:{6} precision:{7} ironSourceSdkVersion:{8}",
      adUnitId, adType, networkName, country, placement, creativeId, revenue, precision, ironSourceSdkVersion);
  SendImpression(&ProxyGameAnalytics::AddImpressionIronSourceEvent,
                 {"adUnitId", adUnitId, "adType", adType, "networkName", networkName, "country", country, "placement",
                  placement, "creativeId", creativeId, "revenue", revenue, "precision", precision,
                  "ironSourceSdkVersion", ironSourceSdkVersion});
}

// The report travels as a single member beside the SDK version instead of being split into fields.
// It is masked here for the log line, and the proxy masks the finished JSON again before sending.
void AddImpressionIronSourceEvent(std::string_view allData, std::string_view ironSourceSdkVersion) {
  if (IsNotInitialized()) return;
  // The ad service's report, whole: it may hold anything.
  Say("AddImpressionIronSourceEvent allData:{0} ironSourceSdkVersion:{1}", Secrets::MaskJson(allData),
      ironSourceSdkVersion);
  SendImpression(&ProxyGameAnalytics::AddImpressionIronSourceEvent,
                 {"allData", allData, "ironSourceSdkVersion", ironSourceSdkVersion});
}

// The plug-in's message is already JSON, so it goes to the proxy as it came, without passing
// through the Jsoner.
void SubscribeAdEventTracking() {
  SubscribeOnce(TheState().subscribedAdEventTracking, NimbraReceiver::Slots().OnAdActionEvent,
                &ProxyGameAnalytics::AddAdEvent, "tracking ad.");
}

void SubscribeAdMobImpressions() {
  SubscribeOnce(TheState().subscribedAdMobImpressions, NimbraReceiver::Slots().OnAdMobImpressionRevenueEvent,
                &ProxyGameAnalytics::AddImpressionAdMobEvent, "AdMob impressions");
}

void SubscribeMaxImpressions() {
  SubscribeOnce(TheState().subscribedMaxImpressions, NimbraReceiver::Slots().OnAppLovinMaxImpressionRevenueEvent,
                &ProxyGameAnalytics::AddImpressionMaxEvent, "ApplovinMax impressions");
}

void SubscribeIronSourceImpressions() {
  SubscribeOnce(TheState().subscribedIronSourceImpressions, NimbraReceiver::Slots().OnLevelPlayImpressionRevenueEvent,
                &ProxyGameAnalytics::AddImpressionIronSourceEvent, "LevelPlay (ironSource) mediation impressions");
}

// False can mean not ready, not initialized or a call that threw.
bool IsRemoteConfigsReady() {
  if (IsNotInitialized()) return false;
  const bool ready = Ask(false, "isRemoteConfigsReady");
  Say("IsRemoteConfigsReady:{0}", ready);
  return ready;
}

// Two kinds of failure give different results. With a default of "3", a call before Initialize
// returns an empty text, but a plug-in call that throws returns "3". Masking by key affects the
// log only; the caller gets the real value.
std::string GetRemoteConfigsValueAsString(std::string_view key, std::string_view defaultValue) {
  if (IsNotInitialized()) return {};
  std::string value = Ask(std::string(defaultValue), "getRemoteConfigsValueAsString", key, defaultValue);
  Say("GetRemoteConfigsValueAsString:{0} key:{1} defaultValue:{2}", Secrets::MaskUnder(key, value), key,
      Secrets::MaskUnder(key, defaultValue));
  return value;
}

std::string GetABTestingId() { return AskForId("ABTestingId"); }

std::string GetABTestingVariantId() { return AskForId("ABTestingVariantId"); }

}  // namespace Nimbra::GameAnalytics
