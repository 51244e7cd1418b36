/*
 * Passes rating and sharing requests on to two Android objects, which the proxy's constructor
 * fetches once and its methods then call by method name. The free functions get the proxy first,
 * then make the call inside Guarded.
 */
#include "game/services/bridge/utils.h"

#include "engine/core/log.h"
#include "game/services/bridge/nimbra_receiver.h"

namespace Nimbra::Proxy {

ProxyUtils::ProxyUtils() {
  Log::Info("[Nimbra] [Utils] getting android objects...");
  objectRateApp = GetAndroidObject("getRateApp");
  objectSharing = GetAndroidObject("getSharing");
  Log::Info("[Nimbra] [Utils] Collected android objects rateApp:{} sharing:{}", objectRateApp.ToString(),
            objectSharing.ToString());
}

void ProxyUtils::ShowRateUs() const {
  Log::Info("[Nimbra] [Utils] calling ShowRateus");
  // The test only chooses the logged text; the call below is made with or without an object.
  Log::Info("objectRateApp: {}", objectRateApp ? objectRateApp.ToString() : "null");
  objectRateApp.Call("show");
}

void ProxyUtils::ShareText(std::string_view text) const {
  Log::Info("[Nimbra] [Utils] calling ShareText");
  objectSharing.Call("shareText", text);
}

void ProxyUtils::ShareFile(std::string_view path, std::string_view text) const {
  Log::Info("[Nimbra] [Utils] calling ShareFile");
  objectSharing.Call("shareFile", path, text);
}

}  // namespace Nimbra::Proxy

namespace Nimbra::Utils {

using Proxy::ProxyUtils;

void ShowRateUs(std::function<void(bool)> callback) {
  const ProxyUtils& proxy = Proxy::Lazy<ProxyUtils>();
  Log::Info("[Utils] ShowRateus");
  // Stored before the call, so that an answer arriving while the call still runs finds its
  // callback. There is one slot, and a second request overwrites it.
  NimbraReceiver::Slots().onRateAppResult = std::move(callback);
  Guarded([&] { proxy.ShowRateUs(); });
}

void ShareText(std::string_view text) {
  const ProxyUtils& proxy = Proxy::Lazy<ProxyUtils>();
  Log::Info("[Utils] ShareText '{}'", text);
  Guarded([&] { proxy.ShareText(text); });
}

}  // namespace Nimbra::Utils
