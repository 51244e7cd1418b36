/*
 * Turns each consent call into a call on the plug-in's consent object. The outcome of a request
 * comes back later as JSON, through a slot of NimbraReceiver, which is filled before the call so
 * that the answer finds its callback. The two forms share one slot, so showing either replaces the
 * callback of one that is still waiting. The yes-or-no questions use no slot: the call's own
 * result is their answer.
 */
#include "game/services/bridge/google_ump.h"

#include "engine/core/format.h"
#include "game/services/bridge/jsoner.h"
#include "game/services/bridge/nimbra_receiver.h"
#include "game/services/bridge/proxy.h"
#include "game/services/bridge/secrets.h"

namespace Nimbra::Proxy {

struct ProxyGoogleUmp final : Proxy {
  ProxyGoogleUmp() {
    Log::Info("[Nimbra] [GoogleUmp] getting android objects...");
    // Looked up once, as Lazy keeps a single proxy: if this answers none, it stays none for the
    // rest of the process.
    objectConsent = GetAndroidObject("getConsentManager");
    Log::Info("[Nimbra] [GoogleUmp] Collected android objects consent:{}", objectConsent.ToString());
  }

  template <class Result = void, class... Args>
  Result Call(std::string_view loggedAs, std::string_view method, const Args&... args) const {
    Log::Info("[Nimbra] [GoogleUmp] calling {}", loggedAs);
    return objectConsent.Call<Result>(method, args...);
  }

  FeatureObject objectConsent;
};

}  // namespace Nimbra::Proxy

namespace Nimbra::GoogleUmp {
namespace {

const Proxy::ProxyGoogleUmp& TheProxy() { return Proxy::Lazy<Proxy::ProxyGoogleUmp>(); }

// Adapts a callback to a text slot. `loggedAs` is kept as a bare pointer, so it must outlive the
// slot, as a literal does. The JSON is read before the callback is tested, so a bad text throws
// even when the callback is empty.
CallbackSlots::Text Handler(const Callback& callback, const char* loggedAs = nullptr) {
  return [callback, loggedAs](const std::string& json) {
    if (loggedAs) Log::Info("[GoogleUmp] {} : {}", loggedAs, Secrets::MaskJson(json));
    Answer(callback, Jsoner::Read<ConsentResults>(json));
  };
}

// The first of `call` is only for the log, the second names the plug-in's method, and the rest are
// its arguments.
template <class... Args>
void Request(const Callback& callback, const Args&... call) {
  try {
    TheProxy().Call(call...);
  } catch (const std::exception& failure) {
    Log::Exception();
    // The caller hears of this failure before the request returns, not in a later frame. Only the
    // message is set, so `success` stays false and `error_code` stays 0.
    Answer(callback, ConsentResults{.error_message = failure.what()});
  }
}

bool Ask(std::string_view loggedAs, std::string_view method) {
  bool yes = false;
  // `yes` changes only when the call returns, so a call that throws leaves it false.
  Guarded([&] { yes = TheProxy().Call<bool>(loggedAs, method); });
  return yes;
}

}  // namespace

void ConsentResults::Describe(Fields& fields) {
  fields("success", success);
  fields("error_code", error_code);
  fields("error_message", error_message);
}

std::string ConsentResults::ToString() const {
  return Format("success:{0}, error_code:{1}, error_message:{2}", success, error_code, error_message);
}

void RequestConsentInfoUpdate(Callback callback, DebugGeography geography, std::string_view testDeviceHashedId,
                              bool tagForUnderAgeOfConsent) {
  Log::Info(
      Format("[GoogleUmp] RequestConsentInfoUpdate setDebugGeography:{0} setTagForUnderAgeOfConsent:{1}, "
             "testDeviceHashedId:{2}",
             geography, tagForUnderAgeOfConsent, testDeviceHashedId));
  NimbraReceiver::Slots().onRequestConsentInfoUpdateResult = Handler(callback, "onRequestConsentInfoUpdateResult");
  const std::string region = Strings::ToLower(EnumName(geography));
  const std::string line =
      Format("RequestConsentInfoUpdate debugGeography:{0} testDeviceHashedId:{1} tagForUnderAgeOfConsent:{2}", region,
             testDeviceHashedId, tagForUnderAgeOfConsent);
  // `line` is just for the log; the plug-in gets the three values as separate arguments, the
  // geography as a lower-case name and not as its number.
  Request(callback, line, "requestConsentInfoUpdate", region, testDeviceHashedId, tagForUnderAgeOfConsent);
}

void LoadAndShowConsentFormIfRequired(Callback callback) {
  Log::Info("[GoogleUmp] LoadAndShowConsentFormIfRequired");
  NimbraReceiver::Slots().onConsentFormDismissed = Handler(callback, "onConsentFormDismissed");
  Request(callback, "LoadAndShowConsentFormIfRequired", "loadAndShowConsentFormIfRequired");
}

void ShowPrivacyOptionsForm(Callback callback) {
  Log::Info("[GoogleUmp] ShowPrivacyOptionsForm");
  // Without a name the handler logs nothing, and the receiver's own line is the only one for this
  // answer.
  NimbraReceiver::Slots().onConsentFormDismissed = Handler(callback);
  Request(callback, "ShowPrivacyOptionsForm", "showPrivacyOptionsForm");
}

void ResetConsentInformation() {
  Log::Info("[GoogleUmp] ResetConsentInformation");
  Guarded([] { TheProxy().Call("ResetConsentInformation", "resetConsentInformation"); });
}

bool CanRequestAds() {
  const bool allowed = Ask("CanRequestAds", "canRequestAds");
  Log::Info("[GoogleUmp] CanRequestAds: {}", ToText(allowed));
  return allowed;
}

bool IsPrivacyOptionsRequired() {
  Log::Info("[GoogleUmp] IsPrivacyOptionsRequired");
  return Ask("IsPrivacyOptionsRequired", "isPrivacyOptionsRequired");
}

}  // namespace Nimbra::GoogleUmp
