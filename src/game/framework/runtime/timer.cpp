#include "game/framework/runtime/timer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/scene/scene.h"
#include "game/framework/storage/secure_prefs.h"

namespace Quorvel {
namespace {

constexpr std::string_view kStorageKey = "Quorvel.Timer";
constexpr int64_t kEarliestServerTime = 1646141462;  // 1 March 2022; anything older is a server that has no time
constexpr float kSuspectOffsetDays = 1800;

struct TimeData {
  void Describe(Fields& fields) {
    fields("id", id);
    fields("startTime", startTime);
    fields("duration", duration);
  }

  int id = 0;
  int64_t startTime = 0;  // as Timer::CurrentSeconds counts
  float duration = 0;     // seconds
};

struct State {
  std::vector<TimeData> data;
  TimeSpan deltaTime;
  Ref<Timer> instance;
  std::string file;  // of the stored list, once the instance is made
  bool saving = true;
  bool lost = false;
  bool untold = false;    // lost, and the player has not read of it yet
  bool readBack = false;  // whether the last Load found a stored list
};

State& TheState() {
  static State& state = *new State;
  return state;
}

TimeData* FindTimer(int id) {
  const auto found = std::ranges::find(TheState().data, id, &TimeData::id);
  return found == TheState().data.end() ? nullptr : &*found;
}

}  // namespace

void Timer::InitializeTimer() {
  if (!TheState().instance) Node::Create("Timer")->Add<Timer>();
}

DateTime Timer::CurrentTime() { return Calendar::Now() + TheState().deltaTime; }
int64_t Timer::CurrentSeconds() { return CurrentTime().Ticks() / TimeSpan::kTicksPerSecond; }

void Timer::Set(int id, float duration, int64_t startTime) {
  TimeData* timer = FindTimer(id);
  if (!timer) timer = &TheState().data.emplace_back();
  *timer = {id, startTime == 0 ? CurrentSeconds() : startTime, duration};
  Save();
}

int Timer::GetRemainSeconds(int id, float duration) {
  if (!Exist(id)) Set(id, duration);
  const TimeData& timer = *FindTimer(id);
  // Subtracted as doubles, which hold every real start exactly, because a stored one could overflow an integer.
  const auto untilStart =
      static_cast<float>(static_cast<double>(timer.startTime) - static_cast<double>(CurrentSeconds()));
  return Math::FloorToInt(timer.duration + untilStart);
}

bool Timer::Exist(int id) { return FindTimer(id) != nullptr; }

std::optional<DateTime> Timer::StartOf(int id) {
  const TimeData* timer = FindTimer(id);
  if (!timer || timer->startTime < 0 ||
      timer->startTime > std::numeric_limits<int64_t>::max() / TimeSpan::kTicksPerSecond)
    return std::nullopt;
  try {
    return DateTime(timer->startTime * TimeSpan::kTicksPerSecond);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

void Timer::Remove(int id) {
  std::erase_if(TheState().data, [id](const TimeData& timer) { return timer.id == id; });
}

void Timer::RemoveAll() { TheState().data.clear(); }

std::string Timer::StoredFile() {
  return fmt::format("{}/{}", Files::DataFolder(), SecurePrefs::ObjectFile(kStorageKey));
}

void Timer::Load() {
  const std::optional<Json> wrapper = SecurePrefs::GetJson(kStorageKey);
  TheState().readBack = wrapper.has_value();
  if (!wrapper) return;  // nothing stored: the current list stays
  std::vector<TimeData> data;
  for (const auto& [name, member] : wrapper->Members()) {
    if (name == "obj") FromJson(member, data);
  }
  TheState().data = std::move(data);
}

void Timer::Save() {
  if (TheState().saving && !TheState().untold) SecurePrefs::SetObject(kStorageKey, TheState().data);
}

void Timer::StopSaving() { TheState().saving = false; }

void Timer::SyncTimer(int64_t unixTime) {
  if (unixTime < kEarliestServerTime) return;
  const DateTime serverTime = UnixTimeToLocalTime(unixTime);
  const TimeSpan offset = serverTime - Calendar::Now();
  TheState().deltaTime = offset;
  if (std::abs(static_cast<float>(offset.TotalDays())) > kSuspectOffsetDays) Log::Info(offset.ToString());
}

DateTime Timer::UnixTimeToLocalTime(int64_t unixTime) {
  try {
    return Calendar::ToLocal(DateTime::UnixEpoch().AddSeconds(static_cast<double>(unixTime)));
  } catch (const std::out_of_range&) {
    return Calendar::Now();
  }
}

bool Timer::Lost() { return TheState().lost; }
bool Timer::Found() { return TheState().readBack && !TheState().lost; }

void Timer::ReadAgain() {
  Load();
  TheState().lost = TheState().untold = false;
}

void Timer::LossTold() {
  if (!std::exchange(TheState().untold, false)) return;
  Save();
}

void Timer::OnCreate() {
  TheState().instance = this;
  TheState().file = SecurePrefs::ObjectFile(kStorageKey);
  const std::string& file = TheState().file;
  const std::string path = fmt::format("{}/{}", Files::DataFolder(), file);
  try {
    Load();
  } catch (const std::exception& error) {
    Log::Error("[Timer] The stored timers are damaged: {}", error.what());
    TheState().lost = TheState().untold = true;
    // Kept for whoever can mend it; and if it cannot be moved, it is not written over either.
    SecurePrefs::SetAsideDamaged(file);
    return;
  }
  // The game never writes an empty file, but a crash may leave one in its place: its countdowns are lost as well. A
  // copy kept aside with no file in its place is one whose start ended before the player read of it, and a folder that
  // cannot be walked may hide such a copy: the loss is told rather than missed.
  const bool there = Files::Exists(path);
  const bool emptied = !TheState().readBack && there;
  const std::optional<std::vector<std::string>> copies = there ? std::nullopt : Files::KeptAside(path, "damaged");
  const bool untold = !there && (!copies || !copies->empty());
  if (emptied || untold || SecurePrefs::IsUnreadable(file)) TheState().lost = TheState().untold = true;
  if (untold) Log::Info("[Timer] The player has not been told yet of the damaged timers kept aside");
}

void Timer::OnUpdate() {
  if (SecurePrefs::RetryDue(TheState().file)) Save();
}

void Timer::OnApplicationPause(bool /*paused*/) { Save(); }
void Timer::OnApplicationQuit() { Save(); }

}  // namespace Quorvel
