/*
 * Brings the plug-in's push token and push messages to callbacks, through two slots of
 * NimbraReceiver. Both slots are kept after an answer, so a callback may be called many times,
 * until another replaces it.
 */
#include "game/services/bridge/push_notification.h"

#include "game/services/bridge/jsoner.h"
#include "game/services/bridge/nimbra_receiver.h"
#include "game/services/bridge/proxy.h"
#include "game/services/bridge/secrets.h"

namespace Nimbra::Proxy {

struct ProxyPushNotification final : Proxy {
  ProxyPushNotification() {
    Log::Info("[Nimbra] [PushNotification] getting android object...");
    objectPush = GetAndroidObject("getFirebaseMessaging");
    Log::Info("[Nimbra] [PushNotification] android object is {}", objectPush.ToString());
  }

  void GetFirebaseToken() const {
    Log::Info("[Nimbra] [PushNotification] calling GetFirebaseToken");
    objectPush.Call("getToken");
  }

  FeatureObject objectPush;
};

}  // namespace Nimbra::Proxy

namespace Nimbra::PushNotification {
namespace {

struct Token {
  void Describe(Fields& fields) {
    fields("success", success);
    fields("token", token);
  }

  std::string success;
  std::string token;
};

}  // namespace

void Message::Describe(Fields& fields) {
  fields("title", title);
  fields("body", body);
}

void GetToken(std::function<void(const std::string&)> callback) {
  // Filled before the token is asked for, so that the answer finds the callback.
  NimbraReceiver::Slots().onFcmTokenReceived = [callback](const std::string& json) {
    Log::Info("[PushNotification] FcmNewToken: {}", Secrets::MaskJson(json));
    // Logs a bad text, or a failure inside the callback, which OnUpdate would otherwise drop
    // without a word.
    Guarded([&] { Answer(callback, Jsoner::Read<Token>(json).token); });
  };
  Proxy::Lazy<Proxy::ProxyPushNotification>().GetFirebaseToken();
}

void SetMessageReceivedCallback(std::function<void(const Message&)> callback) {
  Proxy::Lazy<Proxy::ProxyPushNotification>();  // lets the plug-in set its messaging up
  // A message that arrives during the setup above waits in the receiver's queue, so this slot is
  // filled before it is delivered.
  NimbraReceiver::Slots().onFcmMessageReceived = [callback](const std::string& json) {
    Log::Info("[PushNotification] FcmMessageReceived: {}", Secrets::MaskJson(json));
    Guarded([&] { Answer(callback, Jsoner::Read<Message>(json)); });
  };
}

}  // namespace Nimbra::PushNotification
