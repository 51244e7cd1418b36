/*
 * Turns keys into scrambled names and passes the work on: small values to Settings, files to
 * FileKeeping under full paths in the data folder. Stored objects are JSON text, enciphered with
 * Core's key and saved through the same raw-file calls. The first call that needs that key loads
 * Core's asset, and throws if it is missing.
 */
#include "game/framework/storage/secure_prefs.h"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/encoding.h"
#include "engine/platform/file_keeping.h"
#include "engine/platform/settings.h"
#include "game/framework/storage/core.h"

namespace Quorvel::SecurePrefs {
namespace {

std::string FullPath(std::string_view path) { return fmt::format("{}/{}", Files::DataFolder(), path); }

FileKeeping::Lines LinesOf(std::string_view path) {
  return {"Can't save the file", fmt::format("Saved the file again: {}", path)};
}

}  // namespace

std::string EncryptString(std::string_view text) { return Base64::Encode(Core::Encrypt(TextToBytes(text))); }
std::string DecryptString(std::string_view text) { return BytesToText(Core::Decrypt(Base64::Decode(text))); }

// Base64 can yield "/", which would split a path. The replacements are letters that Base64 uses
// too, so the name cannot be turned back. A change to this table would leave the settings and
// files stored so far under names that are no longer asked for.
std::string EncryptName(std::string_view key) {
  std::string name = EncryptString(key);
  for (const auto& [from, to] : {std::pair('+', 's'), {'/', 'g'}, {'=', 'n'}, {'.', 'x'}}) {
    std::ranges::replace(name, from, to);
  }
  return name;
}

// For numbers the name alone is scrambled; SetString enciphers its text as well.
void SetInt(std::string_view key, int value) { Settings::SetInt(EncryptName(key), value); }
int GetInt(std::string_view key, int fallback) { return Settings::GetInt(EncryptName(key), fallback); }
void SetFloat(std::string_view key, float value) { Settings::SetFloat(EncryptName(key), value); }
float GetFloat(std::string_view key, float fallback) { return Settings::GetFloat(EncryptName(key), fallback); }
void SetString(std::string_view key, std::string_view text) {
  Settings::SetString(EncryptName(key), EncryptString(text));
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const std::string stored = Settings::GetString(EncryptName(key), fallback);
  // A missing setting gives back the fallback, which is plain text and must not go through
  // DecryptString.
  return stored == fallback ? stored : DecryptString(stored);
}

void SaveData(std::string_view path, ByteArray bytes, std::function<void(bool saved)> done) {
  FileKeeping::Write(FullPath(path), std::move(bytes), LinesOf(path),
                     [done = std::move(done)](const Files::Outcome& outcome) {
                       // An empty std::function throws when called, and `done` is empty by
                       // default.
                       if (done) done(static_cast<bool>(outcome));
                     });
}

void SaveFailed(std::string_view path, std::string reason, int error) {
  FileKeeping::Failed(FullPath(path), LinesOf(path), {std::move(reason), error});
}

// Asked every frame by each owner of a file: the full path is made only while some file fails.
bool RetryDue(std::string_view path) { return FileKeeping::AnyFailing() && FileKeeping::RetryDue(FullPath(path)); }

Files::Contents LoadData(std::string_view path) {
  Files::Contents contents = FileKeeping::Read(FullPath(path));
  // A missing file is an ordinary case, such as on a first run, and is not logged.
  if (contents.status == Files::ReadStatus::Unreadable) Log::Error("Can't read file: {}", contents.error);
  return contents;
}

std::optional<std::string> SetAsideDamaged(std::string_view path, std::string_view word, int from) {
  return FileKeeping::KeepAside(FullPath(path), word, LogKind::Error, from);
}

bool IsUnreadable(std::string_view path) { return FileKeeping::IsLeftAlone(FullPath(path)); }

std::string ObjectFile(std::string_view key) { return EncryptName(key) + ".quorvel"; }

void SetJson(std::string_view key, const Json& json) {
  SaveData(ObjectFile(key), Core::Encrypt(TextToBytes(json.Dump())));
}

std::optional<Json> GetJson(std::string_view key) {
  const std::string file = ObjectFile(key);
  const ByteArray bytes = LoadData(file).bytes;
  // LoadData has already logged an unreadable file, so here it counts the same as a missing or
  // empty one.
  if (bytes.empty()) return std::nullopt;
  // Bytes that were damaged, or enciphered with another key, are noticed when the deciphered text
  // does not parse as JSON.
  std::optional<Json> json = Json::TryParse(BytesToText(Core::Decrypt(bytes)));
  if (!json) throw JsonError(fmt::format("The stored object \"{}\" is damaged: {}", key, FullPath(file)));
  return json;
}

void Delete(std::string_view key) {
  const std::string file = FullPath(ObjectFile(key));
  // With a stored object present, a setting under the same key stays; a second call would then
  // delete it.
  if (!Files::Exists(file)) return Settings::Delete(EncryptName(key));
  const Files::Outcome removed = Files::Remove(file);
  // Returns before Forget, so FileKeeping keeps what it knows of a file that is still there.
  if (!removed) return Log::Error("Can't delete the file: {}", removed.error);
  FileKeeping::Forget(file);
}

void ClearData() {
  Files::ClearFolder(Files::DataFolder());
  Files::ClearFolder(Files::CacheFolder());
  FileKeeping::ForgetAllIn(Files::DataFolder());
  FileKeeping::ForgetAllIn(Files::CacheFolder());
}

}  // namespace Quorvel::SecurePrefs
