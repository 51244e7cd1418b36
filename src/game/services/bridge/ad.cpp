/*
 * Connects the game to the Android ad plugin: requests go out as calls on an Android object, and
 * answers come back through NimbraReceiver's callback slots. Initialize builds the proxy, and a
 * later message from the plugin sets the flag that the IsLoaded checks need. A full-screen show
 * saves the present state, installs the close callback, holds the game and then asks the plugin.
 * The close message releases the game and answers the caller; a request that fails puts everything
 * back and answers false.
 */
#include "game/services/bridge/ad.h"

#include <optional>

#include "engine/audio/audio.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "game/services/bridge/jsoner.h"
#include "game/services/bridge/nimbra_receiver.h"
#include "game/services/bridge/proxy.h"
#include "game/services/bridge/secrets.h"

namespace Nimbra::Proxy {

struct ProxyAd final : Proxy {
  explicit ProxyAd(const std::string& json) {
    Log::Info("[Nimbra] [Ad] Initializing with json:{}", Secrets::MaskJson(json));
    objectAdProvider = GetAndroidObject("getAd");
    // The proxy still exists after this return, only without a plugin object. IsNotInitialized is
    // then false, and it is Show's result that tells a caller nothing will appear.
    if (!objectAdProvider) {
      Log::Warning("[Nimbra] [Ad] objectAdProvider is null!");
      return;
    }
    objectAdProvider.Call("initialize", json);
    Log::Info("[Nimbra] [Ad] Called initialization");
  }

  // False when there is nothing to show it: no close message will come.
  bool Show(std::string_view type, std::string_view placement) const {
    Log::Info("[Nimbra] [Ad] Show type:{} placement:{}", type, placement);
    objectAdProvider.Call("show", type, placement);
    return static_cast<bool>(objectAdProvider);
  }

  void Hide(std::string_view type) const {
    Log::Info("[Nimbra] [Ad] Hide type:{}", type);
    objectAdProvider.Call("hide", type);
  }

  void SetAdMobSsvCustomData(std::string_view type, std::string_view data) const {
    Log::Info("[Nimbra] [Ad] Setting AdMob SSV Custom Data: {}", data);
    objectAdProvider.Call("setAdMobSsvCustomData", type, data);
  }

  FeatureObject objectAdProvider;
};

}  // namespace Nimbra::Proxy

namespace Nimbra::Ad {
namespace {

struct State {
  std::optional<Proxy::ProxyAd> proxyAd;
  // Set by the plugin's message, so it can stay false for a while after proxyAd is filled.
  bool initialized = false;
  bool relaying = false;
  std::optional<float> scaleBeforeAd;  // while an ad holds the game still
};

State& TheState() {
  // Never deleted, so a callback that comes late during exit still finds it.
  static State& state = *new State;
  return state;
}

// Throws std::bad_optional_access when there is no proxy, so test for one first.
const Proxy::FeatureObject& Plugin() { return TheState().proxyAd.value().objectAdProvider; }

bool IsNotInitialized() {
  if (!TheState().proxyAd) Log::Info("[Ad] Feature needs to be initialized first!");
  return !TheState().proxyAd;
}

template <class Record>
ConcurrentEvent<const Record&>& EventOf() {
  // One event for each record type, created on first use and never destroyed. The relays and the
  // public accessors reach the same object through the type alone.
  static auto& event = *new ConcurrentEvent<const Record&>;
  return event;
}

template <class Record>
void RelayImpression(const std::string& json) {
  // Reading and raising are both guarded, so neither malformed JSON nor a failing listener
  // disturbs the receiver that delivers the message.
  Guarded([&] { EventOf<Record>().Raise(Jsoner::Read<Record>(json)); });
}

void RelayMessages() {
  // Initialize can run again if building the proxy failed. The exchange tests and marks in one
  // step, so the second run adds no second set of subscriptions and no event is raised twice.
  if (std::exchange(TheState().relaying, true)) return;
  CallbackSlots& slots = NimbraReceiver::Slots();
  slots.OnAdActionEvent.Subscribe(
      [](const std::string& json) { Guarded([&] { OnAdAction().Raise(Jsoner::FromJson<AdActionResult>(json)); }); });
  slots.OnAdMobImpressionRevenueEvent.Subscribe(RelayImpression<AdMobImpressionRevenue>);
  slots.OnAppLovinMaxImpressionRevenueEvent.Subscribe(RelayImpression<AppLovinMaxImpressionRevenue>);
  slots.OnLevelPlayImpressionRevenueEvent.Subscribe(RelayImpression<LevelPlayImpressionRevenue>);
}

void HoldGame(bool stopTime, bool cover) {
  if (stopTime) {
    // A second ad on top of the first must not remember the 0 that the first has set.
    if (!TheState().scaleBeforeAd) TheState().scaleBeforeAd = Time::Scale();
    Time::SetScale(0);
  }
  PauseAudio(true);
  NimbraReceiver::fullscreenBox = cover;
}

void ReleaseGame() {
  // With a scale of 2 before the ad, HoldGame stores 2 and sets 0; this sets 2 again and empties
  // the store. After an app-open ad alone nothing was stored, and the scale is left as it is.
  if (const std::optional<float> scale = std::exchange(TheState().scaleBeforeAd, {})) Time::SetScale(*scale);
  PauseAudio(false);
  NimbraReceiver::fullscreenBox = false;
}

// All that a show changes. Putting it back leaves an earlier ad, if one is still up, as it was.
struct BeforeShow {
  void Restore() const {
    Time::SetScale(scale);
    TheState().scaleBeforeAd = scaleBeforeAd;
    PauseAudio(audioPaused);
    NimbraReceiver::fullscreenBox = cover;
    // The failed show had replaced the earlier ad's close callback. Without this, that ad's close
    // would answer the wrong caller.
    NimbraReceiver::Slots().onAdClosed = onAdClosed;
  }

  // These initializers take the snapshot, so it holds whatever is true when the object is created.
  float scale = Time::Scale();
  std::optional<float> scaleBeforeAd = TheState().scaleBeforeAd;
  bool audioPaused = Audio::Paused();
  bool cover = NimbraReceiver::fullscreenBox;
  CallbackSlots::Text onAdClosed = NimbraReceiver::Slots().onAdClosed;
};

void ShowFullScreen(std::string_view type, bool cover, const RewardCallback& callback, std::string_view placement,
                    std::string_view customData = {}) {
  // A show that cannot start still answers, so the caller is not left waiting for a close message.
  if (IsNotInitialized()) return Answer(callback, false, false);
  // Must come before the close slot is replaced and before HoldGame, since it saves what both of
  // them change.
  const BeforeShow before;
  // Installed before the request, so that even an immediate close message finds it.
  NimbraReceiver::Slots().onAdClosed = [callback](const std::string& json) {
    // Released before the JSON is read: a message that cannot be parsed must not leave the game
    // still and silent.
    ReleaseGame();
    const auto result = Jsoner::FromJson<AdClosedResult>(json);
    Answer(callback, IsTrue(result.displayed), IsTrue(result.reward_earned));
  };

  bool requested = false;
  Guarded([&] {
    const Proxy::ProxyAd& proxy = *TheState().proxyAd;
    if (!customData.empty()) proxy.SetAdMobSsvCustomData(type, customData);
    // An app-open ad pauses the audio but lets time run; the other full-screen types stop time as
    // well.
    HoldGame(type != Type::kAppOpen, cover);
    // Stays false when an earlier call in this block throws or when there is no plugin object.
    // Both cases lead to the restore below.
    requested = proxy.Show(type, placement);
  });
  if (requested) return;
  // Restored before the answer, so the callback finds the game running again and may show another
  // ad without its state being overwritten afterwards.
  before.Restore();
  Answer(callback, false, false);
}

RewardCallback WithoutReward(ShownCallback callback) {
  // Drops the reward flag, so that ads without a reward can share ShowFullScreen.
  return [callback = std::move(callback)](bool displayed, bool) { Answer(callback, displayed); };
}

void ShowBanner(std::string_view type, std::string_view placement, int box) {
  if (IsNotInitialized()) return;
  Guarded([&] {
    TheState().proxyAd->Show(type, placement);
    // Reached only if the show call did not throw, so a failed request leaves the earlier box in
    // place. With the black background off, a visible banner still counts as kNoBanner here.
    NimbraReceiver::bannerBox = Banner::blackBackground ? box : NimbraReceiver::kNoBanner;
  });
}

bool IsReady(std::string_view type) {
  bool ready = false;
  // Asked only once the plugin has reported that it is initialized. Before that, or if the call
  // fails, the answer is false.
  if (IsInitialized()) Guarded([&] { ready = Plugin().Call<bool>("isReady", type); });
  return ready;
}

void OpenDebugger(std::string_view network, std::string_view method) {
  if (IsNotInitialized()) return;
  Log::Info("[Nimbra] [Ad] Test{}", network);
  Guarded([&] { Plugin().Call(method); });
}

}  // namespace

void Initialize(const Builder& builder, std::function<void()> callback) {
  // Tests the proxy, not the initialized flag, so a second call is turned away even while the
  // first still waits for the plugin. The callback of such a second call is not run.
  if (TheState().proxyAd) return Log::Info("[Ad] Feature already initialized!");
  // The slot and the relays must be in place before the proxy is built, because its constructor
  // starts the plugin, whose messages may follow at once.
  NimbraReceiver::Slots().onAdInitialized = [callback] {
    TheState().initialized = true;
    Answer(callback);
  };
  RelayMessages();
  Guarded([&] { TheState().proxyAd.emplace(builder.ToString()); });
}

bool IsInitialized() { return TheState().initialized; }

bool IsOnline() {
  // Counts as online when it cannot ask: without a proxy or plugin object, or when the call fails.
  bool online = true;
  if (TheState().proxyAd && Plugin()) Guarded([&] { online = Plugin().Call<bool>("isOnline"); });
  return online;
}

std::string GetAndroidAdId() {
  std::string id;
  if (IsNotInitialized()) return id;
  Guarded([&] { id = Plugin().Call<std::string>("getAndroidAdId"); });
  Log::Info("[Nimbra] [Ad] Getting Android AdID: {}", id);
  return id;
}

void PauseAudio(bool paused) { Audio::SetPaused(paused); }

void OpenAdMobDebugger() { OpenDebugger("AdMob", "showAdMobDebugger"); }
void OpenAppLovinMaxDebugger() { OpenDebugger("Max", "showMaxDebugger"); }
void OpenLevelPlayDebugger() { OpenDebugger("LevelPlay", "showLevelPlayDebugger"); }

ConcurrentEvent<const AdActionResult&>& OnAdAction() { return EventOf<AdActionResult>(); }
ConcurrentEvent<const AdMobImpressionRevenue&>& OnAdMobImpressionRevenue() { return EventOf<AdMobImpressionRevenue>(); }
ConcurrentEvent<const AppLovinMaxImpressionRevenue&>& OnAppLovinMaxImpressionRevenue() {
  return EventOf<AppLovinMaxImpressionRevenue>();
}
ConcurrentEvent<const LevelPlayImpressionRevenue&>& OnLevelPlayImpressionRevenue() {
  return EventOf<LevelPlayImpressionRevenue>();
}

void Banner::ShowAtTop(std::string_view placement) {
  ShowBanner(Type::kBannerAtTop, placement, NimbraReceiver::kTopBanner);
}

void Banner::ShowAtBottom(std::string_view placement) {
  ShowBanner(Type::kBannerAtBottom, placement, NimbraReceiver::kBottomBanner);
}

void Banner::Hide() {
  if (TheState().proxyAd) Guarded([] { TheState().proxyAd->Hide("banner"); });
  // Cleared even without a proxy or after a failed call, so no banner box stays behind.
  NimbraReceiver::bannerBox = NimbraReceiver::kNoBanner;
}

bool Rewarded::IsLoaded() { return IsReady(Type::kRewarded); }

void Rewarded::Show(RewardCallback callback, std::string_view placement, std::string_view adMobSsvCustomData) {
  ShowFullScreen(Type::kRewarded, blackBackground, callback, placement, adMobSsvCustomData);
}

void Rewarded::SetLevelPlayServerParameters(const TextPairs& parameters, bool clearPrevious) {
  if (IsNotInitialized()) return;
  // This call and the next belong together: the pairs stay inside Jsoner until GetJsonAndClear
  // takes them out, and other pairs added in between would end up in the same JSON.
  Jsoner::Add(parameters);
  const std::string json = Jsoner::GetJsonAndClear();
  Log::Info("[Nimbra] [Ad] Setting LevelPlay Rewarded Server Parameters: {}, Clear Previous: {}",
            Secrets::MaskJson(json), ToText(clearPrevious));
  Guarded([&] { Plugin().Call("setLevelPlayRewardedServerParameters", json, clearPrevious); });
}

bool RewardedInterstitial::IsLoaded() { return IsReady(Type::kRewardedInterstitial); }

void RewardedInterstitial::Show(RewardCallback callback, std::string_view placement,
                                std::string_view adMobSsvCustomData) {
  ShowFullScreen(Type::kRewardedInterstitial, blackBackground, callback, placement, adMobSsvCustomData);
}

bool Interstitial::IsLoaded() { return IsReady(Type::kInterstitial); }

void Interstitial::Show(ShownCallback callback, std::string_view placement) {
  ShowFullScreen(Type::kInterstitial, blackBackground, WithoutReward(std::move(callback)), placement);
}

bool AppOpen::IsLoaded() { return IsReady(Type::kAppOpen); }

void AppOpen::Show(ShownCallback callback, std::string_view placement) {
  ShowFullScreen(Type::kAppOpen, blackBackground, WithoutReward(std::move(callback)), placement);
}

}  // namespace Nimbra::Ad
