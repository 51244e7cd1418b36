/*
 * Loads the settings asset on the first call of Instance and derives from it the device id, the
 * hashed salt and the cipher key, which the static accessors then read. Encrypt and Decrypt fetch
 * the key through Instance, so either may be the call that loads the asset. The game's name is
 * kept apart from the asset, and reading or setting it loads nothing.
 */
#include "game/framework/storage/core.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "engine/platform/device.h"
#include "game/framework/ext/common_ex_texts.h"
#include "game/framework/runtime/loader.h"
#include "game/framework/storage/byte_cipher.h"

namespace Quorvel {
namespace {

constexpr std::string_view kPath = "Configs/Core";

std::string& StoredGameName() {
  static std::string name;
  return name;
}

bool IsAscii(std::string_view text) {
  return std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
}

void Wipe(std::string& secret) {
  std::ranges::fill(secret, '\0');
  secret.clear();
}

}  // namespace

void Core::SecurityOptions::Describe(Fields& fields) {
  fields("cryptokey", cryptokey);
  fields("salt", salt);
}

void Core::Describe(Fields& fields) { fields("securityOptions", securityOptions); }

void Core::Check(Problems& problems) const {
  problems.At("securityOptions")
      .Require(IsAscii(securityOptions.cryptokey) && IsAscii(securityOptions.salt),
               "the key text and the salt must be ASCII: any other character counts as \"?\"");
}

const Core& Core::Instance() {
  // The holder is allocated and not deleted, so no destructor takes the asset away while the
  // program ends. After a failed load it is still empty, and the next call tries again.
  static Shared<Core>& instance = *new Shared<Core>;
  if (!instance) {
    instance = Assets::Load<Core>(kPath);
    if (!instance) throw std::runtime_error(fmt::format("The asset {} is missing", kPath));
    instance->OnInitialize();
  }
  return *instance;
}

void Core::OnInitialize() {
  baseDeviceId = Device::Get().UniqueId();
  // The order matters from here on: the key needs `hashsalt`, and the texts can be wiped once all
  // three values are made.
  deviceId = ComputeMD5(baseDeviceId, securityOptions.salt);
  hashsalt = ComputeMD5(securityOptions.salt, securityOptions.salt);
  // Goes by characters, not bytes, so one character of several UTF-8 bytes adds a single "?" to
  // the key.
  for (const char32_t c : Utf8::Decode(securityOptions.cryptokey + hashsalt)) cryptoKey.push_back(c < 0x80 ? c : '?');
  Wipe(securityOptions.cryptokey);
  Wipe(securityOptions.salt);
  SetGameName(GetGameName(AppInfo::Get().identifier, AppInfo::Get().productName));
}

std::string Core::Version() { return std::string(kFrameworkVersion); }
const std::string& Core::GameName() { return StoredGameName(); }
void Core::SetGameName(std::string name) { StoredGameName() = std::move(name); }

std::string Core::ComputeMD5(std::string_view text, std::string_view salt) { return CommonEx::ComputeMD5(text, salt); }

// "com.example.game" gives "game". An identifier without any piece falls back on the product name,
// where "My Game" gives "mygame".
std::string Core::GetGameName(std::string_view identifier, std::string_view productName) {
  const std::vector<std::string> pieces = Strings::Split(identifier, '.', Strings::EmptyPieces::Drop);
  return pieces.empty() ? Strings::ToLower(Strings::Replace(productName, " ", "")) : pieces.back();
}

ByteArray Core::Encrypt(ByteSpan bytes) { return ByteCipher::Encrypt(bytes, CryptoKey()); }
ByteArray Core::Decrypt(ByteSpan bytes) { return ByteCipher::Decrypt(bytes, CryptoKey()); }

}  // namespace Quorvel
