#include "game/screens/boot/app.h"

#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "engine/platform/file_keeping.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "game/data/app_events.h"
#include "game/data/app_ids.h"
#include "game/data/config/config.h"
#include "game/data/helpers/numbers.h"
#include "game/data/info/game_info.h"
#include "game/framework/runtime/console_commands.h"
#include "game/framework/runtime/loader.h"
#include "game/framework/runtime/timer.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/battle_rewards.h"
#include "game/meta/setting_logic.h"
#include "game/profile/profile.h"
#include "game/screens/boot/loading.h"
#include "game/services/logic/analytics.h"
#include "game/ui/counters/resource_counters.h"

namespace Varrow::App {
namespace {

using Quorvel::Timer;

bool quitting = false;

class Root final : public Quorvel::GameManager {
  // A popup that opened behind the cover is on top of the stack, and must not be answered unseen.
  void OnLateUpdate() override {
    if (!Loading::IsOpen()) GameManager::OnLateUpdate();
  }

  // A battle's result is in the profile before its popup closes, so its rewards must get there too.
  void OnApplicationQuit() override {
    quitting = true;
    if (GameInfo::finishState == GameFinishState::None) return;
    BattleRewards::Claim();
    Profile::Battle::Clear();
  }
};

int SecondsLeftToday() { return Timer::GetRemainSeconds(TimerIds::Daily, TimerIds::DailyDuration); }

void StartDayTimer() {
  const int sinceMidnight = static_cast<int>(Calendar::Now().TimeOfDay().TotalSeconds());
  Timer::Set(TimerIds::Daily, static_cast<float>(TimerIds::DailyDuration - sinceMidnight));
}

// The date of the last day counted, as a number such as 20260310. It is kept twice, in the settings and among the
// timers, so that losing either file leaves it known.
constexpr std::string_view kCountedDayKey = "App.CountedDay";

int DayNumber(const DateTime& moment) { return moment.Year() * 10000 + moment.Month() * 100 + moment.Day(); }

// Whether the number names a date, as the settings, being plain text, may hold one that does not.
bool IsDayNumber(int day) { return day > 0 && DateTime::IsValid(day / 10000, day / 100 % 100, day % 100); }

// And a third time, in a file of its own beside the record: the settings and the timers may be lost at one start, and
// then only this knows the day, though the clock may have been set back.
std::string DayFile() { return Files::DataFolder() + "/CountedDay"; }

// 0 for none. The game writes the date's eight digits alone: anything else there, a NUL byte, zeros or a stray byte, is
// damage, kept aside and logged as damage of any file of the home is, before the day is written anew. One that cannot
// be read, or kept aside, is left as it is for the run.
int FiledDay() {
  const std::string path = DayFile();
  const Files::Contents file = FileKeeping::Read(path);
  if (!file) return 0;
  constexpr size_t kDigits = 8;
  int day = 0;
  bool digits = file.bytes.size() == kDigits;
  for (const uint8_t digit : file.bytes) {
    digits = digits && digit >= '0' && digit <= '9';
    if (digits) day = day * 10 + (digit - '0');
  }
  if (digits && IsDayNumber(day)) return day;
  Log::Warning("The counted day in {} is damaged; the settings and the timers still know it", path);
  FileKeeping::KeepAside(path, "damaged", LogKind::Warning);
  return 0;
}

// 0 when none knows it.
int CountedDay() {
  const int noted = Settings::GetInt(kCountedDayKey, 0);
  const std::optional<DateTime> stamped = Timer::StartOf(TimerIds::CountedDay);
  return std::max({IsDayNumber(noted) ? noted : 0, stamped ? DayNumber(*stamped) : 0, FiledDay()});
}

// Also puts it back where it was lost. Not in a run that leaves the saved game alone: the day is counted for a record
// that is never kept, and the saved one must count it once it can be read again.
void RecordCountedDay(int day) {
  if (day == 0 || Profile::LeavesFileAlone()) return;
  if (Settings::GetInt(kCountedDayKey, 0) != day) Settings::SetInt(kCountedDayKey, day);
  // Its write failing costs nothing while the other two hold, so it says nothing.
  if (FiledDay() != day && !FileKeeping::IsLeftAlone(DayFile())) {
    Files::WriteInBackground(DayFile(), TextToBytes(std::to_string(day)));
  }
  const std::optional<DateTime> stamped = Timer::StartOf(TimerIds::CountedDay);
  if (stamped && DayNumber(*stamped) == day) return;
  const DateTime midnight(day / 10000, day / 100 % 100, day % 100);
  Timer::Set(TimerIds::CountedDay, TimerIds::DailyDuration, midnight.Ticks() / TimeSpan::kTicksPerSecond);
}

void CheckNewDay() {
  const int today = DayNumber(Calendar::Now());
  const int counted = CountedDay();
  if (Timer::Exist(TimerIds::Daily) && SecondsLeftToday() > TimerIds::DailyDuration) {
    StartDayTimer();  // the clock went back: today ends at its own midnight, not days from now
    return RecordCountedDay(counted);
  }
  if (Timer::Exist(TimerIds::Daily) && SecondsLeftToday() >= 0) return RecordCountedDay(counted);
  // The day's countdown goes with the timers when their file is lost, but its date stays in the settings: a day is
  // counted once, however often the timers are lost. Without the countdown a date before the one counted last is a
  // clock set back, which waits for its midnight as it would with the countdown; and with the settings lost too, no
  // date is known, so the day is taken as counted. A new record has had no day yet, whatever the date.
  const bool countdownGone = !Timer::Exist(TimerIds::Daily);
  StartDayTimer();
  if (!Profile::IsFirstSession()) {
    if (counted == today || (countdownGone && today < counted)) {
      RecordCountedDay(counted);
      return Log::Info("[App] [Daily] : This day is counted already");
    }
    if (countdownGone && counted == 0 && !Timer::Found()) {
      RecordCountedDay(today);
      return Log::Info("[App] [Daily] : The day's date went with the timers, so this day counts as counted");
    }
  }
  Log::Info("[App] [Daily] : New Day");
  RecordCountedDay(today);
  Profile::SetActiveDayCount(ShortResult::Set(static_cast<int16_t>(Profile::ActiveDayCount().value + 1)));
  Events::OnFirstLoginPerDay.RaiseGuarded();
}

std::string CompactText(float value) { return ExtensionMethods::ToKMB(Math::RoundToInt(value)); }

void SetActiveTestMode(const std::string& word) {
  Config::SetTestMode(Strings::ToLower(word) == "on");
  OnTestModeChanged.RaiseGuarded(Config::TestMode());
}

void ShowTimeScale() { Log::Info("TimeScale: {}", Time::Scale()); }

void SetTimeScale(float value) {
  Time::SetScale(value);
  ShowTimeScale();
}

void LogDateInfo() {
  Log::Info("[App] Profile.FirstSessionDate: {}", Profile::FirstSessionDateTime().ToString());
  Log::Info("[App] Profile.ActiveDayCount: {}", Profile::ActiveDayCount().value);
  Log::Info("[App] Profile.TotalDay: {}", Profile::TotalDay().value);
  Log::Info("[App] Timer.Daily Remain: {}", SecondsLeftToday());
}

}  // namespace

void RuntimeInitialize() {
  Profile::OnFirstSession.Subscribe(OnFirstSession);
  Quorvel::Loader::OnLoadCompleted().Subscribe([] {
    Node::Create("App")->Add<Root>();
    OnLoadCompleted();
  });
}

void AddConsoleCommands() {
  using Quorvel::ConsoleCommands::Add;
  Add({"debug", "test", "on/off"}, &SetActiveTestMode);
  Add({"debug", "timescale", ""}, &ShowTimeScale);
  Add({"debug", "settimescale", ""}, &SetTimeScale, {"value"});
  Add({"debug", "firstdate", ""}, &LogDateInfo);
}

void OnLoadCompleted() {
  Log::Info("[App] OnLoadCompleted");
  Device::Get().KeepScreenAwake(true);
  UiCoinsPresenter::SetConvertFunction(CompactText);
  UiGemsPresenter::SetConvertFunction(CompactText);
  OnTestModeChanged.RaiseGuarded(Config::TestMode());

  CheckNewDay();
  Log::Info("[App] [Daily] : Remain Seconds: {}", SecondsLeftToday());
  Log::Info("[App] [Daily] : Day Count {}", Profile::ActiveDayCount().value);

  SettingLogic::SetActiveMusic(!SettingLogic::IsMusicMute());
  SettingLogic::SetActiveSound(!SettingLogic::IsSoundMute());
  Zyl::Analytics::Design::StartSession(Profile::HeadChapter().value, 0);
  Log::Info("[App] Profile.FirstSessionDateTime {}", Profile::FirstSessionDateTime().ToString());
}

void OnFirstSession() {
  using namespace Profile::Resources;
  constexpr Place kPlace = Place::first_session;
  constexpr std::string_view kItem = "first_sessoin";  // as the analytics know it

  const Model::ProfilePreset& preset = Config::ProfilePreset();
  EarnCoins(preset.coins, kPlace, kItem);
  EarnGems(preset.gems, kPlace, kItem);
  EarnEnergy(preset.energies, kPlace, kItem);
  EarnSilverKey(preset.silverKey, kPlace, kItem);
  EarnGoldKey(preset.goldKey, kPlace, kItem);
  EarnEvolution(preset.evolution, kPlace, kItem);
  InventoryProfileModel& inventory = Profile::Inventory();
  for (const Shared<ItemConfig>& item : preset.items) inventory.EquipItem(inventory.AddItem(item->Id(), kPlace, kItem));
  Profile::FirstSessionDateTime().Set(Calendar::Now());
}

bool IsQuitting() { return quitting; }

}  // namespace Varrow::App
