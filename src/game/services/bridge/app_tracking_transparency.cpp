/*
 * Answers tracking permission requests without asking the plug-in. A request stores its handler in
 * a NimbraReceiver slot, then the proxy queues a main-thread job that hands that slot a JSON
 * answer, just as a plug-in would. The handler reads the status text and turns it into the enum;
 * the direct query takes the same conversion but skips the JSON.
 */
#include "game/services/bridge/app_tracking_transparency.h"

#include "engine/core/enum_names.h"
#include "engine/core/strings.h"
#include "game/services/bridge/jsoner.h"
#include "game/services/bridge/nimbra_receiver.h"
#include "game/services/bridge/proxy.h"

namespace Nimbra::Proxy {

// The plug-in has no object for this, so the proxy answers in its place.
struct ProxyAppTrackingTransparency final : Proxy {
  static constexpr std::string_view kAuthorizationStatus = "Authorized";

  static void RequestTrackingAuthorization() {
    Log::Info("[Nimbra] [AppTrackingTransparency] calling RequestTrackingAuthorization");
    NimbraReceiver::CallInMainThread([] {
      // Doubled braces are literal ones to fmt, so the text becomes {"status": "Authorized"}.
      const std::string json = fmt::format(R"({{"status": "{}"}})", kAuthorizationStatus);
      Log::Info("[Nimbra] [AppTrackingTransparency] OnATTAuthorizationResult : {}", json);
      // The slot is read when the job runs, not when it is queued, so the handler stored last gets
      // the answer.
      const CallbackSlots::Text handler = NimbraReceiver::Slots().onATTAuthorizationResult;  // it may assign its slot
      Answer(handler, json);
    });
  }

  static std::string_view GetTrackingAuthorizationStatus() {
    Log::Info("[Nimbra] [AppTrackingTransparency] calling GetTrackingAuthorizationStatus");
    return kAuthorizationStatus;
  }
};

}  // namespace Nimbra::Proxy

namespace Nimbra::AppTrackingTransparency {
namespace {

using Proxy::ProxyAppTrackingTransparency;

struct ATTAuthorizationResult {
  void Describe(Fields& fields) { fields("status", status); }

  std::string status;
};

// Matches the enum's own names regardless of case: "authorized" gives Authorized, while empty or
// unfamiliar text falls through to Unknown.
AuthorizationStatus ToStatus(std::string_view text) {
  for (const AuthorizationStatus status : EnumValues<AuthorizationStatus>()) {
    if (Strings::EqualsIgnoringCase(EnumName(status), text)) return status;
  }
  return AuthorizationStatus::Unknown;
}

}  // namespace

void RequestTrackingAuthorization(std::function<void(AuthorizationStatus)> callback) {
  Log::Info("[AppTrackingTransparency] RequestTrackingAuthorization");
  Guarded([&] {
    // The callback is captured by copy because the handler outlives this call. It is stored before
    // the request goes out, so that the answer finds it in place.
    NimbraReceiver::Slots().onATTAuthorizationResult = [callback](const std::string& json) {
      Answer(callback, ToStatus(Jsoner::Read<ATTAuthorizationResult>(json).status));
    };
    ProxyAppTrackingTransparency::RequestTrackingAuthorization();
  });
}

AuthorizationStatus GetTrackingAuthorizationStatus() {
  Log::Info("[AppTrackingTransparency] GetTrackingAuthorizationStatus");
  AuthorizationStatus status = AuthorizationStatus::Unknown;  // what a failed call answers
  Guarded([&] { status = ToStatus(ProxyAppTrackingTransparency::GetTrackingAuthorizationStatus()); });
  return status;
}

}  // namespace Nimbra::AppTrackingTransparency
