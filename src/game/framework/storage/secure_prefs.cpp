#include "game/framework/storage/secure_prefs.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/platform/encoding.h"
#include "engine/platform/settings.h"
#include "game/framework/storage/core.h"
#include "game/framework/storage/save_trouble.h"

namespace Quorvel::SecurePrefs {
namespace {

std::string FullPath(std::string_view path) { return fmt::format("{}/{}", Files::DataFolder(), path); }

// The full paths of the files that exist but could not be read. What they hold may be the player's only copy.
std::set<std::string>& Unreadable() {
  static std::set<std::string> paths;
  return paths;
}

}  // namespace

std::string EncryptString(std::string_view text) { return Base64::Encode(Core::Encrypt(TextToBytes(text))); }
std::string DecryptString(std::string_view text) { return BytesToText(Core::Decrypt(Base64::Decode(text))); }

std::string EncryptName(std::string_view key) {
  std::string name = EncryptString(key);
  for (const auto& [from, to] : {std::pair('+', 's'), {'/', 'g'}, {'=', 'n'}, {'.', 'x'}}) {
    std::ranges::replace(name, from, to);
  }
  return name;
}

void SetInt(std::string_view key, int value) { Settings::SetInt(EncryptName(key), value); }
int GetInt(std::string_view key, int fallback) { return Settings::GetInt(EncryptName(key), fallback); }
void SetFloat(std::string_view key, float value) { Settings::SetFloat(EncryptName(key), value); }
float GetFloat(std::string_view key, float fallback) { return Settings::GetFloat(EncryptName(key), fallback); }
void SetString(std::string_view key, std::string_view text) {
  Settings::SetString(EncryptName(key), EncryptString(text));
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const std::string stored = Settings::GetString(EncryptName(key), fallback);
  return stored == fallback ? stored : DecryptString(stored);
}

void SaveData(std::string_view path, ByteArray bytes, std::function<void(bool saved)> done) {
  const std::string file = FullPath(path);
  // A file that keeps failing is logged once, and once more when it is saved again.
  const auto report = [name = std::string(path), done = std::move(done)](const Files::Outcome& outcome) {
    const bool wasFailing = SaveTrouble::IsFailing(name);
    if (outcome) {
      SaveTrouble::Saved(name);
      if (wasFailing) Log::Info("Saved the file again: {}", name);
    } else {
      SaveTrouble::Failed(name, outcome.code);
      if (!wasFailing) Log::Error("Can't save the file: {}", outcome.error);
    }
    if (done) done(static_cast<bool>(outcome));
  };
  if (Unreadable().contains(file)) return report({file + ": it could not be read, so it is kept as it is"});

  const Files::Outcome folder = Files::CreateFolder(file.substr(0, file.rfind('/')));
  if (!folder) return report({"Can't create the folder: " + folder.error, folder.code});
  Files::WriteInBackground(file, std::move(bytes), report);
}

Files::Contents LoadData(std::string_view path) {
  const std::string file = FullPath(path);
  Files::Contents contents = Files::Read(file);
  Unreadable().erase(file);
  if (contents.status == Files::ReadStatus::Unreadable) {
    Unreadable().insert(file);
    Log::Error("Can't read file: {}", contents.error);
  }
  return contents;
}

std::optional<std::string> SetAsideDamaged(std::string_view path, std::string_view word) {
  const std::string file = FullPath(path);
  const std::string aside = Files::FreeName(file, word);
  const Files::Outcome moved = Files::Rename(file, aside);
  if (!moved) {
    Log::Error("Can't rename the file: {}", moved.error);
    return std::nullopt;
  }
  Unreadable().erase(file);
  return aside;
}

bool IsUnreadable(std::string_view path) { return Unreadable().contains(FullPath(path)); }

std::string ObjectFile(std::string_view key) { return EncryptName(key) + ".quorvel"; }

void SetJson(std::string_view key, const Json& json) {
  SaveData(ObjectFile(key), Core::Encrypt(TextToBytes(json.Dump())));
}

std::optional<Json> GetJson(std::string_view key) {
  const std::string file = ObjectFile(key);
  const ByteArray bytes = LoadData(file).bytes;
  if (bytes.empty()) return std::nullopt;
  std::optional<Json> json = Json::TryParse(BytesToText(Core::Decrypt(bytes)));
  if (!json) throw JsonError(fmt::format("The stored object \"{}\" is damaged: {}", key, FullPath(file)));
  return json;
}

void Delete(std::string_view key) {
  const std::string file = FullPath(ObjectFile(key));
  if (!Files::Exists(file)) return Settings::Delete(EncryptName(key));
  const Files::Outcome removed = Files::Remove(file);
  if (!removed) return Log::Error("Can't delete the file: {}", removed.error);
  Unreadable().erase(file);
}

void ClearData() {
  Files::ClearFolder(Files::DataFolder());
  Files::ClearFolder(Files::CacheFolder());
  Unreadable().clear();
}

}  // namespace Quorvel::SecurePrefs
