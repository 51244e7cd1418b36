#include "game/screens/boot/app.h"

#include "engine/core/date_time.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "game/data/app_events.h"
#include "game/data/app_ids.h"
#include "game/data/balance/reward_lookups.h"
#include "game/data/balance/shop_lookups.h"
#include "game/data/config/config.h"
#include "game/framework/runtime/console_commands.h"
#include "game/framework/runtime/timer.h"
#include "game/framework/storage/secure_prefs.h"
#include "game/meta/billing_restore_handler.h"
#include "game/meta/energy_manager.h"
#include "game/profile/profile.h"
#include "support/fake_phone.h"
#include "support/game_test.h"

namespace {

using namespace Varrow;
using Quorvel::Timer;

class AppTest : public GameTest {};

TEST_F(AppTest, ANewPlayerWearsEveryPresetItemAndHasItBeforeTheFirstDayBegins) {
  Model::ProfilePreset& preset = Config::Instance().profilePreset;
  preset.items.push_back(Assets::Load<ItemConfig>("Items/field_vest_Common"));
  int coinsAtFirstLogin = 0;
  App::Events::OnFirstLoginPerDay.Subscribe([&] { coinsAtFirstLogin = Profile::Coins().value; });
  Boot();

  EXPECT_EQ(coinsAtFirstLogin, preset.coins);
  EXPECT_EQ(Profile::Energy().value, preset.energies);
  EXPECT_EQ(Profile::Inventory().GetEquippedItems().size(), 2u);
  EXPECT_EQ(Profile::FirstSessionDateTime().DateTime(), Calendar::Today());
  EXPECT_TRUE(Phone().screenAwake);
}

TEST_F(AppTest, ADayLastsThroughItsLocalMidnight) {
  int logins = 0;
  App::Events::OnFirstLoginPerDay.Subscribe([&] { ++logins; });
  Boot();
  const auto startAt = [&](DateTime moment) {
    Calendar::Simulate(moment);
    App::OnLoadCompleted();
    return logins;
  };
  const int firstDay = Profile::ActiveDayCount().value;

  EXPECT_EQ(startAt({2026, 3, 10, 23, 59, 59}), 1);
  EXPECT_EQ(startAt({2026, 3, 11, 0, 0, 0}), 1);
  EXPECT_EQ(startAt({2026, 3, 13, 23, 59, 30}), 2);
  EXPECT_EQ(Timer::GetRemainSeconds(App::TimerIds::Daily, 0), 30);
  EXPECT_EQ(startAt({2026, 3, 14, 0, 0, 1}), 3);
  EXPECT_EQ(Profile::ActiveDayCount().value, firstDay + 2);
}

// The timers' file may be lost at any start; the day it counted must not come again.
TEST_F(AppTest, LosingTheTimersNeverCountsASecondDayOnOneDate) {
  int logins = 0;
  App::Events::OnFirstLoginPerDay.Subscribe([&] { ++logins; });
  Calendar::Simulate({2026, 3, 10, 9, 0, 0});
  Boot();
  ASSERT_EQ(logins, 1);
  const int firstDay = Profile::ActiveDayCount().value;
  Profile::SetSessions(2);
  const auto startWithoutTimersAt = [&](DateTime moment) {
    Calendar::Simulate(moment);
    Timer::RemoveAll();
    App::OnLoadCompleted();
    return logins;
  };

  EXPECT_EQ(startWithoutTimersAt({2026, 3, 10, 9, 0, 1}), 1);
  EXPECT_EQ(startWithoutTimersAt({2026, 3, 10, 23, 59, 59}), 1);
  EXPECT_EQ(Timer::GetRemainSeconds(App::TimerIds::Daily, 0), 1) << "today still ends at its midnight";
  EXPECT_EQ(startWithoutTimersAt({2026, 3, 11, 0, 0, 5}), 2);
  EXPECT_EQ(startWithoutTimersAt({2026, 3, 11, 8, 0, 0}), 2);
  // The clock set back a day as the timers go: that date was counted, and the next one is a new day again.
  EXPECT_EQ(startWithoutTimersAt({2026, 3, 10, 12, 0, 0}), 2);
  EXPECT_EQ(startWithoutTimersAt({2026, 3, 11, 12, 0, 0}), 2);
  EXPECT_EQ(startWithoutTimersAt({2026, 3, 12, 0, 0, 1}), 3);
  EXPECT_EQ(Profile::ActiveDayCount().value, firstDay + 2);
}

// The date of the day counted lives in the timers and in the settings: losing either file, at any start, or both at
// one, never counts a day again, whether the file is damaged or just gone, and whatever the clock did before.
TEST_F(AppTest, LosingTheSettingsOrBothFilesNeverCountsASecondDayOnOneDate) {
  int logins = 0;
  App::Events::OnFirstLoginPerDay.Subscribe([&] { ++logins; });
  Calendar::Simulate({2026, 3, 10, 9, 0, 0});
  Boot();
  ASSERT_EQ(logins, 1);
  Profile::SetSessions(2);
  const std::string timers = Files::DataFolder() + "/" + Quorvel::SecurePrefs::ObjectFile("Quorvel.Timer");
  ASSERT_TRUE(Files::Exists(timers));
  enum Lose { kNothing, kSettings, kTimerFile, kBoth };
  const auto startAt = [&](DateTime moment, Lose lose) {
    Calendar::Simulate(moment);
    if (lose == kSettings || lose == kBoth) Settings::DeleteAll();
    if (lose == kTimerFile || lose == kBoth) {
      Files::Flush();
      ASSERT_TRUE(Files::Remove(timers));
      Timer::RemoveAll();
      Timer::Load();
    }
    App::OnLoadCompleted();
  };
  const struct {
    DateTime moment;
    Lose lose;
    bool newDay;
  } starts[] = {
      {{2026, 3, 10, 10, 0, 0}, kBoth, false},
      {{2026, 3, 10, 11, 0, 0}, kSettings, false},
      {{2026, 3, 11, 9, 0, 0}, kNothing, true},
      // The clock set back a day, at a start that loses the settings, and again at one that keeps them...
      {{2026, 3, 10, 12, 0, 0}, kSettings, false},
      {{2026, 3, 11, 10, 0, 0}, kNothing, false},
      {{2026, 3, 10, 12, 0, 0}, kNothing, false},
      // ... and lost at a later start of that day: the eleventh was counted whatever the countdown says now.
      {{2026, 3, 10, 13, 0, 0}, kSettings, false},
      {{2026, 3, 11, 10, 0, 0}, kNothing, false},
      {{2026, 3, 11, 11, 0, 0}, kBoth, false},
      {{2026, 3, 12, 0, 0, 1}, kSettings, true},
      // Both lost at a start whose clock is set back a day: the real date, when it comes back, was counted already.
      {{2026, 3, 11, 9, 0, 0}, kBoth, false},
      {{2026, 3, 12, 10, 0, 0}, kNothing, false},
      {{2026, 3, 13, 9, 0, 0}, kNothing, true},
  };
  for (const auto& [moment, lose, newDay] : starts) {
    SCOPED_TRACE(fmt::format("{} losing {}", moment.ToIso(), static_cast<int>(lose)));
    const int before = logins;
    startAt(moment, lose);
    EXPECT_EQ(logins - before, newDay ? 1 : 0);
  }
}

// The settings file is plain text: a counted day in it that names no date is as good as none, and the start goes on.
TEST_F(AppTest, ACountedDayInTheSettingsThatIsNoDateCountsAsNone) {
  int logins = 0;
  App::Events::OnFirstLoginPerDay.Subscribe([&] { ++logins; });
  Calendar::Simulate({2026, 3, 1, 9, 0, 0});
  Boot();
  Profile::SetSessions(2);
  const std::string timers = Files::DataFolder() + "/" + Quorvel::SecurePrefs::ObjectFile("Quorvel.Timer");
  const struct {
    int noted;
    bool timersKept;
  } cases[] = {
      {20261399, true},  {20260230, true},  {100000101, true},  {123, true},
      {20261399, false}, {20260230, false}, {100000101, false}, {123, false},
  };
  int day = 2;
  for (const auto& [noted, timersKept] : cases) {
    SCOPED_TRACE(fmt::format("{} noted, timers {}", noted, timersKept ? "kept" : "lost"));
    Calendar::Simulate({2026, 3, day, 9, 0, 0});
    App::OnLoadCompleted();
    const int counted = logins;
    Calendar::Simulate({2026, 3, day, 10, 0, 0});
    Settings::SetInt("App.CountedDay", noted);
    if (!timersKept) {
      Files::Flush();
      ASSERT_TRUE(Files::Remove(timers));
      Timer::RemoveAll();
      Timer::Load();
    }
    EXPECT_NO_THROW(App::OnLoadCompleted());
    EXPECT_EQ(logins, counted) << "this day was counted";
    EXPECT_EQ(Settings::GetInt("App.CountedDay"), 20260300 + day);
    Calendar::Simulate({2026, 3, day + 1, 10, 0, 0});
    App::OnLoadCompleted();
    EXPECT_EQ(logins, counted + 1) << "the next one is a new day";
    day += 2;
  }
}

TEST_F(AppTest, TheConsoleSwitchesTestModeAndTheTimeScale) {
  Boot();
  std::vector<bool> shown;
  App::OnTestModeChanged.Subscribe([&](bool on) { shown.push_back(on); });
  Quorvel::ConsoleCommands::Run("debug test ON");
  EXPECT_TRUE(Config::TestMode());
  Quorvel::ConsoleCommands::Run("debug test yes");
  EXPECT_THAT(shown, testing::ElementsAre(true, false));

  Quorvel::ConsoleCommands::Run("debug settimescale 2.5");
  EXPECT_THAT(Logged(), testing::Contains("TimeScale: 2.5"));
}

TEST_F(AppTest, ARestoredProductMarksItsGrowthFundPackAlone) {
  const auto& rows = BalanceKit::BalanceUtils::GrowthFund::GetPackModels();
  auto& packs = Profile::GrowthFund().packs;
  for (const auto& row : rows) packs.emplace_back(std::make_shared<GrowthFundPackProfileModel>())->packId = row.packId;

  for (const std::string& sku : {std::string(), std::string("unknown"), rows.at(2).packSku}) {
    BillingRestoreHandler::RestorePack(sku);
  }
  EXPECT_THAT((std::vector{packs[0]->purchased, packs[1]->purchased, packs[2]->purchased}),
              testing::ElementsAre(false, false, true));
}

TEST_F(AppTest, EnergyCatchesUpOnWholePeriodsAndStopsAtTheMaximum) {
  Boot();
  const int period = BalanceKit::BalanceUtils::Energy::RestoreSeconds().value;
  const int max = BalanceKit::BalanceUtils::Energy::MaxValue().value;
  constexpr int kNoTimer = -1;
  const struct {
    int energy, overdue, energyAfter, timerAfter;
  } cases[]{
      {10, 0, 10, 0},
      {10, 1, 11, period - 1},
      {10, 3 * period + 100, 14, period - 100},
      {10, 100'000'000, max, kNoTimer},
      {max, 50, max, kNoTimer},
      {max + 20, 50, max + 20, kNoTimer},
  };
  for (const auto& [energy, overdue, energyAfter, timerAfter] : cases) {
    SCOPED_TRACE(fmt::format("{} energy, {} s overdue", energy, overdue));
    Profile::Data().energy = energy;
    EnergyManager::SetTimer(period);
    Calendar::Shift(TimeSpan::FromSeconds(period + overdue));
    EnergyManager::CalculateEnergy();
    EXPECT_EQ(Profile::Energy().value, energyAfter);
    EXPECT_EQ(EnergyManager::TimerExist() ? EnergyManager::TimerRemainSeconds().value : kNoTimer, timerAfter);
  }
}

}  // namespace
