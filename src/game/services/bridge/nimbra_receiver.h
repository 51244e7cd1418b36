#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "game/services/bridge/concurrent_event.h"

class Painter;

namespace Nimbra {

// Where the plug-in's messages end. A facade assigns its slot just before a request, which replaces a callback that is
// still waiting. Slots belong to the main thread.
struct CallbackSlots {
  using Plain = std::function<void()>;
  using Flag = std::function<void(bool)>;
  using Text = std::function<void(const std::string&)>;
  using TextEvent = ConcurrentEvent<const std::string&>;

  // Emptied when their callback has returned, so a request of the same kind made inside it loses its answer. The pack
  // widgets rely on that: they would ask for an unknown product for ever.
  Plain onAdInitialized;
  Text onAdClosed;
  Text onRemoteConfigFetched;
  Plain onRemoteConfigFailed;
  Text onGameServicePlayerInfoResult;
  Text onGameServiceServerSideResult;
  Flag onGameServiceSaveResult;
  Text onGameServiceLoadData;
  Flag onRateAppResult;
  Text onSkuDetailsResult;
  Text onPurchaseHistoryResult;
  Plain onGameAnalyticsInitialized;
  Text onBillingInitializationResult;
  Text onConsumeOrAcknowledgeResult;
  Text onRequestConsentInfoUpdateResult;
  Text onConsentFormDismissed;

  // Kept: they hear every answer until the next request.
  Flag onGameServiceSignInResult;
  Text onPurchaseResult;
  Text onRestorePurchasesSuccess;
  Text onFcmTokenReceived;
  Text onFcmMessageReceived;
  Text onATTAuthorizationResult;

  TextEvent OnAdActionEvent;
  TextEvent OnAdMobImpressionRevenueEvent;
  TextEvent OnAppLovinMaxImpressionRevenueEvent;
  TextEvent OnLevelPlayImpressionRevenueEvent;
};

// Takes the plug-in's named messages and hands them to their slots once a frame. It also draws the black covers that
// go behind the plug-in's own views.
class NimbraReceiver final : public Component {
 public:
  static constexpr const char* kObjectName = "Nimbra";
  static constexpr int kNoBanner = 0;
  static constexpr int kBottomBanner = 1;  // the only one that gets a cover
  static constexpr int kTopBanner = 2;

  static inline bool fullscreenBox = false;
  static inline int bannerBox = kNoBanner;

  // Makes the one object that the plug-in addresses.
  static void OnInitialize();

  static CallbackSlots& Slots();

  // From any thread. The action runs in the next pass, or in the one under way when an action queues it. What it throws
  // is dropped without a word.
  static void CallInMainThread(std::function<void()> action);

  void Expose(Methods& methods) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  static void DrawCovers(Painter& painter);
};

// Callers of the facades may leave any callback empty.
template <class Callback, class... Args>
void Answer(const Callback& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace Nimbra
