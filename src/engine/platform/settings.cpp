/*
 * Keeps settings in one map in memory and writes the whole of it to a JSON file when a flag says
 * it changed. Open fills the map from the file; the setters touch only the map and the flag, and
 * SaveChanges turns both into a write. The flag is also raised when the file held something
 * unusable or a failed write has to be repeated, so all writes of the settings file take the same
 * path. Nothing here takes a lock.
 */
#include "engine/platform/settings.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>
#include <variant>

#include "engine/assets/json.h"
#include "engine/core/log.h"
#include "engine/platform/file_keeping.h"

namespace Settings {
namespace {

using Value = std::variant<int, float, std::string>;

constexpr double kBeyondFloats = 3.4028236e38;  // the largest float is written as a slightly larger decimal

struct Store {
  // The transparent comparison lets a string_view be looked up without making a string of it.
  std::map<std::string, Value, std::less<>> values;
  std::string path;  // empty while there is nowhere to save
  bool changed = false;
};

Store& TheStore() {
  static Store& store = *new Store;
  return store;
}

// A missing key and a value of another type both leave the pointer null, so either gives the
// fallback; nothing is converted.
template <class T>
T Get(std::string_view key, T fallback) {
  const auto found = TheStore().values.find(key);
  const T* value = found == TheStore().values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

// Setting an equal value does not raise the flag, so doing it in every frame causes no write.
// Values of different types are never equal: an int 1 over a float 1 counts as a change.
void Set(std::string_view key, Value value) {
  const auto [entry, added] = TheStore().values.try_emplace(std::string(key), value);
  if (!added && entry->second == value) return;
  entry->second = std::move(value);
  TheStore().changed = true;
}

std::optional<Value> ValueOf(const Json& json) {
  if (json.IsText()) return json.AsText();
  if (json.IsInteger()) {
    // An integer too large for int, such as 3000000000, is not tried as a float but ends at
    // nullopt.
    if (std::in_range<int>(json.AsInteger())) return static_cast<int>(json.AsInteger());
  } else if (json.IsNumber() && std::abs(json.AsNumber()) < kBeyondFloats) {
    // FLT_MAX written as 3.4028235e38 reads back as a double just above it, and the clamp returns
    // it to FLT_MAX; 3.5e38 fails the test above and is dropped.
    return static_cast<float>(std::clamp<double>(json.AsNumber(), -FLT_MAX, FLT_MAX));
  }
  return std::nullopt;
}

// For a file that holds values the store cannot: the next save would lose them, so they are kept beside it first.
bool KeepCopy(const std::string& path, const ByteArray& bytes) {
  const std::string copy = Files::FreeName(path, "damaged");
  const Files::Outcome written = Files::Write(copy, bytes);
  if (!written) {
    Log::Error(
        "The settings in {} hold values that can't be kept, nor can the file, so changes to them will not be "
        "kept: {}",
        path, written.error);
    return false;
  }
  Log::Warning("The settings in {} hold values that can't be kept; keeping the file as {}", path, copy);
  TheStore().changed = true;  // written without them at once, so that the next start makes no second copy
  return true;
}

// Whether it may be written over.
bool Adopt(const std::string& path, const ByteArray& bytes) {
  const std::optional<Json> json = Json::TryParse(BytesToText(bytes));
  if (!json || !json->IsObject()) {
    Log::Error("The settings in {} are damaged; using the defaults", path);
    TheStore().changed = true;  // replaces the file, so that the next run starts clean
    return FileKeeping::KeepAside(path).has_value();
  }
  bool dropped = false;
  for (const auto& [key, member] : json->Members()) {
    if (std::optional<Value> value = ValueOf(member)) {
      TheStore().values[key] = std::move(*value);
    } else {
      Log::Warning("The setting \"{}\" in {} is no integer, float or text; using its default", key, path);
      dropped = true;
    }
  }
  // The values taken in stay in use even when the copy fails; false only makes Open leave the file
  // alone.
  return !dropped || KeepCopy(path, bytes);
}

}  // namespace

void Open(std::string path) {
  // Has to come before Adopt, which may raise the flag that this resets.
  TheStore() = {.path = path};
  const Files::Contents file = FileKeeping::Read(path);
  if (file.status == Files::ReadStatus::Unreadable) {
    return Log::Error("Can't read the settings, so changes to them will not be kept: {}", file.error);
  }
  if (file && !Adopt(path, file.bytes)) FileKeeping::LeaveAlone(path);
}

int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) { return Get(key, std::string(fallback)); }

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void SetFloat(std::string_view key, float value) {
  // JSON has no number for infinity or NaN.
  if (!std::isfinite(value)) return Log::Error("The setting \"{}\" can't hold {}", key, value);
  Set(key, value);
}

bool Has(std::string_view key) { return TheStore().values.contains(key); }

void Delete(std::string_view key) {
  if (TheStore().values.erase(std::string(key)) > 0) TheStore().changed = true;
}

void DeleteAll() {
  TheStore().values.clear();
  TheStore().changed = true;
}

void Save() {
  // Without the flag, SaveChanges would leave a failed write until its retry falls due.
  if (SaveError() != 0) TheStore().changed = true;
  SaveChanges();
}

void SaveChanges() {
  Store& store = TheStore();
  if (FileKeeping::RetryDue(store.path)) store.changed = true;
  // The flag is lowered before the write; after a failure, RetryDue raises it again. Without a
  // path it is lowered too, and the values stay in memory.
  if (!std::exchange(store.changed, false) || store.path.empty()) return;
  Json::Object members;
  for (const auto& [key, value] : store.values) {
    members.emplace_back(key, std::visit([](const auto& held) { return Json(held); }, value));
  }
  static const FileKeeping::Lines kLines{"Can't save the settings", "The settings are saved again"};
  FileKeeping::Write(store.path, TextToBytes(Json(std::move(members)).Dump(2) + "\n"), kLines);
}

int SaveError() { return FileKeeping::Failure(TheStore().path); }

}  // namespace Settings
