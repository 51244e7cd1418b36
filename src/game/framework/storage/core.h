#pragma once

#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/core/bytes.h"

namespace Quorvel {

// The framework's own settings, "Configs/Core", and what is derived from them once per run.
class Core final : public Asset {
 public:
  // Changing either text makes every stored object, the timers included, unreadable.
  struct SecurityOptions {
    void Describe(Fields& fields);

    std::string cryptokey = "swap in cipher pass now";
    std::string salt = "insert grain";
  };

  // Loads the asset on first use. Throws when it is missing.
  static const Core& Instance();

  static std::string Version();
  static const std::string& DeviceId() { return Instance().deviceId; }
  static const std::string& BaseDeviceId() { return Instance().baseDeviceId; }
  static const std::string& Salt() { return Instance().hashsalt; }
  static const ByteArray& CryptoKey() { return Instance().cryptoKey; }
  static const std::string& GameName();  // empty until the asset is loaded
  static void SetGameName(std::string name);

  static std::string ComputeMD5(std::string_view text, std::string_view salt);
  static std::string GetGameName(std::string_view identifier, std::string_view productName);
  static ByteArray Encrypt(ByteSpan bytes);
  static ByteArray Decrypt(ByteSpan bytes);

  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  SecurityOptions securityOptions;  // both texts are wiped once the key is derived

 private:
  void OnInitialize();

  std::string baseDeviceId;
  std::string deviceId;
  std::string hashsalt;
  ByteArray cryptoKey;
};

}  // namespace Quorvel
