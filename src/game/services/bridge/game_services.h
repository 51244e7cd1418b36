#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class Fields;

// Sign-in and cloud saves. What a call to the plug-in throws reaches the caller; without a plug-in no answer comes.
namespace Nimbra::GameServices {

struct PlayerInfo {
  void Describe(Fields& fields);

  bool success = false;
  std::string playerId;
  std::string displayName;
};

// What a server needs to verify the player.
struct ServerSideParams {
  void Describe(Fields& fields);

  bool success = false;
  std::string androidAuthCode;
  std::string iosPublicKeyUrl;
  std::string iosSignature;
  std::string iosSalt;
  int64_t iosTimestamp = 0;
};

// The callback hears every sign-in answer from now on, those to SignIn too.
void Initialize(std::function<void(bool)> onSignIn);
void SignIn();
bool IsSignedIn();

// When the answer is unreadable, or the callback throws, it is called with an empty record or text.
void GetPlayerInfo(std::function<void(const PlayerInfo&)> callback);
void GetServerSideParams(std::function<void(const ServerSideParams&)> callback);
// Signed out, these two answer at once: an empty text, and false.
void Load(std::string_view fileName, std::function<void(const std::string&)> onComplete);
void Save(std::string_view fileName, std::string_view data, std::string_view description,
          std::function<void(bool)> callback);

}  // namespace Nimbra::GameServices
