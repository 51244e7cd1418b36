#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/services/bridge/ad_records.h"
#include "game/services/bridge/game_analytics_builder.h"
#include "game/services/bridge/game_analytics_enums.h"
#include "game/services/bridge/params.h"

// The game-analytics service. Nothing here throws. Before Initialize a call is logged and dropped; from then on it goes
// through, confirmed or not. Main thread only, but for an error event without custom fields.
namespace Nimbra::GameAnalytics {

// Also starts to send the log's lines as error events. The callback waits for the plug-in to confirm; that of a second
// call runs at once.
void Initialize(Builder builder, std::function<void()> callback);

void AddBusinessEvent(std::string_view currency, int amount, std::string_view itemType, std::string_view itemId,
                      std::string_view cartType, const TextPairs& fields = {}, bool merge = false);
void AddBusinessEventWithReceipt(std::string_view currency, int amount, std::string_view itemType,
                                 std::string_view itemId, std::string_view cartType, std::string_view receipt,
                                 std::string_view store, std::string_view signature, const TextPairs& fields = {},
                                 bool merge = false);
void AddResourceEvent(ResourceFlowType flowType, std::string_view currency, float amount, std::string_view itemType,
                      std::string_view itemId, const TextPairs& fields = {}, bool merge = false);
void AddProgressionEvent(ProgressionStatus status, std::string_view progression01, std::string_view progression02,
                         std::string_view progression03, const TextPairs& fields = {}, bool merge = false);
void AddProgressionEventWithScore(ProgressionStatus status, std::string_view progression01,
                                  std::string_view progression02, std::string_view progression03, double score,
                                  const TextPairs& fields = {}, bool merge = false);
void AddDesignEvent(std::string_view eventId, const TextPairs& fields = {}, bool merge = false);
void AddDesignEventWithValue(std::string_view eventId, float value, const TextPairs& fields = {}, bool merge = false);
void AddErrorEvent(ErrorSeverity severity, std::string_view message, const TextPairs& fields = {}, bool merge = false);
void AddAdEvent(AdAction adAction, AdType adType, std::string_view adSdkName, std::string_view adPlacement,
                const TextPairs& fields = {}, bool merge = false);

void SetCustomDimension01(std::string_view value);
void SetCustomDimension02(std::string_view value);
void SetCustomDimension03(std::string_view value);

void AddImpressionAdMobEvent(std::string_view adUnitId, std::string_view adType, std::string_view currencyCode,
                             AdMobImpressionPrecision precision, std::string_view networkName, int64_t revenue,
                             std::string_view adMobSdkVersion);
void AddImpressionMaxEvent(std::string_view adUnitId, std::string_view adType, std::string_view networkName,
                           std::string_view country, std::string_view placement, std::string_view creativeId,
                           double revenue, std::string_view appLovinSdkVersion);
void AddImpressionIronSourceEvent(std::string_view adUnitId, std::string_view adType, std::string_view networkName,
                                  std::string_view country, std::string_view placement, std::string_view creativeId,
                                  double revenue, std::string_view precision, std::string_view ironSourceSdkVersion);
void AddImpressionIronSourceEvent(std::string_view allData, std::string_view ironSourceSdkVersion);

// From now on, pass the plug-in's own ad messages to the service. Asking twice changes nothing.
void SubscribeAdEventTracking();
void SubscribeAdMobImpressions();
void SubscribeMaxImpressions();
void SubscribeIronSourceImpressions();

bool IsRemoteConfigsReady();
std::string GetRemoteConfigsValueAsString(std::string_view key,
                                          std::string_view defaultValue);  // empty before Initialize
std::string GetABTestingId();
std::string GetABTestingVariantId();

}  // namespace Nimbra::GameAnalytics
