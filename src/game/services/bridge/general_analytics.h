#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/services/bridge/params.h"

// Named events for any of several analytics providers, and the remote configuration. Main thread only. Nothing here
// throws: before Initialize a call is logged and dropped, and a getter answers an empty text or its default.
namespace Nimbra::GeneralAnalytics {

// Bits, combined with `Flags`.
enum class Provider { Default = 1, Firebase = 2, Yandex = 4, Appsflyer = 8, Tenjin = 16 };

void Initialize();

void LogEvent(Provider providers, std::string_view eventName, Params params = {});
void LogEvent(Provider providers, std::string_view eventName, const TextPairs& params);
void SetUserProperty(Provider providers, std::string_view key, std::string_view value);
void TrackRevenue(Provider providers, std::string_view eventName, double amount, std::string_view currency);

std::string GetAppsFlyerUID();
std::string GetTenjinInstallationId();

namespace RemoteConfig {

void SetMinimumFetchInterval(int64_t seconds);
// `onSucceed` hears the fetched keys. A second fetch replaces the callbacks of one that is still waiting.
void Fetch(std::function<void(const std::string&)> onSucceed, std::function<void()> onFailed);

// Empty, and not the default, when the plug-in has no remote configuration at all.
std::string Get(std::string_view key, std::string_view defaultValue);
int Get(std::string_view key, int defaultValue);
float Get(std::string_view key, float defaultValue);

}  // namespace RemoteConfig
}  // namespace Nimbra::GeneralAnalytics
