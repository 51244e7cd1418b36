/*
 * Handles sign-in, player details and cloud saves through the plug-in's Android object. Each
 * request first stores its handler in a receiver slot and then calls the plug-in, whose answer
 * arrives later through that slot. The last sign-in answer is kept in signedIn, which decides
 * whether Load and Save reach the plug-in at all.
 */
#include "game/services/bridge/game_services.h"

#include "engine/core/format.h"
#include "game/services/bridge/jsoner.h"
#include "game/services/bridge/nimbra_receiver.h"
#include "game/services/bridge/proxy.h"
#include "game/services/bridge/secrets.h"

namespace Nimbra::Proxy {

struct ProxyGameServices final : Proxy {
  ProxyGameServices() {
    Log::Info("[Nimbra] [PlayServices] getting android object...");
    objectPlayServices = GetAndroidObject("getPlayServices");
    Log::Info("[Nimbra] [PlayServices] android object is {}", objectPlayServices.ToString());
  }

  // Takes the text for the log apart from the real arguments, so a caller can log a masked or
  // fuller description while the plug-in gets the plain values.
  template <class... Args>
  void Call(std::string_view loggedAs, std::string_view method, const Args&... args) const {
    Log::Info("[Nimbra] [PlayServices] calling {}", loggedAs);
    objectPlayServices.Call(method, args...);
  }

  FeatureObject objectPlayServices;
};

}  // namespace Nimbra::Proxy

namespace Nimbra::GameServices {
namespace {

// False until the first sign-in answer, and overwritten by each later one.
bool signedIn = false;

const Proxy::ProxyGameServices& TheProxy() { return Proxy::Lazy<Proxy::ProxyGameServices>(); }

// Builds the handler for an answer that is read into a record. The request name is kept as a bare
// pointer, so it must be a literal or something else that outlives the handler.
template <class Record>
CallbackSlots::Text RecordHandler(const char* request, std::function<void(const Record&)> callback) {
  return [request, callback](const std::string& json) {
    Log::Info("[Nimbra] [GameServices] {} result: {}", request, Secrets::MaskJson(json));
    try {
      // Reading and answering share the try block, so a callback that throws here is called a
      // second time below, with a default record whose success is false.
      Answer(callback, Jsoner::Read<Record>(json));
    } catch (...) {
      Log::Exception();
      Answer(callback, Record());
    }
  };
}

}  // namespace

void PlayerInfo::Describe(Fields& fields) {
  fields("success", success);
  fields("playerId", playerId);
  fields("displayName", displayName);
}

void ServerSideParams::Describe(Fields& fields) {
  fields("success", success);
  fields("androidAuthCode", androidAuthCode);
  fields("iosPublicKeyUrl", iosPublicKeyUrl);
  fields("iosSignature", iosSignature);
  fields("iosSalt", iosSalt);
  fields("iosTimestamp", iosTimestamp);
}

void Initialize(std::function<void(bool)> onSignIn) {
  Log::Info("[Nimbra] [GameServices] Initialize game services!");
  // signedIn is updated before the callback runs, so a Load started from the callback already sees
  // the new state.
  NimbraReceiver::Slots().onGameServiceSignInResult = [onSignIn](bool success) {
    signedIn = success;
    Answer(onSignIn, success);
  };
  TheProxy().Call("Initialize", "initialize");
}

void SignIn() {
  Log::Info("[Nimbra] [GameServices] Signing in play services!");
  TheProxy().Call("SignIn", "signIn");
}

bool IsSignedIn() { return signedIn; }

void GetPlayerInfo(std::function<void(const PlayerInfo&)> callback) {
  Log::Info("[Nimbra] [GameServices] GetPlayerInfo {}", ToText(signedIn));
  // The slot holds one handler, so a second request made before the answer replaces the first
  // one's callback.
  NimbraReceiver::Slots().onGameServicePlayerInfoResult = RecordHandler("GetPlayerInfo", std::move(callback));
  TheProxy().Call("GetPlayerInfo", "getPlayerInfo");
}

void GetServerSideParams(std::function<void(const ServerSideParams&)> callback) {
  Log::Info("[Nimbra] [GameServices] GetServerSideParams {}", ToText(signedIn));
  NimbraReceiver::Slots().onGameServiceServerSideResult = RecordHandler("GetServerSideParams", std::move(callback));
  TheProxy().Call("GetServerSideParams", "getServerSideParams");
}

void Load(std::string_view fileName, std::function<void(const std::string&)> onComplete) {
  Log::Info("[Nimbra] [GameServices] Loading from play services...");
  NimbraReceiver::Slots().onGameServiceLoadData = [onComplete](const std::string& data) {
    Log::Info("[Nimbra] [GameServices] Data loaded from play services. json: {}", Secrets::MaskJson(data));
    try {
      Answer(onComplete, data);
    } catch (...) {
      Log::Exception();
      Answer(onComplete, std::string());
    }
  };
  // Signed out, the plug-in is not called, so the caller must be answered here.
  if (!signedIn) return Answer(onComplete, std::string());
  TheProxy().Call(Format("Load filename:{0}", fileName), "load", fileName);
}

void Save(std::string_view fileName, std::string_view data, std::string_view description,
          std::function<void(bool)> callback) {
  Log::Info("[Nimbra] [GameServices] Save data to play services. signedIn = {}", ToText(signedIn));
  NimbraReceiver::Slots().onGameServiceSaveResult = [callback](bool saved) {
    Log::Info("[Nimbra] [GameServices] Save data to play services result = {}", ToText(saved));
    Answer(callback, saved);
  };
  // As in Load, false is given at once; it means that nothing was sent to be saved.
  if (!signedIn) return Answer(callback, false);
  // The caller's description is for the log only.
  TheProxy().Call(Format("Save filename:{0} data:{1} description:{2}", fileName, Secrets::MaskJson(data), description),
                  "save", fileName, data, "Automated saved data");
}

}  // namespace Nimbra::GameServices
