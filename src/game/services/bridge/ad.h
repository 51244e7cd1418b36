#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/services/bridge/ad_builder.h"
#include "game/services/bridge/ad_records.h"
#include "game/services/bridge/concurrent_event.h"
#include "game/services/bridge/params.h"

// The ad networks. Main thread only, and nothing here throws. A full-screen ad mutes the game until it closes, and but
// for an app-open ad also stops it; one that cannot be asked for answers false at once.
namespace Nimbra::Ad {

// The kinds of ad, as the plug-in names them.
namespace Type {
inline constexpr std::string_view kInterstitial = "interstitial";
inline constexpr std::string_view kRewarded = "rewarded";
inline constexpr std::string_view kRewardedInterstitial = "rewarded_interstitial";
inline constexpr std::string_view kBannerAtTop = "banner_top";
inline constexpr std::string_view kBannerAtBottom = "banner_bottom";
inline constexpr std::string_view kAppOpen = "app_open";
}  // namespace Type

using ShownCallback = std::function<void(bool displayed)>;
using RewardCallback = std::function<void(bool displayed, bool rewarded)>;

// The callback waits for the plug-in to confirm; that of a second call never runs.
void Initialize(const Builder& builder, std::function<void()> callback);
bool IsInitialized();  // confirmed; shows are passed on before that
bool IsOnline();       // true unless the plug-in says otherwise
std::string GetAndroidAdId();
void PauseAudio(bool paused);

void OpenAdMobDebugger();
void OpenAppLovinMaxDebugger();
void OpenLevelPlayDebugger();

ConcurrentEvent<const AdActionResult&>& OnAdAction();
ConcurrentEvent<const AdMobImpressionRevenue&>& OnAdMobImpressionRevenue();
ConcurrentEvent<const AppLovinMaxImpressionRevenue&>& OnAppLovinMaxImpressionRevenue();
ConcurrentEvent<const LevelPlayImpressionRevenue&>& OnLevelPlayImpressionRevenue();

// In each group, `blackBackground` covers the game behind the ad.

namespace Banner {
inline bool blackBackground = true;
inline void SetBlackBackground(bool on) { blackBackground = on; }
void ShowAtTop(std::string_view placement);
void ShowAtBottom(std::string_view placement);
void Hide();
}  // namespace Banner

namespace Rewarded {
inline bool blackBackground = false;
bool IsLoaded();
// The custom data goes to the server that verifies the reward.
void Show(RewardCallback callback, std::string_view placement, std::string_view adMobSsvCustomData = {});
void SetLevelPlayServerParameters(const TextPairs& parameters, bool clearPrevious);
}  // namespace Rewarded

namespace RewardedInterstitial {
inline bool blackBackground = false;
bool IsLoaded();
void Show(RewardCallback callback, std::string_view placement, std::string_view adMobSsvCustomData = {});
}  // namespace RewardedInterstitial

namespace Interstitial {
inline bool blackBackground = false;
bool IsLoaded();
void Show(ShownCallback callback, std::string_view placement);
}  // namespace Interstitial

namespace AppOpen {
inline bool blackBackground = false;
bool IsLoaded();
void Show(ShownCallback callback, std::string_view placement);
}  // namespace AppOpen

}  // namespace Nimbra::Ad
