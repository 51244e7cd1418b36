/*
 * Carries the plug-in's named messages to callbacks on the main thread. Expose binds the names to
 * functions that queue a delivery, and OnUpdate runs the queue once a frame, in order of arrival.
 * A delivery looks into its slot when it runs, not when the message came, so it calls whatever
 * callback is there by then. The slots and the queue are made on first use and never freed, which
 * lets deliveries hold references to slots.
 */
#include "game/services/bridge/nimbra_receiver.h"

#include <mutex>
#include <optional>
#include <vector>

#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/render/painter.h"
#include "engine/scene/scene.h"
#include "game/services/bridge/jsoner.h"
#include "game/services/bridge/secrets.h"

namespace Nimbra {
namespace {

constexpr float kBannerShare = 0.075f;  // of the screen's height

using Payload = std::optional<std::string>;
enum class After { Clear, Keep };

// A method's parameter keeps its default when the message has no argument. This default is no text that a plug-in
// sends.
struct OptionalText : std::string {
  static constexpr std::string_view kAbsent = "\xff";  // not UTF-8

  OptionalText() : std::string(kAbsent) {}
  // Keeps an empty text apart from no argument at all: the first is a payload, the second is not.
  Payload Get() const { return *this == kAbsent ? Payload() : Payload(*this); }
};

struct Queue {
  Queue() { actions.reserve(16); }

  // Recursive, because OnUpdate holds it while the actions run, and an action may queue another on
  // the same thread. A plain mutex would lock that thread out for ever.
  std::recursive_mutex mutex;
  std::vector<std::function<void()>> actions;
};

Queue& TheQueue() {
  static Queue& queue = *new Queue;
  return queue;
}

// Each calls a copy, since a callback may assign its own slot.
void Hand(CallbackSlots::Plain callback, const Payload&) { Answer(callback); }
void Hand(CallbackSlots::Text callback, const Payload& payload) { Answer(callback, payload.value_or("")); }
void Hand(CallbackSlots::Flag callback, const Payload& payload) {
  // A missing payload does not count as false: value() throws, and the callback is not called.
  if (callback) callback(IsTrue(payload.value()));
}

void LogMessage(std::string_view name, const Payload& payload) {
  Log::Info("[Nimbra] [Callback] {} : {}", name, Secrets::MaskJson(payload.value_or("")));
}

template <class Slot>
std::function<void()> Delivery(Slot& slot, const Payload& payload, After after = After::Clear) {
  // The slot is held by reference, to see a callback assigned in the meantime, and the payload by
  // value, since the message's text is gone by the time this runs.
  return [&slot, payload, after] {
    Hand(slot, payload);
    if (after == After::Clear) slot = nullptr;
  };
}

}  // namespace

void NimbraReceiver::OnInitialize() {
  Node::Create(kObjectName)->Add<NimbraReceiver>();
  Log::SetTraces(LogKind::Log, false);
}

CallbackSlots& NimbraReceiver::Slots() {
  static CallbackSlots& slots = *new CallbackSlots;
  return slots;
}

void NimbraReceiver::CallInMainThread(std::function<void()> action) {
  const std::lock_guard lock(TheQueue().mutex);
  Log::Info("[Debug] add to actions...");
  TheQueue().actions.push_back(std::move(action));
}

void NimbraReceiver::Expose(Methods& methods) {
  const auto signal = [&](const char* name, CallbackSlots::Plain& slot) {
    methods(name, [name, &slot] {
      Log::Info("[Nimbra] [Callback] {}", name);
      CallInMainThread(Delivery(slot, {}));
    });
  };
  // For slots that take a text or a flag; Hand picks the conversion by the slot's type. `loggedAs`
  // changes the name in the log, not the one the plug-in uses.
  const auto answer = [&](const char* name, auto& slot, After after = After::Clear, const char* loggedAs = nullptr) {
    methods(name, [&slot, after, logged = loggedAs ? loggedAs : name](const OptionalText& payload) {
      LogMessage(logged, payload.Get());
      CallInMainThread(Delivery(slot, payload.Get(), after));
    });
  };
  // Events have subscribers in place of a slot, so nothing is emptied after a delivery.
  const auto event = [&](const char* name, CallbackSlots::TextEvent& handlers) {
    methods(name, [name, &handlers](const std::string& payload) {
      LogMessage(name, payload);
      CallInMainThread([&handlers, payload] { handlers.Raise(payload); });
    });
  };

  CallbackSlots& slots = Slots();
  signal("OnAdInitialized", slots.onAdInitialized);
  signal("OnGameAnalyticsInitialized", slots.onGameAnalyticsInitialized);
  answer("OnAdClosed", slots.onAdClosed);
  answer("OnRemoteConfigFetched", slots.onRemoteConfigFetched);
  answer("OnRemoteConfigFetchFailed", slots.onRemoteConfigFailed);
  answer("OnSignInResult", slots.onGameServiceSignInResult, After::Keep);
  answer("OnPlayerInfoResult", slots.onGameServicePlayerInfoResult);
  answer("OnServerSideParamsResult", slots.onGameServiceServerSideResult);
  answer("OnSaveResult", slots.onGameServiceSaveResult);
  answer("OnLoadResult", slots.onGameServiceLoadData);
  answer("OnRateAppResult", slots.onRateAppResult);
  answer("OnPurchaseResult", slots.onPurchaseResult, After::Keep);
  answer("OnSkuDetailsResult", slots.onSkuDetailsResult);
  // Each question of owned purchases is answered in turn, also late: none is lost to an emptied slot.
  answer("OnPurchasesResult", slots.onPurchaseHistoryResult, After::Keep, "OnPurchaseHistoryResult");
  answer("OnConsumeOrAcknowledgeResult", slots.onConsumeOrAcknowledgeResult);
  answer("OnRequestConsentInfoUpdateResult", slots.onRequestConsentInfoUpdateResult);
  answer("OnConsentFormDismissed", slots.onConsentFormDismissed);
  answer("OnRestorePurchasesSuccess", slots.onRestorePurchasesSuccess, After::Keep);
  answer("OnFcmTokenReceived", slots.onFcmTokenReceived, After::Keep);
  answer("OnFcmMessageReceived", slots.onFcmMessageReceived, After::Keep);
  answer("OnATTAuthorizationResult", slots.onATTAuthorizationResult, After::Keep);
  event("OnAdAction", slots.OnAdActionEvent);
  event("OnAdMobImpressionRevenue", slots.OnAdMobImpressionRevenueEvent);
  event("OnAppLovinMaxImpressionRevenue", slots.OnAppLovinMaxImpressionRevenueEvent);
  event("OnLevelPlayImpressionRevenue", slots.OnLevelPlayImpressionRevenueEvent);
  // Bound to nothing, so the message is accepted and ignored.
  methods("OnLogReceived", [] {});
  methods("OnBillingInitializationResult", [](const std::string& payload) {
    LogMessage("OnBillingInitializationResult", payload);
    // Built by hand to log a line just before the delivery; otherwise it behaves as `answer` does,
    // and empties its slot.
    CallInMainThread([deliver = Delivery(Slots().onBillingInitializationResult, payload)] {
      Log::Info("[Debug] OnBillingInitializationResult.");
      deliver();
    });
  });
}

void NimbraReceiver::OnCreate() { Graphics::OnPass(DrawPass::Last).Subscribe(this, DrawCovers); }

void NimbraReceiver::OnUpdate() {
  Queue& queue = TheQueue();
  // Held for the whole pass, so another thread that queues an action waits until the pass is over.
  const std::lock_guard lock(queue.mutex);
  // The size is read again at each turn: if the first of two actions queues a third, it runs in
  // this pass as number 2. Entries are removed only after the loop, so the index stays right.
  for (size_t i = 0; i < queue.actions.size(); ++i) {
    Log::Info("[Debug] invoke action {}.", i);
    const std::function<void()> action = std::move(queue.actions[i]);  // it may make the queue grow
    try {
      Answer(action);
    } catch (...) {
      // The answers behind it must still arrive.
    }
  }
  queue.actions.clear();
}

void NimbraReceiver::DrawCovers(Painter& painter) {
  if (fullscreenBox) painter.Fill(Display::Bounds(), Color::Black());
  if (bannerBox == kBottomBanner) {
    const Vec2 screen = Display::Size();
    // Across the full width: on a screen 1920 high the cover is 1920 * 0.075 = 144 high.
    painter.Fill(Rect{{0, 0}, {screen.x, Math::Round(screen.y * kBannerShare)}}, Color::Black());
  }
}

}  // namespace Nimbra
