#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/fields.h"
#include "engine/core/bytes.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"

// What the game keeps on the device: settings under scrambled names, enciphered objects, and raw files.
namespace Quorvel::SecurePrefs {

std::string EncryptString(std::string_view text);
std::string DecryptString(std::string_view text);  // throws for a text that is not Base64
std::string EncryptName(std::string_view key);     // one-way, and safe as a file name

void SetInt(std::string_view key, int value);
int GetInt(std::string_view key, int fallback = 0);
void SetFloat(std::string_view key, float value);
float GetFloat(std::string_view key, float fallback = 0);
void SetString(std::string_view key, std::string_view text);
std::string GetString(std::string_view key, std::string_view fallback = {});

// Raw files. A path is relative to the persistent-data folder.

// Replaces the file, atomically and in the background; a failure leaves the old one. `done` hears which it was on a
// later frame, or before the game pauses or quits. As with every file that FileKeeping writes, one that keeps failing
// is logged as it begins to fail and as it is saved again, and SaveTrouble hears of it; one that LoadData last found
// unreadable, or that could not be kept aside, is never replaced: that save fails at once, which is no trouble to
// report, since the read told it already. One whose folder cannot be made fails at once too.
void SaveData(std::string_view path, ByteArray bytes, std::function<void(bool saved)> done = {});
// For a save that failed before anything was written, such as of bytes that could not be made: it counts as a failed
// write, logged and tried again the same way. `error` is an errno value for SaveTrouble.
void SaveFailed(std::string_view path, std::string reason, int error);
// Whether the file's saves are failing and the next try is due: once a second of real time. Asking makes no
// allocation while no file fails, so it may be asked every frame.
bool RetryDue(std::string_view path);
// Its `status` tells a missing file from an unreadable one, which is also logged.
Files::Contents LoadData(std::string_view path);
// Keeps a damaged file aside (FileKeeping::KeepAside) as the first free name of "<path>.damaged", "<path>.damaged2",
// ... (or another word in the place of "damaged") and answers that name's full path. None, with an error in the log,
// when it stays where it is, which it then does for the rest of the run. Numbered `from` at the least.
std::optional<std::string> SetAsideDamaged(std::string_view path, std::string_view word = "damaged", int from = 1);
// Whether LoadData last found the file there but unreadable, or it could not be kept aside.
bool IsUnreadable(std::string_view path);

// Stored objects: enciphered JSON, one file for each key.

// The file of the key's stored object, relative to the persistent-data folder, as a path for the raw-file operations.
std::string ObjectFile(std::string_view key);

void SetJson(std::string_view key, const Json& json);
// None when the file is missing, empty or unreadable. Throws a JsonError when it is damaged.
std::optional<Json> GetJson(std::string_view key);

// As {"obj": value}, so any type that a field can have will do.
template <class T>
void SetObject(std::string_view key, const T& value) {
  SetJson(key, Json::Object{{"obj", ToJson(value)}});
}
// Throws a JsonError for a damaged file.
template <class T>
T GetObject(std::string_view key, T fallback) {
  const std::optional<Json> wrapper = GetJson(key);
  if (!wrapper) return fallback;
  T value{};
  for (const auto& [name, member] : wrapper->Members()) {
    if (name == "obj") FromJson(member, value);
  }
  return value;
}

// Selects the form that stores a record's own JSON.
struct Unwrapped {};

template <class T>
void SetObject(std::string_view key, Unwrapped, const T& value) {
  SetJson(key, ToJson(value));
}
// A damaged file is logged and gives the fallback.
template <class T>
T GetObject(std::string_view key, Unwrapped, T fallback) {
  try {
    const std::optional<Json> json = GetJson(key);
    if (!json) return fallback;
    T value{};
    FromJson(*json, value);
    return value;
  } catch (...) {
    Log::Exception();
    return fallback;
  }
}

// The key's stored object if there is one, and otherwise its setting.
void Delete(std::string_view key);
// Empties the persistent-data and cache folders as far as it can. The settings stay.
void ClearData();

}  // namespace Quorvel::SecurePrefs
